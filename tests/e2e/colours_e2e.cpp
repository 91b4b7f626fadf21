// The built program under the desktop's colour schemes, handed to it as a desktop does: through a
// Qt platform theme (qt6ct) reading scheme files of this test's own. Every text must read at 4.5 to
// 1 against what lies behind it, and lines and borders at 3 to 1, measured on screenshots.

#include <QDir>
#include <QHash>
#include <QRect>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "tests/e2e/desktop.h"
#include "tests/support/walk_mark.h"

using namespace tovrek::e2e;
using tovrek::testing::MarkReading;
using tovrek::testing::ReadMark;
using tovrek::testing::SquareInside;

namespace {

// The roles in the order a qt6ct scheme lists them: WindowText, Button, Light, Midlight, Dark, Mid,
// Text, BrightText, ButtonText, Base, Window, Shadow, Highlight, HighlightedText, Link, LinkVisited,
// AlternateBase, NoRole, ToolTipBase, ToolTipText, PlaceholderText.
struct Scheme {
    const char* name;
    const char* active;
    const char* disabled;
};

// As qt6ct's own "darker" scheme.
const Scheme kDark = {
    "dark",
    "#ffffffff, #ff424245, #ff979797, #ff5e5c5b, #ff302f2e, #ff4a4947, #ffffffff, #ffffffff, #ffffffff, #ff3d3d3d, "
    "#ff222020, #ffe7e4e0, #ff12608a, #fff9f9f9, #ff0986d3, #ffa70b06, #ff5c5b5a, #ffffffff, #ff3f3f36, #ffffffff, "
    "#80ffffff",
    "#ff808080, #ff424245, #ff979797, #ff5e5c5b, #ff302f2e, #ff4a4947, #ff808080, #ffffffff, #ff808080, #ff3d3d3d, "
    "#ff222020, #ffe7e4e0, #ff12608a, #ff808080, #ff0986d3, #ffa70b06, #ff5c5b5a, #ffffffff, #ff3f3f36, #ffffffff, "
    "#80ffffff",
};

// White on black with yellow highlights.
const Scheme kHighContrast = {
    "high contrast",
    "#ffffffff, #ff000000, #ffffffff, #ffc0c0c0, #ff808080, #ffa0a0a0, #ffffffff, #ffffffff, #ffffffff, #ff000000, "
    "#ff000000, #ffffffff, #ffffff00, #ff000000, #ff00ffff, #ffff00ff, #ff1a1a1a, #ff000000, #ff000000, #ffffffff, "
    "#ffc0c0c0",
    "#ffa0a0a0, #ff000000, #ffffffff, #ffc0c0c0, #ff808080, #ffa0a0a0, #ffa0a0a0, #ffffffff, #ffa0a0a0, #ff000000, "
    "#ff000000, #ffffffff, #ffffff00, #ff000000, #ff00ffff, #ffff00ff, #ff1a1a1a, #ff000000, #ff000000, #ffffffff, "
    "#ffc0c0c0",
};

double Linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(QRgb c)
{
    return 0.2126 * Linear(qRed(c) / 255.0) + 0.7152 * Linear(qGreen(c) / 255.0) + 0.0722 * Linear(qBlue(c) / 255.0);
}

// WCAG 2 contrast ratio.
double Contrast(QRgb a, QRgb b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The most common colour of the region: what lies behind a text.
QRgb Background(const QImage& image, const QRect& region)
{
    QHash<QRgb, int> counts;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            ++counts[image.pixel(x, y)];
    return std::max_element(counts.cbegin(), counts.cend()).key();  // the first of the most frequent
}

// The text of the region against what lies behind it: the pixel that stands out most is the core
// of a glyph; the edges of the glyphs are blends of the two.
double TextContrast(const QImage& image, const QRect& region)
{
    const QRgb behind = Background(image, region);
    double best = 1;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            best = std::max(best, Contrast(image.pixel(x, y), behind));
    return best;
}

// The qt6ct configuration of a scheme in its own folder, for XDG_CONFIG_HOME. Each file is written
// aside and renamed into place, as qt6ct's own dialog saves it, which a running qt6ct notices.
void WriteScheme(const QTemporaryDir& home, const Scheme& scheme)
{
    QDir(home.path()).mkpath("qt6ct/colors");
    const QString colours = home.filePath(QStringLiteral("qt6ct/colors/%1.conf").arg(QLatin1String(scheme.name)));
    QSaveFile file(colours);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("[ColorScheme]\nactive_colors=%1\ndisabled_colors=%2\ninactive_colors=%1\n")
                   .arg(QLatin1String(scheme.active), QLatin1String(scheme.disabled))
                   .toUtf8());
    QVERIFY(file.commit());
    QSaveFile settings(home.filePath("qt6ct/qt6ct.conf"));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write(QStringLiteral("[Appearance]\ncolor_scheme_path=%1\ncustom_palette=true\nstyle=Fusion\n")
                       .arg(colours)
                       .toUtf8());
    QVERIFY(settings.commit());
}

// What the program is started with for the scheme (none: the default), its files written in home.
QStringList SchemeEnvironment(const QTemporaryDir& home, const Scheme* scheme)
{
    if (!scheme)
        return {};
    WriteScheme(home, *scheme);
    return {"QT_QPA_PLATFORMTHEME=qt6ct", "XDG_CONFIG_HOME=" + home.path()};
}

// Square 0..63 (A8 first) of the board whose client area starts at client, on the screen.
QRect SquareBox(QPoint client, int square)
{
    const int left = tovrek::testing::GridLinePixel(square % 8), top = tovrek::testing::GridLinePixel(square / 8);
    return QRect(client + QPoint(left, top), QSize(34, 34));
}

// The inside of a square, clear of the grid lines around it.
QRect InsideOf(const QRect& square)
{
    return QRect(square.topLeft() + QPoint(4, 4), QSize(26, 26));
}

// A text of a window, where it stands relative to the window's client area.
struct Text {
    const char* name;
    QRect place;
};

// Where a message box's text stands: right of its icon, above its buttons.
QRect MessageText(qulonglong box)
{
    const QPoint origin = WindowOrigin(box);
    const QSize size = WindowSize(box);
    return QRect(origin.x() + 56, origin.y() + 6, size.width() - 66, size.height() - 52);
}

// A check of one item: its name, the ratio measured and the least it must reach.
struct Reading {
    QString what;
    double ratio;
    double least;
};

}  // namespace

