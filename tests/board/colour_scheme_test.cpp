// The desktop's colour scheme, as the application's palette: the board keeps colours that read, the
// rest of the program follows the desktop, also when the scheme changes while the windows are open.

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QtTest>

#include "board/layout.h"
#include "controls/bgrcolour.h"
#include "controls/contrast.h"
#include "tests/board/main_window_fixture.h"

using namespace tovrek;
using tovrek::testing::MainWindowFixture;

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
    QVERIFY(ContrastRatio(ColourFromBgr(layout::kCoordinateColourBgr), face) >= kTextContrast);
    QVERIFY(ContrastRatio(f.number(0)->textColour(), face) >= kTextContrast);
    QVERIFY(ContrastRatio(ColourFromBgr(layout::kGridColourBgr), face) >= kGraphicContrast);
    QVERIFY(ContrastRatio(ColourFromBgr(layout::kFrameColourBgr), face) >= kGraphicContrast);
    QVERIFY(ContrastRatio(f.marker()->borderColour(), face) >= kGraphicContrast);
    // The move list's grey on its own face, the disabled box's.
    const QPalette list = f.child<QPlainTextEdit>("Text1")->palette();
    QVERIFY(ContrastRatio(list.color(QPalette::Disabled, QPalette::Text),
                          list.color(QPalette::Disabled, QPalette::Base)) >= kTextContrast);
    // The menu bar is the desktop's.
    const QPalette bar = f.window->menuBar()->palette();
    QCOMPARE(bar.color(QPalette::Window), QApplication::palette().color(QPalette::Window));
    QVERIFY(ContrastRatio(bar.color(QPalette::ButtonText), bar.color(QPalette::Window)) >= kTextContrast);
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
            QVERIFY2(ContrastRatio(text(f.window->aboutBox(), name), face(f.window->aboutBox())) >= kTextContrast,
                     name);
        QCOMPARE(f.child<QWidget>("client")->palette().color(QPalette::Window),
                 scheme == m_desktop ? m_desktop.color(QPalette::Window) : lightFace);
    }
    // Back on the light face, the About box's black texts are black again.
    QCOMPARE(text(f.window->aboutBox(), "lblTitle"), QColor(Qt::black));
}

QTEST_MAIN(ColourSchemeTest)
#include "colour_scheme_test.moc"
