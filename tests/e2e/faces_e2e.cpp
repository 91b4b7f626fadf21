// The main window under the desktops' faces on a real display, at scale 1 and 2: with KDE Plasma's
// Noto Sans or GNOME's Cantarell as sans-serif the menu bar is taller than with DejaVu Sans, and the
// board keeps its 7905 x 5175 twips of client area below it, whole, in a window as wide as the board.
// Each case gives the program a font configuration of the test's own (TOVREK_FONT_CONFIGS/ID.conf).

#include <QtTest>

#include "tests/e2e/desktop.h"

using namespace tovrek::e2e;

class FacesOnScreen : public QObject {
    Q_OBJECT
private slots:
    void boardKeepsItsSizeBelowTheMenuBar_data();
    void boardKeepsItsSizeBelowTheMenuBar();
};

void FacesOnScreen::boardKeepsItsSizeBelowTheMenuBar_data()
{
    QTest::addColumn<QString>("config");  // the font configuration's id
    QTest::addColumn<QString>("face");    // sans-serif under it
    QTest::addColumn<int>("scale");
    const struct {
        const char* config;
        const char* face;
    } faces[] = {{"noto-sans", "Noto Sans"}, {"cantarell", "Cantarell"}};
    for (const auto& f : faces)
        for (const int scale : {1, 2})
            QTest::addRow("%s %dx", f.face, scale)
                << QString::fromLatin1(f.config) << QString::fromLatin1(f.face) << scale;
}

void FacesOnScreen::boardKeepsItsSizeBelowTheMenuBar()
{
    QFETCH(QString, config);
    QFETCH(QString, face);
    QFETCH(int, scale);
    const QString file = QDir(qEnvironmentVariable("TOVREK_FONT_CONFIGS")).filePath(config + QStringLiteral(".conf"));
    QVERIFY2(QFileInfo::exists(file), qPrintable(file));
    // The configuration gives the face, where it is installed.
    QProcess match;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("FONTCONFIG_FILE"), file);
    match.setProcessEnvironment(environment);
    match.start(QStringLiteral("fc-match"), {QStringLiteral("--format=%{family[0]}"), QStringLiteral("sans-serif")});
    QVERIFY(match.waitForFinished(20000));
    QVERIFY2(QString::fromUtf8(match.readAllStandardOutput()) == face,
             qPrintable(face + QStringLiteral(" is not installed: script/bootstrap installs it")));

    Program program(ProgramPath(), {QStringLiteral("FONTCONFIG_FILE=") + file,
                                    QStringLiteral("QT_SCALE_FACTOR=") + QString::number(scale)});
    const qulonglong window = program.mainWindow();
    QVERIFY(window);
    const QPoint client = program.clientOrigin(scale);
    QVERIFY2(client.y() >= 0, "the top grid line is not on the screen");
    const QPoint origin = WindowOrigin(window);
    const int menuBar = client.y() - origin.y();
    qInfo().noquote() << QStringLiteral("%1 at %2x: a menu bar of %3 px").arg(face).arg(scale).arg(menuBar);
    QVERIFY2(menuBar > 0, "no menu bar over the board");
    QCOMPARE(WindowSize(window), QSize(527 * scale, menuBar + 345 * scale));

    // The board is drawn whole below the menu bar: the frame around it, 3 px wide, from 7 px below
    // the client area's top to 333 px, with the face colour under it.
    const QImage screen = Screenshot();
    const auto colourAt = [&](double x, double y) {
        return QColor(screen.pixel(client.x() + qFloor(x * scale), client.y() + qFloor(y * scale)));
    };
    const QColor frame(128, 0, 0);
    QCOMPARE(colourAt(100, 8), frame);
    QCOMPARE(colourAt(11, 170), frame);
    QCOMPARE(colourAt(100, 332), frame);
    QVERIFY(colourAt(100, 338) != frame);
}

QTEST_GUILESS_MAIN(FacesOnScreen)
#include "faces_e2e.moc"