class ColoursOnScreen : public QObject {
    Q_OBJECT
private slots:
    void everythingReadsUnderEachScheme_data();
    void everythingReadsUnderEachScheme();
    void aSchemeChangedWhileRunningIsFollowed();
    void theWalksMarkReadsOnEverySquare_data();
    void theWalksMarkReadsOnEverySquare();

private:
    QList<Reading> m_readings;
    QPoint m_client;  // the main window's client area on the screen
    bool allRead();
    void read(const QString& what, double ratio, double least) { m_readings.append({what, ratio, least}); }
    void readMainWindow(Program& program);
    void readMenuBarMark(Program& program);
    void readTexts(qulonglong window, std::initializer_list<Text> texts);
    void readOptions(qulonglong mainWindow);
    void readAbout(qulonglong mainWindow);
    // Auto-play at 1 ms, set in the Options dialog, until the tour ends.
    void playToTheEnd(qulonglong mainWindow);
    void readEndMessage(qulonglong mainWindow);
    // The arrows walk the board from the knight on A1 over as many squares, column by column.
    void readWalk(const QString& where, int squares, double scale);
    // The message box that opens next: its text, then closed by the key.
    void readMessageBox(const QString& what, int timeoutMs, const char* closeKey);
};

void ColoursOnScreen::everythingReadsUnderEachScheme_data()
{
    QTest::addColumn<const Scheme*>("scheme");
    QTest::newRow("default") << static_cast<const Scheme*>(nullptr);
    QTest::newRow("dark") << &kDark;
    QTest::newRow("high contrast") << &kHighContrast;
}

void ColoursOnScreen::everythingReadsUnderEachScheme()
{
    QFETCH(const Scheme*, scheme);
    QTemporaryDir home;
    m_readings.clear();
    Program program(ProgramPath(), SchemeEnvironment(home, scheme));
    const qulonglong window = program.mainWindow();
    QVERIFY(window);
    Activate(window);
    QVERIFY(WaitActive(window));
    for (int i = 0; i < 6; ++i)
        Key(window, "space");
    QTest::qWait(300);

    readMainWindow(program);
    readMenuBarMark(program);
    readOptions(window);
    readAbout(window);
    readEndMessage(window);

    QVERIFY(allRead());
}

