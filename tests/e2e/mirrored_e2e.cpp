// The Options dialog and the About box under -reverse on a real X display: on the screenshot each
// stands mirrored, the OK button, Cancel and the icon on the other side, drawn as they are from
// left to right; the keys work as they do (Tab through the boxes, Return for OK, Escape to
// close), and the board keeps file H on the right. TOVREK_MIRROR_SHOTS=DIR keeps the pictures.

#include <QDir>
#include <QtTest>

#include "tests/e2e/desktop.h"

using namespace tovrek::e2e;

class MirroredOnScreen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void dialogsStandMirrored_data();
    void dialogsStandMirrored();
    void keysWorkFromRightToLeft();
};

namespace {

const QString kOptionsTitle = QStringLiteral("^Options$");
const QString kAboutTitle = QStringLiteral("^About Tovrek\\.\\.\\.$");
const QStringList kReverse{QStringLiteral("-reverse")};

// The client area of the window, as the screen shows it, once it has settled.
QImage Shot(qulonglong window, const QString& name)
{
    QTest::qWait(300);
    const QImage shot = Screenshot().copy(QRect(WindowOrigin(window), WindowSize(window)));
    if (const QString dir = qEnvironmentVariable("TOVREK_MIRROR_SHOTS"); !dir.isEmpty()) {
        QDir().mkpath(dir);
        shot.save(QDir(dir).filePath(name + QStringLiteral(".png")));
    }
    return shot;
}

qulonglong Open(qulonglong mainWindow, bool options)
{
    return options ? OpenOptions(mainWindow) : OpenByKey(mainWindow, QStringLiteral("F1"), kAboutTitle);
}

// The share of the part's pixels that differ from the picture's at `at`, by more than a trace.
double Differs(const QImage& part, const QImage& picture, QPoint at)
{
    int differing = 0;
    for (int y = 0; y < part.height(); ++y)
        for (int x = 0; x < part.width(); ++x) {
            const QRgb a = part.pixel(x, y);
            const QRgb b = picture.pixel(at.x() + x, at.y() + y);
            if (qAbs(qRed(a) - qRed(b)) > 32 || qAbs(qGreen(a) - qGreen(b)) > 32 || qAbs(qBlue(a) - qBlue(b)) > 32)
                ++differing;
        }
    return double(differing) / (part.width() * part.height());
}

}  // namespace

void MirroredOnScreen::initTestCase()
{
    if (OnWayland())
        QSKIP("X11 only: the window's place and the screenshot are the window manager's");
}

void MirroredOnScreen::dialogsStandMirrored_data()
{
    QTest::addColumn<bool>("options");
    // The controls that must stand on the other side, where the twips put them from left to right.
    QTest::addColumn<QList<QRect>>("parts");
    QTest::newRow("Options dialog") << true
                                    << QList<QRect>{{232, 16, 81, 25},   // OK
                                                    {232, 64, 81, 25}};  // Cancel
    QTest::newRow("About box") << false
                               << QList<QRect>{{208, 48, 84, 23},  // OK
                                               {16, 16, 36, 36}};  // the icon
}

void MirroredOnScreen::dialogsStandMirrored()
{
    QFETCH(bool, options);
    QFETCH(QList<QRect>, parts);
    const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
    QImage shots[2];
    for (const bool reverse : {false, true}) {
        Program program(ProgramPath(), {}, reverse ? kReverse : QStringList());
        const qulonglong window = program.mainWindow();
        QVERIFY(window);
        const qulonglong dialog = Open(window, options);
        QVERIFY(dialog);
        shots[reverse] = Shot(dialog, name + (reverse ? QStringLiteral("-reverse") : QStringLiteral("-plain")));
    }
    const QImage& ltr = shots[0];
    const QImage& rtl = shots[1];
    QCOMPARE(rtl.size(), ltr.size());
    for (const QRect& part : parts) {
        const QImage drawn = ltr.copy(part);
        const QPoint mirrored(ltr.width() - part.left() - part.width(), part.top());
        const double there = Differs(drawn, rtl, mirrored);
        const double left = Differs(drawn, rtl, part.topLeft());
        const QString where = QStringLiteral("%1,%2 %3x%4: %5 of it differs mirrored at %6, %7 where it stood")
                                  .arg(part.x())
                                  .arg(part.y())
                                  .arg(part.width())
                                  .arg(part.height())
                                  .arg(there)
                                  .arg(mirrored.x())
                                  .arg(left);
        qInfo().noquote() << where;
        // As it is drawn from left to right, on the other side; no longer where it was.
        QVERIFY2(there < 0.03, qPrintable(where));
        QVERIFY2(left > 0.1, qPrintable(where));
    }
}

void MirroredOnScreen::keysWorkFromRightToLeft()
{
    Program program(ProgramPath(), {}, kReverse);
    const qulonglong window = program.mainWindow();
    QVERIFY(window);
    const QPoint client = program.clientOrigin();
    QVERIFY(client.y() >= 0);
    QVERIFY(FillShown(Screenshot(), client, 56));  // A1, at the bottom left

    // Escape closes the dialog, as Cancel.
    qulonglong options = OpenOptions(window);
    QVERIFY(options);
    QTest::qWait(200);
    TypeKey("Escape");
    QVERIFY(WaitGone(options));

    // Tab in reading order, from OK: Cancel, the column, the row, the interval; Return is OK.
    options = OpenOptions(window);
    QVERIFY(options);
    QTest::qWait(200);
    TypeKey("Tab");
    TypeKey("Tab");
    TypeText("8");  // column: H
    TypeKey("Tab");
    TypeText("1");  // row: rank 8
    TypeKey("Return");
    QVERIFY(WaitGone(options));
    // H8 is the new start, at the top right of a board that is not mirrored.
    QTRY_VERIFY_WITH_TIMEOUT(FillShown(Screenshot(), client, 7), 5000);
    QVERIFY(!FillShown(Screenshot(), client, 56));

    qulonglong about = OpenByKey(window, QStringLiteral("F1"), kAboutTitle);
    QVERIFY(about);
    QTest::qWait(200);
    Key(about, "Escape");
    QVERIFY(WaitGone(about));
    about = OpenByKey(window, QStringLiteral("F1"), kAboutTitle);
    QVERIFY(about);
    QTest::qWait(200);
    Key(about, "Return");
    QVERIFY(WaitGone(about));
    QCOMPARE(program.process().state(), QProcess::Running);
}

QTEST_GUILESS_MAIN(MirroredOnScreen)
#include "mirrored_e2e.moc"
