// The desktop's colour scheme, as the application's palette: the board keeps colours that read, the
// rest of the program follows the desktop, also when the scheme changes while the windows are open.

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QtTest>

#include "board/layout.h"
#include "controls/bgrcolour.h"
#include "desktop/contrast.h"
#include "tests/board/main_window_fixture.h"
#include "tests/support/walk_mark.h"

using namespace tovrek;
using tovrek::testing::MainWindowFixture;
using tovrek::testing::MarkReading;
using tovrek::testing::ReadMark;
using tovrek::testing::SquareInside;

namespace {

QPalette Scheme(QColor text, QColor face, QColor base, QColor highlight, QColor highlightedText)
{
    QPalette palette(text, face, face.lighter(130), face.darker(130), face.darker(115), text, Qt::white, base, face);
    palette.setColor(QPalette::Highlight, highlight);
    palette.setColor(QPalette::HighlightedText, highlightedText);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, text.darker(140));
    return palette;
}

// As qt6ct's "darker" scheme, and white on black with yellow highlights.
const QPalette kDark = Scheme(Qt::white, QColor(0x22, 0x20, 0x20), QColor(0x3d, 0x3d, 0x3d), QColor(0x12, 0x60, 0x8a),
                              QColor(0xf9, 0xf9, 0xf9));
const QPalette kHighContrast = Scheme(Qt::white, Qt::black, Qt::black, Qt::yellow, Qt::black);

// The board as drawn at the scale, in device pixels.
QImage Drawn(QWidget* board, double scale)
{
    QImage image(board->size() * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    board->render(&image);
    return image;
}

double Contrast(QRgb a, QRgb b)
{
    return contrastRatio(QColor(a), QColor(b));
}

}  // namespace

class ColourSchemeTest : public QObject {
    Q_OBJECT
private slots:
    void init() { m_desktop = QApplication::palette(); }
    void cleanup() { QApplication::setPalette(m_desktop); }
    void boardColoursReadUnderEveryScheme_data();
    void boardColoursReadUnderEveryScheme();
    void theDefaultSchemeLeavesTheBoardOnTheDesktopsFace();
    void aChangeOfSchemeWhileShownIsFollowed();
    void theWalksMarkReadsOnEverySquare_data();
    void theWalksMarkReadsOnEverySquare();

private:
    QPalette m_desktop;
};

void ColourSchemeTest::boardColoursReadUnderEveryScheme_data()
{
    QTest::addColumn<QPalette>("scheme");
    QTest::addColumn<bool>("changedWhileShown");
    QTest::newRow("default") << QPalette() << false;
    QTest::newRow("dark") << kDark << false;
    QTest::newRow("high contrast") << kHighContrast << false;
    QTest::newRow("dark, once shown") << kDark << true;
    QTest::newRow("high contrast, once shown") << kHighContrast << true;
}

void ColourSchemeTest::boardColoursReadUnderEveryScheme()
{
    QFETCH(QPalette, scheme);
    QFETCH(bool, changedWhileShown);
    if (!changedWhileShown && scheme != QPalette())
        QApplication::setPalette(scheme);
    MainWindowFixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    if (changedWhileShown) {
        QApplication::setPalette(scheme);
        QCoreApplication::processEvents();  // the windows other than the active one hear of it later
    }
    f.window->oneStep();

    const QPalette board = f.child<QWidget>("client")->palette();
    const QColor face = board.color(QPalette::Window);
    QVERIFY(contrastRatio(colourFromBgr(layout::kCoordinateColourBgr), face) >= kTextContrast);
    QVERIFY(contrastRatio(f.number(0)->textColour(), face) >= kTextContrast);
    QVERIFY(contrastRatio(colourFromBgr(layout::kGridColourBgr), face) >= kGraphicContrast);
    QVERIFY(contrastRatio(colourFromBgr(layout::kFrameColourBgr), face) >= kGraphicContrast);
    QVERIFY(contrastRatio(f.marker()->borderColour(), face) >= kGraphicContrast);
    // The move list's grey on its own face, the disabled box's.
    const QPalette list = f.child<QPlainTextEdit>("Text1")->palette();
    QVERIFY(contrastRatio(list.color(QPalette::Disabled, QPalette::Text),
                          list.color(QPalette::Disabled, QPalette::Base)) >= kTextContrast);
    // The menu bar is the desktop's.
    const QPalette bar = f.window->menuBar()->palette();
    QCOMPARE(bar.color(QPalette::Window), QApplication::palette().color(QPalette::Window));
    QVERIFY(contrastRatio(bar.color(QPalette::ButtonText), bar.color(QPalette::Window)) >= kTextContrast);
}