bool ColoursOnScreen::allRead()
{
    bool ok = true;
    for (const Reading& r : m_readings) {
        qInfo("%s: %.2f (at least %.1f)", qPrintable(r.what), r.ratio, r.least);
        if (r.ratio < r.least) {
            qWarning("%s reads at %.2f to 1, below %.1f", qPrintable(r.what), r.ratio, r.least);
            ok = false;
        }
    }
    return ok;
}

void ColoursOnScreen::aSchemeChangedWhileRunningIsFollowed()
{
    // From the dark scheme to the high-contrast one while the program runs, as a desktop switches.
    QTemporaryDir home;
    WriteScheme(home, kDark);
    m_readings.clear();
    Program program(ProgramPath(), {"QT_QPA_PLATFORMTHEME=qt6ct", "XDG_CONFIG_HOME=" + home.path()});
    const qulonglong window = program.mainWindow();
    QVERIFY(window);
    Activate(window);
    Key(window, "space");
    const QPoint bar = WindowOrigin(window) + QPoint(420, 3);  // right of the menu's captions
    QCOMPARE(QColor(Screenshot().pixel(bar)), QColor(0x22, 0x20, 0x20));
    WriteScheme(home, kHighContrast);
    QTRY_COMPARE_WITH_TIMEOUT(QColor(Screenshot().pixel(bar)), QColor(Qt::black), 15000);
    QTest::qWait(500);
    readMainWindow(program);
    readAbout(window);
    QVERIFY(allRead());
}

void ColoursOnScreen::theWalksMarkReadsOnEverySquare_data()
{
    QTest::addColumn<const Scheme*>("scheme");
    QTest::addColumn<double>("scale");
    // Whether the walk goes over every fill of a tour played to its end as well: once, under the
    // default scheme at 1x. The other schemes give the board the same light face, the mark's
    // width is read on the free squares at each scale, and each tour and its walk would add half a
    // minute (the offscreen colour test walks all 64 fills under each scheme at each scale).
    QTest::addColumn<bool>("fills");
    for (const double scale : {1.0, 2.0}) {
        const QByteArray at = scale == 1 ? ", 1x" : ", 2x";
        QTest::newRow("default" + at) << static_cast<const Scheme*>(nullptr) << scale << (scale == 1);
        QTest::newRow("dark" + at) << &kDark << scale << false;
        QTest::newRow("high contrast" + at) << &kHighContrast << scale << false;
    }
}

void ColoursOnScreen::theWalksMarkReadsOnEverySquare()
{
    QFETCH(const Scheme*, scheme);
    QFETCH(double, scale);
    QFETCH(bool, fills);
    QTemporaryDir home;
    m_readings.clear();
    Program program(ProgramPath(), SchemeEnvironment(home, scheme) << QStringLiteral("QT_SCALE_FACTOR=%1").arg(scale));
    const qulonglong window = program.mainWindow();
    QVERIFY(window);
    Activate(window);
    QVERIFY(WaitActive(window));
    m_client = program.clientOrigin(scale);
    QVERIFY2(m_client.y() >= 0, "the top grid line is not on the screen");

    // The knight's square and free ones (which all have the same face), then every fill of a tour
    // played to its end at 1 ms.
    readWalk(QStringLiteral("free squares"), 8, scale);
    if (!fills) {
        QVERIFY(allRead());
        return;
    }
    playToTheEnd(window);
    if (QTest::currentTestFailed())
        return;
    const qulonglong end = FindWindow("^Tovrek$", 20000);
    QVERIFY(end);
    Key(end, "Return");
    QVERIFY(WaitGone(end));
    QVERIFY(WaitActive(window));
    QTest::qWait(300);
    // From wherever the knight stopped to A1.
    for (int i = 0; i < 7; ++i)
        Key(window, "Down"), Key(window, "Left");
    Key(window, "F4");  // a command, which ends the walk: it starts again from A1
    QTest::qWait(300);
    readWalk(QStringLiteral("fills"), 64, scale);
    QVERIFY(allRead());
}

void ColoursOnScreen::readWalk(const QString& where, int squares, double scale)
{
    MarkReading lowest;
    QImage before = Screenshot();
    for (int i = 0; i < squares; ++i) {
        // Down first, against the edge: the mark shows on A1, where the walk stands.
        const int col = i / 8, row = col % 2 ? i % 8 : 7 - i % 8;
        TypeKey(i == 0 ? "Down" : i % 8 ? (col % 2 ? "Down" : "Up") : "Right");
        const QRect inside = SquareInside(m_client, 8 * row + col, scale);
        QImage after;
        for (int tries = 0; tries < 50; ++tries) {
            after = Screenshot();
            if (after.copy(inside) != before.copy(inside))
                break;
            QTest::qWait(50);
        }
        lowest.lowerTo(ReadMark(before, after, inside, Contrast));
        before = after;
    }
    read("the walk's mark against the grid, " + where, lowest.againstGrid, 3);
    read("the walk's mark against the square beneath, " + where, lowest.againstBeneath, 3);
    read("the walk's mark's width, in pixels at 1x, " + where, lowest.width / scale, 2);
}

void ColoursOnScreen::readMainWindow(Program& program)
{
    const QPoint o = program.clientOrigin();
    QVERIFY2(o.y() >= 0, "the top grid line is not on the screen");
    m_client = o;
    const QImage screen = Screenshot();
    const auto at = [&](int x, int y) { return screen.pixel(o.x() + x, o.y() + y); };
    const auto region = [&](int x, int y, int w, int h) { return QRect(o.x() + x, o.y() + y, w, h); };

    // The letters above the board and the digits left of it.
    read("coordinate letters", TextContrast(screen, region(38, 12, 264, 18)), 4.5);
    read("coordinate digits", TextContrast(screen, region(16, 38, 16, 264)), 4.5);

    // Each free square: its number against its face, and the grid line beside it.
    double numbers = 21, lines = 21;
    QRgb face = 0;
    for (int square = 0; square < 64; ++square) {
        if (FillShown(screen, o, square))
            continue;
        const QRect box = SquareBox(o, square);
        const QRect inside = InsideOf(box);
        face = Background(screen, inside);
        if (face == qRgb(255, 192, 128) || face == qRgb(0, 0, 0))
            continue;  // the marker's, not a free square's
        numbers = std::min(numbers, TextContrast(screen, inside));
        lines = std::min(lines, Contrast(screen.pixel(box.left() + 16, box.top()), face));
    }
    read("numbers of free squares", numbers, 4.5);
    read("grid lines against a free square", lines, 3);
    read("frame against the face", Contrast(at(11, 100), face), 3);

    // The marker's border, where it meets the face around it.
    QRect marker;
    for (int y = 30; y < 310; ++y)
        for (int x = 30; x < 310; ++x)
            if (at(x, y) == qRgb(255, 192, 128))
                marker |= QRect(x, y, 1, 1);
    QVERIFY2(marker.isValid(), "no marker on the board");
    // The ring just outside its fill; its middle stands out most, its edges blend into the square.
    double border = 1;
    for (int dx = 1; dx <= 3; ++dx)
        border = std::max(border, Contrast(at(marker.left() - dx, marker.center().y()), face));
    read("the marker's border against the face", border, 3);

    read("move list", TextContrast(screen, region(348, 12, 160, 14)), 4.5);
    // The menu bar's captions, between the window's top and the client area.
    const QPoint w = WindowOrigin(program.mainWindow());
    read("menu bar captions", TextContrast(screen, QRect(w.x() + 4, w.y() + 3, 400, o.y() - w.y() - 6)), 4.5);
}

void ColoursOnScreen::readMenuBarMark(Program& program)
{
    // Alt takes the keyboard to the menu bar, onto its first command.
    const QPoint o = program.clientOrigin();
    const QPoint w = WindowOrigin(program.mainWindow());
    const QRect first(w.x() + 2, w.y() + 1, 60, o.y() - w.y() - 2);
    const QImage before = Screenshot();
    const QRgb bar = Background(before, first);
    Key(program.mainWindow(), "alt");
    QTest::qWait(300);
    const QImage after = Screenshot();
    Key(program.mainWindow(), "Escape");
    int marked = 0;
    for (int y = first.top(); y <= first.bottom(); ++y)
        for (int x = first.left(); x <= first.right(); ++x)
            marked += after.pixel(x, y) != before.pixel(x, y) && Contrast(after.pixel(x, y), bar) >= 3;
    // At least a frame around the caption, or a highlight behind it, stands out from the bar.
    read("the marked command against the bar (pixels, of 100)", marked / 100.0, 1);
    read("the marked command's caption", TextContrast(after, first.adjusted(2, 2, -2, -2)), 4.5);
    QTest::qWait(200);
}