void ColourSchemeTest::theDefaultSchemeLeavesTheBoardOnTheDesktopsFace()
{
    MainWindowFixture f;
    const QPalette board = f.child<QWidget>("client")->palette();
    QCOMPARE(board.color(QPalette::Window), QApplication::palette().color(QPalette::Window));
    QCOMPARE(f.number(0)->textColour(), QApplication::palette().color(QPalette::WindowText));
    QCOMPARE(f.marker()->borderColour(), QApplication::palette().color(QPalette::Active, QPalette::Highlight));
}

void ColourSchemeTest::aChangeOfSchemeWhileShownIsFollowed()
{
    MainWindowFixture f;
    f.window->show();
    f.window->showOptions();
    f.window->showAbout();
    QVERIFY(QTest::qWaitForWindowExposed(f.window->aboutBox()));
    const auto text = [](QWidget* window, const char* name) {
        return window->findChild<QLabel*>(QLatin1String(name))->palette().color(QPalette::WindowText);
    };
    const auto face = [](QWidget* window) { return window->palette().color(QPalette::Window); };
    const QColor lightFace = f.child<QWidget>("client")->palette().color(QPalette::Window);

    for (const QPalette& scheme : {kDark, kHighContrast, m_desktop}) {
        QApplication::setPalette(scheme);
        QCoreApplication::processEvents();
        // The dialogs follow the desktop and their texts read on it; the board keeps a face its
        // colours read on, the desktop's own where they do.
        for (QWidget* dialog :
             {static_cast<QWidget*>(f.window->optionsDialog()), static_cast<QWidget*>(f.window->aboutBox())})
            QCOMPARE(face(dialog), scheme.color(QPalette::Window));
        QCOMPARE(text(f.window->optionsDialog(), "Label1"), scheme.color(QPalette::WindowText));
        for (const char* name : {"lblTitle", "lblVersion", "lblDescription"})
            QVERIFY2(contrastRatio(text(f.window->aboutBox(), name), face(f.window->aboutBox())) >= kTextContrast,
                     name);
        QCOMPARE(f.child<QWidget>("client")->palette().color(QPalette::Window),
                 scheme == m_desktop ? m_desktop.color(QPalette::Window) : lightFace);
    }
    // Back on the light face, the About box's black texts are black again.
    QCOMPARE(text(f.window->aboutBox(), "lblTitle"), QColor(Qt::black));
}

void ColourSchemeTest::theWalksMarkReadsOnEverySquare_data()
{
    QTest::addColumn<QPalette>("scheme");
    QTest::addColumn<double>("scale");
    for (const double scale : {1.0, 2.0}) {
        const QByteArray at = scale == 1 ? ", 1x" : ", 2x";
        QTest::newRow("default" + at) << QPalette() << scale;
        QTest::newRow("dark" + at) << kDark << scale;
        QTest::newRow("high contrast" + at) << kHighContrast << scale;
    }
}

void ColourSchemeTest::theWalksMarkReadsOnEverySquare()
{
    QFETCH(QPalette, scheme);
    QFETCH(double, scale);
    if (scheme != QPalette())
        QApplication::setPalette(scheme);
    MainWindowFixture f;
    f.random.fallback = 0.5f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QCoreApplication::processEvents();
    QWidget* board = f.child<QWidget>("client");

    // Over every square, column by column from A8, read against the board before it came there.
    const auto walkEverySquare = [&](const char* when) {
        MarkReading lowest;
        QImage before = Drawn(board, scale);
        QAccessible::queryAccessibleInterface(f.number(0))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::setFocusAction());
        for (int i = 0; i < 64; ++i) {
            const int col = i / 8, row = col % 2 ? 7 - i % 8 : i % 8;
            if (i > 0)
                QTest::keyClick(f.window.get(), i % 8 ? (col % 2 ? Qt::Key_Up : Qt::Key_Down) : Qt::Key_Right);
            QCOMPARE(f.squares()->current(), f.number(8 * row + col));
            const QImage after = Drawn(board, scale);
            lowest.lowerTo(ReadMark(before, after, SquareInside({}, 8 * row + col, scale), Contrast));
            before = after;
        }
        qInfo("%s: against the grid %.2f, against the square beneath %.2f, %d pixels wide", when, lowest.againstGrid,
              lowest.againstBeneath, lowest.width);
        QVERIFY(lowest.againstGrid >= kGraphicContrast);
        QVERIFY(lowest.againstBeneath >= kGraphicContrast);
        QVERIFY(lowest.width >= 2 * scale);
    };
    // Free squares and the knight's.
    walkEverySquare("on the free squares");
    // A whole tour: every fill from cyan to blue.
    while (f.boxes.shown.empty())
        f.window->oneStep();
    QCOMPARE(f.window->tour().state().moveCount, 64);
    walkEverySquare("on the fills");
}

QTEST_MAIN(ColourSchemeTest)
#include "colour_scheme_test.moc"