void ColoursOnScreen::readTexts(qulonglong window, std::initializer_list<Text> texts)
{
    const QPoint origin = WindowOrigin(window);
    const QImage screen = Screenshot();
    for (const Text& text : texts)
        read(QLatin1String(text.name), TextContrast(screen, text.place.translated(origin)), 4.5);
}

void ColoursOnScreen::readOptions(qulonglong mainWindow)
{
    const qulonglong dialog = OpenOptions(mainWindow);
    QVERIFY(dialog);
    QTest::qWait(300);
    readTexts(dialog, {{"Options: Cordinates Of Start", {22, 22, 130, 17}},
                       {"Options: Auto Go Timer Interval", {22, 118, 150, 17}},
                       {"Options: the row box", {27, 51, 74, 19}},
                       {"Options: the column box", {123, 51, 74, 19}},
                       {"Options: the interval box", {27, 147, 74, 19}},
                       {"Options: OK", {236, 20, 73, 17}},
                       {"Options: Cancel", {236, 68, 73, 17}}});

    // A column off the board: the warning.
    for (const char* key : {"Tab", "Tab", "ctrl+a", "9", "Return"})
        Key(dialog, key);
    readMessageBox(QStringLiteral("the warning"), 10000, "Escape");
    if (QTest::currentTestFailed())
        return;
    Key(dialog, "Escape");
    QVERIFY(WaitGone(dialog));
}

void ColoursOnScreen::readMessageBox(const QString& what, int timeoutMs, const char* closeKey)
{
    const qulonglong box = FindWindow("^Tovrek$", timeoutMs);
    QVERIFY2(box, qPrintable(QStringLiteral("no box with %1").arg(what)));
    QTest::qWait(300);
    read(what, TextContrast(Screenshot(), MessageText(box)), 4.5);
    Key(box, closeKey);
    QVERIFY(WaitGone(box));
}

void ColoursOnScreen::readAbout(qulonglong mainWindow)
{
    const qulonglong about = OpenByKey(mainWindow, "F1", "^About ");
    QVERIFY(about);
    QTest::qWait(300);
    readTexts(about, {{"About: lblTitle", {62, 14, 190, 17}},
                      {"About: lblVersion", {62, 38, 140, 17}},
                      {"About: lblDescription", {14, 62, 160, 17}},
                      {"About: OK", {212, 51, 76, 17}}});
    Key(about, "Escape");
    QVERIFY(WaitGone(about));
}

void ColoursOnScreen::playToTheEnd(qulonglong mainWindow)
{
    // At 1 ms the tour ends within a second, with one of its two messages.
    const qulonglong dialog = OpenOptions(mainWindow);
    QVERIFY(dialog);
    for (const char* key : {"shift+Tab", "ctrl+a", "1", "Return"})
        Key(dialog, key);
    QVERIFY(WaitGone(dialog));
    QVERIFY(WaitActive(mainWindow));
    Key(mainWindow, "Return");
}

void ColoursOnScreen::readEndMessage(qulonglong mainWindow)
{
    playToTheEnd(mainWindow);
    if (QTest::currentTestFailed())
        return;
    readMessageBox(QStringLiteral("the end message"), 20000, "Return");
    if (QTest::currentTestFailed())
        return;
    QTest::qWait(300);

    // The squares are filled now, from cyan towards blue: the numbers over the fills, as a figure.
    const QImage screen = Screenshot();
    double overFills = 21;
    for (int square = 0; square < 64; ++square) {
        if (FillShown(screen, m_client, square))
            overFills = std::min(overFills, TextContrast(screen, InsideOf(SquareBox(m_client, square))));
    }
    read("numbers over the fills, lowest (a figure)", overFills, 0);
}

QTEST_GUILESS_MAIN(ColoursOnScreen)
#include "colours_e2e.moc"
