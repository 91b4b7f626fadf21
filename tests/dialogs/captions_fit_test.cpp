// Every caption of every window fits in the language and at the scale the test runs in: no text is
// clipped by its box, none runs off its parent or into another control, the menu bar shows all five
// commands without its overflow button, the windows keep the sizes they have in English, and every
// character is drawn: a face that fontconfig falls back to has a glyph for it (Japanese and Chinese
// need Noto Sans CJK), so that none shows as a box.
//
// ctest runs it once for each language and scale (LANGUAGE, LANG and QT_SCALE_FACTOR, which Qt
// reads once; TOVREK_TEST_LANGUAGE names the language that must then be loaded). Each caption's
// width and the room it has are printed as "FIT" lines, for the translators; TOVREK_FIT_SHOTS=DIR
// also saves a picture of every window there.
//
// A text's width is its advance in the control's font; a button's takes the style's margins too.
// Its room is what its box leaves it, or less where an edge of its parent or another control comes
// first: the labels fit their boxes to their captions, so for them that edge is the limit.

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFontInfo>
#include <QGlyphRun>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRawFont>
#include <QScopeGuard>
#include <QScreen>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTextLayout>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <limits>
#include <memory>

#include "board/captions.h"
#include "board/mainwindow.h"
#include "controls/fonts.h"
#include "controls/labels.h"
#include "controls/leadingedge.h"
#include "desktop/messageboxes.h"
#include "dialogs/aboutbox.h"
#include "dialogs/optionsdialog.h"
#include "engine/options.h"
#include "program/application.h"
#include "program/translations.h"
#include "tests/support/scripted_random.h"

using namespace tovrek;

namespace {

// Set in the environment of the run that prints the English windows' sizes for another run.
constexpr char kPrintSizes[] = "TOVREK_FIT_PRINT_SIZES";

// --- measuring ----------------------------------------------------------------------------------

// A caption as drawn: how wide its text is, how wide it may be, what sets that room, and what is
// wrong with it.
struct Measured {
    QString name;
    QString text;
    QFont font;
    int used = 0;
    int room = 0;
    QString limit;
    QStringList faults;
};

// The characters of a text that none of the faces drawing it has a glyph for, after fontconfig's
// fallback: each would be drawn as a box. The faces are those Qt lays the text out in (its glyph
// runs), which are the ones it draws it with. Spaces and the marks that are not drawn (a
// right-to-left mark) are no characters of a face's.
QString undrawnCharacters(const QString& text, const QFont& font)
{
    QString lines = text;
    lines.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(lines, font);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(1e6);
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    QStringList faces;
    for (const QGlyphRun& run : runs)
        faces << run.rawFont().familyName();
    faces.removeDuplicates();
    QStringList undrawn;
    for (const char32_t c : text.toUcs4()) {
        const QChar::Category category = QChar::category(c);
        if (QChar::isSpace(c) || category == QChar::Other_Format || category == QChar::Other_Control)
            continue;
        const bool drawn = std::any_of(runs.begin(), runs.end(),
                                       [&](const QGlyphRun& run) { return run.rawFont().supportsCharacter(c); });
        const QString character =
            QStringLiteral("%1 (U+%2)").arg(QString::fromUcs4(&c, 1)).arg(uint(c), 4, 16, QLatin1Char('0'));
        if (!drawn && !undrawn.contains(character))
            undrawn << character;
    }
    if (undrawn.isEmpty())
        return {};
    return QStringLiteral("no glyph for %1 in %2 (script/bootstrap installs fonts-noto-cjk for Japanese and Chinese)")
        .arg(undrawn.join(QStringLiteral(", ")), faces.join(QStringLiteral(", ")));
}

QString nameOf(const QWidget* widget)
{
    if (!widget->objectName().isEmpty())
        return widget->objectName();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return QStringLiteral("%1 \"%2\"").arg(QLatin1String(widget->metaObject()->className()), button->text());
    return QLatin1String(widget->metaObject()->className());
}

// A widget's rectangle in the window, read from the window's leading edge: from the right, right
// to left, so that what follows measures towards the side a caption runs to in either direction.
QRect inWindow(const QWidget* widget, const QRect& rect, const QWidget* window)
{
    QRect placed = rect.translated(widget == window ? QPoint() : widget->mapTo(window, QPoint()));
    if (window->isRightToLeft())
        placed.moveLeft(window->width() - placed.left() - placed.width());
    return placed;
}

// The controls that stand in a window and may be in a caption's way. What lies inside one of them
// (a text box's viewport, the menu bar's overflow button) is the control's own business; only a
// frame holds controls of its own.
bool isControl(const QWidget* widget)
{
    return qobject_cast<const QLabel*>(widget) || qobject_cast<const QAbstractButton*>(widget) ||
           qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractScrollArea*>(widget) ||
           qobject_cast<const QGroupBox*>(widget) || qobject_cast<const QMenuBar*>(widget);
}

bool insideAControl(const QWidget* widget, const QWidget* window)
{
    for (const QWidget* up = widget->parentWidget(); up && up != window; up = up->parentWidget())
        if (isControl(up) && !qobject_cast<const QGroupBox*>(up))
            return true;
    return false;
}

struct Control {
    QWidget* widget;
    QRect area;           // in the window: where the caption's text stands, or the whole control
    bool frame;           // a group box: only its edges are in the way
    bool caption;         // it shows a text
    int used = 0;         // the text's width (a button's with the style's margins)
    int ownRoom = 0;      // the width its box leaves the text
    bool fitted = false;  // its box is fitted to its text: the room is what lies beside it
    QStringList faults;   // what is wrong with it on its own
};

QStyleOptionGroupBox groupBoxOption(const QGroupBox* box)
{
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (box->isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    option.features = box->isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
    return option;
}

// The height of a line of text as drawn: its font's, or a fallback font's where that is taller.
int lineHeightDrawn(const QFont& font, const QString& text)
{
    int height = QFontMetrics(font).height();
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns())
        height = qMax(height, qRound(run.rawFont().ascent() + run.rawFont().descent()));
    return height;
}

Control measureControl(QWidget* widget, const QWidget* window)
{
    Control c{widget, inWindow(widget, widget->rect(), window), false, false, 0, 0, false, {}};
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (label->text().isEmpty())
            return c;
        c.caption = true;
        const QFontMetrics metrics(label->font());
        const int margin = label->margin();
        const QRect box = label->contentsRect().adjusted(margin, margin, -margin, -margin);
        const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
        c.ownRoom = box.width();
        if (label->wordWrap()) {
            const int flags = Qt::TextWordWrap | int(align);
            const QRect text = metrics.boundingRect(QRect(box.topLeft(), QSize(box.width(), 100000)), flags,
                                                    label->text());
            c.used = text.width();
            c.area = inWindow(label, QStyle::alignedRect(label->layoutDirection(), align, text.size(), box), window);
            const int needed = label->heightForWidth(label->width());
            if (needed > label->height())
                c.faults << QStringLiteral("its lines need %1 px of height, the box has %2 px")
                                .arg(needed)
                                .arg(label->height());
        } else {
            // As wide as its widest line and as high as its lines, each as high as the tallest of
            // the fonts that draw it (a fallback face for characters the label's font lacks).
            const QStringList lines = label->text().split(QLatin1Char('\n'));
            int widest = 0;
            int high = 0;
            for (const QString& line : lines) {
                widest = qMax(widest, metrics.horizontalAdvance(line));
                high = qMax(high, lineHeightDrawn(label->font(), line));
            }
            const QSize text(widest, int(lines.size()) * high + int(lines.size() - 1) * metrics.leading());
            c.used = text.width();
            // A box fitted to its caption (FittedSize, one pixel wider) grows with it: it is all the
            // caption's, and its room is what lies beside it.
            c.fitted = box.width() >= text.width() && box.width() <= text.width() + 1;
            c.area = c.fitted
                         ? inWindow(label, label->rect(), window)
                         : inWindow(label, QStyle::alignedRect(label->layoutDirection(), align, text, box), window);
            if (text.height() > box.height())
                c.faults
                    << QStringLiteral("its text is %1 px high, the box %2 px").arg(text.height()).arg(box.height());
        }
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        if (button->text().isEmpty())
            return c;
        c.caption = true;
        // The style's own size for this text: without the text in the option, Fusion would give
        // its least width for a button with a caption instead of the text's.
        QStyleOptionButton option;
        option.initFrom(button);
        option.features = QStyleOptionButton::None;
        if (button->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        if (button->isDefault())
            option.features |= QStyleOptionButton::DefaultButton;
        if (button->isFlat())
            option.features |= QStyleOptionButton::Flat;
        QSize contents = QFontMetrics(button->font()).size(Qt::TextShowMnemonic, button->text());
        if (!button->icon().isNull()) {
            option.icon = button->icon();
            option.iconSize = button->iconSize();
            contents.rwidth() += option.iconSize.width() + 4;
            contents.setHeight(qMax(contents.height(), option.iconSize.height()));
        }
        c.used = button->style()->sizeFromContents(QStyle::CT_PushButton, &option, contents, button).width();
        c.ownRoom = button->width();
    } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
        c.frame = true;
        if (box->title().isEmpty())
            return c;
        c.caption = true;
        const QStyleOptionGroupBox option = groupBoxOption(box);
        QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        if (box->isCheckable())
            title |= box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxCheckBox, box);
        c.used = title.width();
        // As much after the title as the style leaves before it.
        const int before = box->isRightToLeft() ? box->width() - 1 - title.right() : title.left();
        c.ownRoom = box->width() - 2 * before;
        c.area = inWindow(box, title, window);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        if (button->text().isEmpty())
            return c;
        c.caption = true;
        c.used = button->sizeHint().width();
        c.ownRoom = button->width();
    }
    if (c.caption && c.used > c.ownRoom)
        c.faults.prepend(QStringLiteral("clipped by its box"));
    return c;
}

bool isAncestor(const QWidget* ancestor, const QWidget* widget)
{
    for (const QWidget* up = widget->parentWidget(); up; up = up->parentWidget())
        if (up == ancestor)
            return true;
    return false;
}

// The inside of a window or frame, where what it holds is seen: a group box keeps its edges out
// of it through its contents margins.
QRect insideOf(const QWidget* container, const QWidget* window)
{
    return inWindow(container, container == window ? container->rect() : container->contentsRect(), window);
}

bool sameRows(const QRect& a, const QRect& b)
{
    return a.top() <= b.bottom() && b.top() <= a.bottom();
}

// Every caption shown in the window, measured, with what is wrong with each.
std::vector<Measured> measureCaptions(QWidget* window)
{
    std::vector<Control> controls;
    for (QWidget* widget : window->findChildren<QWidget*>())
        if (widget->isVisibleTo(window) && isControl(widget) && !insideAControl(widget, window))
            controls.push_back(measureControl(widget, window));

    std::vector<Measured> measured;
    for (const Control& c : controls) {
        if (!c.caption)
            continue;
        // A box fitted to its text leaves no room of its own; a fixed box and a button leave theirs.
        Measured m{nameOf(c.widget),
                   {},
                   c.widget->font(),
                   c.used,
                   c.fitted ? std::numeric_limits<int>::max() : c.ownRoom,
                   QStringLiteral("its box"),
                   c.faults};
        if (const auto* label = qobject_cast<const QLabel*>(c.widget))
            m.text = label->text();
        else if (const auto* button = qobject_cast<const QAbstractButton*>(c.widget))
            m.text = button->text();
        else if (const auto* box = qobject_cast<const QGroupBox*>(c.widget))
            m.text = box->title();
        if (const QString undrawn = undrawnCharacters(m.text, m.font); !undrawn.isEmpty())
            m.faults << undrawn;
        // A label's text may run as far as the next thing on its right, a frame's title too; a
        // button's stays in the button. Between two edges at the same place, the outer one names it.
        const bool beside = qobject_cast<const QLabel*>(c.widget) || c.frame;
        const auto limitAt = [&](int right, const QString& what, bool outer = false) {
            if (!beside)
                return;
            // The width the text may take while what it covers (its area, perhaps a fitted box a
            // little wider than the text) ends at `right`.
            const int room = right - (c.area.right() + 1) + c.used;
            if (room < m.room || (outer && room == m.room)) {
                m.room = room;
                m.limit = what;
            }
        };
        for (const QWidget* up = c.widget->parentWidget(); up; up = up->parentWidget()) {
            const QRect inside = insideOf(up, window);
            const QString what = up == window ? QStringLiteral("the window's edge")
                                              : QStringLiteral("the inside of %1").arg(nameOf(up));
            limitAt(inside.right() + 1, what, true);
            if (!inside.contains(c.area))
                m.faults << QStringLiteral("runs off %1").arg(what);
            if (up == window)
                break;
        }
        for (const Control& other : controls) {
            if (other.widget == c.widget || isAncestor(other.widget, c.widget) || isAncestor(c.widget, other.widget))
                continue;
            // An empty label, a frame without a title: nothing but a frame's edges is drawn there.
            if (!other.frame && qobject_cast<const QLabel*>(other.widget) && !other.caption &&
                qobject_cast<const QLabel*>(other.widget)->pixmap().isNull())
                continue;
            const QString name = nameOf(other.widget);
            if (other.frame) {
                const QRect edge = inWindow(other.widget, other.widget->rect(), window);
                const QRect inside = insideOf(other.widget, window);
                if (inside.contains(c.area))
                    limitAt(inside.right() + 1, QStringLiteral("the inside of %1").arg(name));
                else if (sameRows(c.area, edge) && edge.left() >= c.area.left())
                    limitAt(edge.left(), name);
                if (c.area.intersects(edge) && !inside.contains(c.area))
                    m.faults << QStringLiteral("crosses the edge of %1").arg(name);
                if (other.caption && other.area.intersects(c.area))
                    m.faults << QStringLiteral("overlaps the title of %1").arg(name);
                continue;
            }
            if (sameRows(c.area, other.area) && other.area.left() >= c.area.left())
                limitAt(other.area.left(), name);
            if (c.area.intersects(other.area))
                m.faults << QStringLiteral("overlaps %1").arg(name);
        }
        m.faults.removeDuplicates();
        measured.push_back(m);
    }
    return measured;
}

// The menu bar of a main window: every command on it, none in the overflow menu.
struct MenuItem {
    QString text;
    int used;    // the text's advance
    QRect item;  // the command's place on the bar
};

std::vector<MenuItem> measureMenu(const QMenuBar* bar)
{
    std::vector<MenuItem> items;
    const QFontMetrics metrics(bar->font());
    for (QAction* action : bar->actions())
        if (action->isVisible())
            items.push_back({action->text(), metrics.size(Qt::TextShowMnemonic, action->text()).width(),
                             bar->actionGeometry(action)});
    return items;
}

QStringList menuFaults(const QMenuBar* bar)
{
    QStringList faults;
    const QWidget* overflow = bar->findChild<QWidget*>(QStringLiteral("qt_menubar_ext_button"));
    if (overflow && overflow->isVisible())
        faults << QStringLiteral("the menu bar shows its overflow button");
    const int lineHeight = QFontMetrics(bar->font()).height();
    for (const MenuItem& item : measureMenu(bar)) {
        if (const QString undrawn = undrawnCharacters(item.text, bar->font()); !undrawn.isEmpty())
            faults << QStringLiteral("\"%1\": %2").arg(item.text, undrawn);
        if (item.item.height() < lineHeight)
            faults << QStringLiteral("\"%1\" stands in %2 px of height, its text needs %3 px")
                          .arg(item.text)
                          .arg(item.item.height())
                          .arg(lineHeight);
        if (item.item.isEmpty() || !bar->rect().contains(item.item))
            faults << QStringLiteral("\"%1\" (text %2 px) stands at %3..%4 px, off the bar's %5 px")
                          .arg(item.text)
                          .arg(item.used)
                          .arg(item.item.left())
                          .arg(item.item.right() + 1)
                          .arg(bar->width());
    }
    return faults;
}

// Everything that does not fit in the window, each line naming the caption with its widths.
QStringList windowFaults(QWidget* window)
{
    QStringList faults;
    for (const Measured& m : measureCaptions(window))
        if (!m.faults.isEmpty())
            faults << QStringLiteral("%1 \"%2\": text %3 px, room %4 px (%5): %6")
                          .arg(m.name, m.text)
                          .arg(m.used)
                          .arg(m.room)
                          .arg(m.limit, m.faults.join(QStringLiteral("; ")));
    if (auto* main = qobject_cast<QMainWindow*>(window); main && main->menuWidget())
        if (auto* bar = qobject_cast<QMenuBar*>(main->menuWidget()))
            faults << menuFaults(bar);
    return faults;
}

// --- the program's windows ---------------------------------------------------------------------

// The program's own modal boxes, each looked at while it is open and then closed.
class LookedAtBoxes final : public MessageBoxes {
public:
    std::function<void(QMessageBox&)> lookAt;
    int shown = 0;

    void show(QWidget* parent, const std::string& text, MessageIcon icon, MessageButtons buttons) override
    {
        ++shown;
        m_open = true;
        QTimer::singleShot(0, [this] { whileOpen(); });
        m_boxes.show(parent, text, icon, buttons);
        m_open = false;
    }

private:
    void whileOpen()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            if (m_open)
                QTimer::singleShot(10, [this] { whileOpen(); });
            return;
        }
        (void)QTest::qWaitForWindowExposed(box);
        if (lookAt)
            lookAt(*box);
        box->done(QMessageBox::Ok);
    }

    ModalMessageBoxes m_boxes;
    bool m_open = false;
};

struct Program {
    testing::ScriptedRandom random;
    LookedAtBoxes boxes;
    std::unique_ptr<MainWindow> window = std::make_unique<MainWindow>(&random, &boxes);

    MainWindow* showMain()
    {
        window->show();
        (void)QTest::qWaitForWindowExposed(window.get());
        return window.get();
    }
    OptionsDialog* showOptions()
    {
        window->showOptions();
        (void)QTest::qWaitForWindowExposed(window->optionsDialog());
        return window->optionsDialog();
    }
    AboutBox* showAbout()
    {
        window->showAbout();
        (void)QTest::qWaitForWindowExposed(window->aboutBox());
        return window->aboutBox();
    }
};

// Where the label's lines, laid out at its width, break inside a range ("1 bis 8", "1 al 10000"):
// the ranges broken, each with the line it ends.
QStringList brokenRanges(const QLabel* label)
{
    static const QRegularExpression range(QStringLiteral("\\d+(?:[\\s\\x{a0}]*[^\\s\\x{a0}\\d.,;:]{1,6}[\\s\\x{a0}]*|["
                                                         "\\s\\x{a0}]*[-\\x{2013}~\\x{ff5e}][\\s\\x{a0}]*)\\d+"));
    const QString text = label->text();
    QTextLayout layout(text, label->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QList<int> starts;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label->contentsRect().width());
        starts << line.textStart();
    }
    layout.endLayout();
    QStringList broken;
    for (const QRegularExpressionMatch& match : range.globalMatch(text))
        for (const int start : starts)
            if (start > match.capturedStart() && start < match.capturedEnd())
                broken << QStringLiteral("\"%1\" broken before \"%2\"").arg(match.captured(), text.mid(start));
    return broken;
}

QString fromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The language fontconfig reads from the locale, as it names it ("ja", "zh-cn").
QString fontconfigLanguage()
{
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const QString locale = qEnvironmentVariable(variable);
        if (!locale.isEmpty())
            return locale.section(QLatin1Char('.'), 0, 0)
                .section(QLatin1Char('@'), 0, 0)
                .replace(QLatin1Char('_'), QLatin1Char('-'))
                .toLower();
    }
    return QStringLiteral("en");
}

using WindowSizes = QHash<QString, QSize>;

WindowSizes sizesOfTheWindows()
{
    Program program;
    return {{QStringLiteral("main window"), program.showMain()->size()},
            {QStringLiteral("menu bar"), program.window->menuBar()->size()},
            {QStringLiteral("Options dialog"), program.showOptions()->size()},
            {QStringLiteral("About box"), program.showAbout()->size()}};
}

// The run that prints the English windows' sizes, one "name=WxH" a line.
int printSizesOfTheWindows()
{
    const WindowSizes sizes = sizesOfTheWindows();
    QTextStream out(stdout);
    for (auto size = sizes.begin(); size != sizes.end(); ++size)
        out << size.key() << '=' << size->width() << 'x' << size->height() << '\n';
    return 0;
}

}  // namespace

class CaptionsFitTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void findsWhatDoesNotFit_data();
    void findsWhatDoesNotFit();
    void findsBrokenRanges_data();
    void findsBrokenRanges();
    void menuBarShowsEveryCommand_data();
    void menuBarShowsEveryCommand();
    void dialogCaptionsFit_data();
    void dialogCaptionsFit();
    void messageBoxesShowTheirWholeText_data();
    void messageBoxesShowTheirWholeText();

private:
    // "de x2": where a line of the measurements or a failure comes from.
    QString m_where;
    double m_scale = 1;
    WindowSizes m_english;

    // Prints the window's measurements and saves its picture; the faults, each with where it is.
    QString lookAt(QWidget* window, const QString& name);
    QString sizeFault(QWidget* window, const QString& name) const;
};

void CaptionsFitTest::initTestCase()
{
    const QString language = translationLanguage();
    m_scale = qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() : 1;
    m_where = QStringLiteral("%1 x%2").arg(language.isEmpty() ? QStringLiteral("en") : language).arg(m_scale);
    if (qEnvironmentVariableIsSet("TOVREK_TEST_LANGUAGE")) {
        const QString expected = qEnvironmentVariable("TOVREK_TEST_LANGUAGE");
        QVERIFY2(language == expected,
                 qPrintable(QStringLiteral("the %1 translation is not loaded (language: \"%2\")")
                                .arg(expected.isEmpty() ? QStringLiteral("English") : expected, language)));
    }

    if (language.isEmpty()) {
        m_english = sizesOfTheWindows();
    } else {
        // The English sizes at the same scale, from a run of this program in English.
        QProcess english;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LANGUAGE", "LC_MESSAGES", "TOVREK_TEST_LANGUAGE", "TOVREK_FIT_SHOTS"})
            environment.remove(QLatin1String(name));
        // fontconfig takes its faces' order from the locale too (Noto Sans CJK first for
        // Japanese): the English run keeps this run's, so that only the texts differ.
        if (!environment.contains(QStringLiteral("FC_LANG")))
            environment.insert(QStringLiteral("FC_LANG"), fontconfigLanguage());
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
        environment.insert(QStringLiteral("LANG"), QStringLiteral("C"));
        environment.insert(QLatin1String(kPrintSizes), QStringLiteral("1"));
        english.setProcessEnvironment(environment);
        english.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(english.waitForFinished(60000));
        QCOMPARE(english.exitCode(), 0);
        for (const QString& line : QString::fromUtf8(english.readAllStandardOutput()).split(QLatin1Char('\n'))) {
            const QStringList size = line.section(QLatin1Char('='), 1).split(QLatin1Char('x'));
            if (size.size() == 2)
                m_english.insert(line.section(QLatin1Char('='), 0, 0), QSize(size[0].toInt(), size[1].toInt()));
        }
        QCOMPARE(m_english.size(), 4);
    }

    // The scale is the one asked for: a run at scale 2 that Qt drew at 1 would prove nothing; and
    // so is the face, where the run gives one.
    Program program;
    QCOMPARE(program.showMain()->devicePixelRatioF(), m_scale);
    const QString face = qEnvironmentVariable("TOVREK_TEST_FACE");
    if (!face.isEmpty())
        QVERIFY2(QFontInfo(program.window->menuBar()->font()).family() == face,
                 qPrintable(QStringLiteral("the menu bar is drawn in %1, not in %2 (FONTCONFIG_FILE %3): "
                                           "script/bootstrap installs the desktops' faces")
                                .arg(QFontInfo(program.window->menuBar()->font()).family(), face,
                                     qEnvironmentVariable("FONTCONFIG_FILE"))));
}

QString CaptionsFitTest::lookAt(QWidget* window, const QString& name)
{
    for (const Measured& m : measureCaptions(window))
        qInfo().noquote() << QStringLiteral("FIT %1 | %2 | %3 | \"%4\" | %5 / %6 px (%7)%8")
                                 .arg(m_where, name, m.name, m.text)
                                 .arg(m.used)
                                 .arg(m.room)
                                 .arg(m.limit, m.faults.isEmpty() ? QString() : QStringLiteral(" DOES NOT FIT"));
    if (auto* main = qobject_cast<QMainWindow*>(window)) {
        const QMenuBar* bar = main->menuBar();
        int end = 0;
        for (const MenuItem& item : measureMenu(bar)) {
            qInfo().noquote() << QStringLiteral("FIT %1 | %2 | menu | \"%3\" | text %4 px, item %5 px")
                                     .arg(m_where, name, item.text)
                                     .arg(item.used)
                                     .arg(item.item.width());
            end = qMax(end, item.item.right() + 1);
        }
        qInfo().noquote() << QStringLiteral("FIT %1 | %2 | menu bar | all items | %3 / %4 px")
                                 .arg(m_where, name)
                                 .arg(end)
                                 .arg(bar->width());
    }
    const QString shots = qEnvironmentVariable("TOVREK_FIT_SHOTS");
    if (!shots.isEmpty()) {
        QDir().mkpath(shots);
        QString file = QStringLiteral("%1-%2.png").arg(m_where, name).toLower();
        file.replace(QRegularExpression(QStringLiteral("[^a-z0-9.-]+")), QStringLiteral("-"));
        window->grab().save(QDir(shots).filePath(file));
    }
    const QStringList faults = windowFaults(window);
    return faults.isEmpty() ? QString()
                            : QStringLiteral("%1, %2: %3").arg(m_where, name, faults.join(QStringLiteral("\n    ")));
}

QString CaptionsFitTest::sizeFault(QWidget* window, const QString& name) const
{
    QSize english = m_english.value(name);
    QSize size = window->size();
    // The menu bar is as high as the face the desktop gives the language (fontconfig's "Sans" is
    // another face in Hebrew than in English), as under another desktop's face: the rest keeps its
    // size.
    if (const auto* main = qobject_cast<QMainWindow*>(window)) {
        english.rheight() -= m_english.value(QStringLiteral("menu bar")).height();
        size.rheight() -= main->menuBar()->height();
    }
    if (size == english)
        return {};
    return QStringLiteral("%1, %2: %3x%4 px, in English %5x%6 px")
        .arg(m_where, name)
        .arg(window->width())
        .arg(window->height())
        .arg(english.width())
        .arg(english.height());
}

// --- the measuring itself, on small windows made to fail --------------------------------------

void CaptionsFitTest::findsWhatDoesNotFit_data()
{
    QTest::addColumn<std::function<void(QWidget*)>>("build");
    // What the message says, each part somewhere in it; nothing where all fits. "%text" and
    // "%width" stand for the caption's text and its advance.
    QTest::addColumn<QStringList>("faults");
    // The room of the label "Caption", or -1: the distance to what stops it, less the pixel that
    // its fitted box has beyond its text.
    QTest::addColumn<int>("room");
    const QString wide = QStringLiteral("A caption far too wide");
    // Placed as the dialogs place their controls, from the parent's leading edge: the places below
    // are the left-to-right ones, which stand mirrored from right to left.
    const auto place = [](QWidget* control, QRect fromLeft) {
        control->setGeometry(fromLeadingEdge(control->parentWidget(), fromLeft));
    };
    // Labels as the dialogs make them, fitted to their captions.
    const auto label = [=](QWidget* parent, const QString& text, QPoint at, QSize size = {}) {
        QLabel* l = makeLabel(parent, QStringLiteral("Caption"), text, designFont(kDesignFontPoints, false),
                              parent->palette().color(QPalette::WindowText), false);
        place(l, QRect(at, size.isEmpty() ? l->size() : size));
        return l;
    };
    using Build = std::function<void(QWidget*)>;
    QTest::newRow("all fits") << Build([=](QWidget* w) {
        label(w, QStringLiteral("Short"), {10, 10});
        place(new QPushButton(QStringLiteral("OK"), w), {120, 10, 75, 23});
    }) << QStringList{} << 109;
    QTest::newRow("a label into a button on its row")
        << Build([=](QWidget* w) {
               label(w, wide, {10, 14});
               auto* ok = new QPushButton(QStringLiteral("OK"), w);
               ok->setObjectName(QStringLiteral("cmdOK"));
               place(ok, {60, 10, 75, 23});
           })
        << QStringList{QStringLiteral("Caption \"%text\": text %width px, room 49 px (cmdOK)"),
                       QStringLiteral("overlaps cmdOK")}
        << 49;
    QTest::newRow("a label off the window's edge") << Build([=](QWidget* w) {
        label(w, wide, {150, 10});
    }) << QStringList{QStringLiteral("room 49 px (the window's edge)"), QStringLiteral("runs off the window's edge")}
                                                   << 49;
    QTest::newRow("a label across the edge of its frame") << Build([=](QWidget* w) {
        auto* frame = new QGroupBox(w);
        frame->setObjectName(QStringLiteral("Frame1"));
        place(frame, {0, 0, 60, 60});
        label(frame, wide, {8, 8});
    }) << QStringList{QStringLiteral("(the inside of Frame1)"), QStringLiteral("runs off the inside of Frame1")}
                                                          << -1;
    QTest::newRow("a label across the edge of a frame beside it") << Build([=](QWidget* w) {
        auto* frame = new QGroupBox(w);
        frame->setObjectName(QStringLiteral("Frame2"));
        place(frame, {60, 0, 140, 60});
        label(w, wide, {10, 20});
    }) << QStringList{QStringLiteral("room 49 px (Frame2)"), QStringLiteral("crosses the edge of Frame2")}
                                                                  << 49;
    // U+0378 is no character yet, and no face has it.
    QTest::newRow("a character no face has") << Build([=](QWidget* w) {
        label(w, QStringLiteral("Tovrek \u0378"), {10, 10});
    }) << QStringList{QStringLiteral("no glyph for \u0378 (U+0378) in")}
                                             << -1;
    QTest::newRow("a text wider than its fixed label") << Build([=](QWidget* w) {
        label(w, wide, {10, 10}, {40, 20});
    }) << QStringList{QStringLiteral("room 40 px (its box): clipped by its box")}
                                                       << 40;
    QTest::newRow("a button narrower than its text and margins")
        << Build([=](QWidget* w) {
               auto* cancel = new QPushButton(QStringLiteral("Abbrechen der Eingabe"), w);
               cancel->setObjectName(QStringLiteral("CancelButton"));
               place(cancel, {10, 10, 81, 23});
           })
        << QStringList{QStringLiteral("CancelButton \"Abbrechen der Eingabe\": text"),
                       QStringLiteral("room 81 px (its box): clipped by its box")}
        << -1;
    QTest::newRow("a frame's title wider than the frame")
        << Build([=](QWidget* w) {
               auto* frame = new QGroupBox(QStringLiteral("Koordinaten des Startfeldes"), w);
               frame->setObjectName(QStringLiteral("Frame1"));
               place(frame, {10, 10, 80, 60});
           })
        << QStringList{QStringLiteral("Frame1 \"Koordinaten des Startfeldes\": text"),
                       QStringLiteral("clipped by its box")}
        << -1;
    QTest::newRow("a check box narrower than its text")
        << Build([=](QWidget* w) {
               auto* check = new QCheckBox(QStringLiteral("Automatisch weiterziehen"), w);
               check->setObjectName(QStringLiteral("Check1"));
               place(check, {10, 10, 80, 20});
           })
        << QStringList{QStringLiteral("Check1 \"Automatisch weiterziehen\": text"),
                       QStringLiteral("room 80 px (its box): clipped by its box")}
        << -1;
    QTest::newRow("word-wrapped lines taller than their box") << Build([=](QWidget* w) {
        QLabel* l = label(w, wide, {10, 10}, {60, 14});
        l->setWordWrap(true);
    }) << QStringList{QStringLiteral("its lines need")} << -1;
    QTest::newRow("two labels over each other") << Build([=](QWidget* w) {
        label(w, QStringLiteral("Under"), {40, 12})->setObjectName(QStringLiteral("Other"));
        label(w, wide, {10, 10});
    }) << QStringList{QStringLiteral("room 29 px (Other)"), QStringLiteral("overlaps Other")}
                                                << 29;
    QTest::newRow("a menu bar with more than it can show") << Build([=](QWidget* w) {
        auto* bar = new QMenuBar(w);
        bar->setNativeMenuBar(false);
        for (const char* text : {"Ein Schritt", "Automatik an", "Neu", "Einstellungen...", "Über..."})
            bar->addAction(QString::fromUtf8(text));
    }) << QStringList{QStringLiteral("the menu bar shows its overflow button"), QStringLiteral("off the bar's 200 px")}
                                                           << -1;
}

void CaptionsFitTest::findsWhatDoesNotFit()
{
    QFETCH(std::function<void(QWidget*)>, build);
    QFETCH(QStringList, faults);
    QFETCH(int, room);
    // In both directions, whichever one the language gives: the places mirror, the findings stay.
    const auto restore = qScopeGuard(
        [given = QGuiApplication::layoutDirection()] { QGuiApplication::setLayoutDirection(given); });
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        QGuiApplication::setLayoutDirection(direction);
        const QString way = direction == Qt::LeftToRight ? QStringLiteral("left to right")
                                                         : QStringLiteral("right to left");
        // A main window, for the menu bar's row: the others put their controls in its central
        // widget, as wide as the window before the controls are placed from its leading edge.
        QMainWindow window;
        window.setFixedSize(200, 100);
        auto* client = new QWidget(&window);
        client->resize(window.size());
        window.setCentralWidget(client);
        build(client);
        if (auto* bar = client->findChild<QMenuBar*>())
            window.setMenuBar(bar);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const QString found = windowFaults(&window).join(QLatin1Char('\n'));
        QVERIFY2(faults.isEmpty() == found.isEmpty(), qPrintable(way + QStringLiteral(": ") + found));
        // The message names the caption, its text and both widths.
        QStringList expected = faults;
        if (const auto* caption = window.findChild<QLabel*>(QStringLiteral("Caption"))) {
            const QString width = QString::number(QFontMetrics(caption->font()).horizontalAdvance(caption->text()));
            expected.replaceInStrings(QStringLiteral("%text"), caption->text());
            expected.replaceInStrings(QStringLiteral("%width"), width);
        }
        for (const QString& fault : expected)
            QVERIFY2(found.contains(fault), qPrintable(QStringLiteral("%1: no \"%2\" in:\n%3").arg(way, fault, found)));
        if (room >= 0) {
            const std::vector<Measured> measured = measureCaptions(&window);
            const auto caption = std::find_if(measured.begin(), measured.end(),
                                              [](const Measured& m) { return m.name == QLatin1String("Caption"); });
            QVERIFY(caption != measured.end());
            QVERIFY2(caption->room == room,
                     qPrintable(QStringLiteral("%1: room %2 px, not %3").arg(way).arg(caption->room).arg(room)));
        }
    }
}

void CaptionsFitTest::findsBrokenRanges_data()
{
    // A label just too narrow for its text on one line, so that its last words go to a second.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("lastWords");  // what the narrow label is too narrow for
    QTest::addColumn<bool>("broken");
    const QChar nbsp(0x00A0);
    QTest::newRow("a range joined by spaces")
        << QStringLiteral("Zahlen von 1 bis 8 sein") << QStringLiteral("bis 8 sein") << true;
    QTest::newRow("with a dash") << QStringLiteral("Zahlen 1 - 8 sein") << QStringLiteral("- 8 sein") << true;
    QTest::newRow("joined by no-break spaces")
        << QStringLiteral("Zahlen von 1%1bis%18 sein").arg(nbsp) << QStringLiteral("bis 8 sein") << false;
    QTest::newRow("broken before the range")
        << QStringLiteral("Koordinaten von 1 bis 8") << QStringLiteral("1 bis 8") << false;
}

void CaptionsFitTest::findsBrokenRanges()
{
    QFETCH(QString, text);
    QFETCH(QString, lastWords);
    QFETCH(bool, broken);
    QLabel label(text);
    label.setWordWrap(true);
    const QFontMetrics metrics(label.font());
    label.resize(metrics.horizontalAdvance(text) - metrics.horizontalAdvance(lastWords) + 1, 100);
    const QStringList found = brokenRanges(&label);
    QVERIFY2(found.isEmpty() != broken, qPrintable(found.join(QLatin1String("; "))));
}

// --- the program's windows ---------------------------------------------------------------------

void CaptionsFitTest::menuBarShowsEveryCommand_data()
{
    QTest::addColumn<bool>("autoPlay");
    QTest::newRow("Auto Go On") << false;
    QTest::newRow("Auto Go Off") << true;
}

void CaptionsFitTest::menuBarShowsEveryCommand()
{
    QFETCH(bool, autoPlay);
    Program program;
    MainWindow* window = program.showMain();
    if (autoPlay) {
        window->toggleAutoPlay();
        window->autoPlayTimer().stop();
        QCOMPARE(window->autoPlayCommand()->text(), captions::caption(captions::kAutoGoOff));
    }
    QCoreApplication::processEvents();
    const QString name = QStringLiteral("main window, %1").arg(QString::fromLatin1(QTest::currentDataTag()));
    const QString faults = lookAt(window, name);
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
    QCOMPARE(measureMenu(window->menuBar()).size(), size_t(5));
    const QString size = sizeFault(window, QStringLiteral("main window"));
    QVERIFY2(size.isEmpty(), qPrintable(size));
    // The menu bar never widens the window past its board, and however tall the face makes it, the
    // board keeps its client area below it, and the window is the two.
    QCOMPARE(window->width(), MainWindow::clientAreaSize().width());
    const QMenuBar* bar = window->menuBar();
    QCOMPARE(bar->height(), bar->heightForWidth(bar->width()));
    QCOMPARE(window->centralWidget()->geometry(),
             QRect(QPoint(0, bar->geometry().bottom() + 1), MainWindow::clientAreaSize()));
    QCOMPARE(window->height(), bar->height() + MainWindow::clientAreaSize().height());
    qInfo().noquote() << QStringLiteral("FIT %1 | main window | menu bar in %2 | %3 px high")
                             .arg(m_where, QFontInfo(bar->font()).family())
                             .arg(bar->height());
}

void CaptionsFitTest::dialogCaptionsFit_data()
{
    QTest::addColumn<std::function<QWidget*(Program&)>>("open");
    QTest::newRow("Options dialog") << std::function<QWidget*(Program&)>(&Program::showOptions);
    QTest::newRow("About box") << std::function<QWidget*(Program&)>(&Program::showAbout);
}

void CaptionsFitTest::dialogCaptionsFit()
{
    QFETCH(std::function<QWidget*(Program&)>, open);
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    Program program;
    QWidget* dialog = open(program);
    QVERIFY(dialog);
    const QString faults = lookAt(dialog, name);
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
    const QString size = sizeFault(dialog, name);
    QVERIFY2(size.isEmpty(), qPrintable(size));
}

void CaptionsFitTest::messageBoxesShowTheirWholeText_data()
{
    QTest::addColumn<std::function<void(Program&)>>("show");
    QTest::addColumn<QString>("english");
    QTest::newRow("end of a whole tour") << std::function<void(Program&)>([](Program& p) {
        p.random.fallback = 0;  // always the first candidate: this tour from A1 is complete
        p.window->toggleAutoPlay();
        for (int step = 0; step < 63 && p.boxes.shown == 0; ++step)
            p.window->autoPlayTick();
    }) << fromView(captions::kCongratulations);
    QTest::newRow("dead end") << std::function<void(Program&)>([](Program& p) {
        p.window->tour().setVisited(squareAt(41), true);  // B3
        p.window->tour().setVisited(squareAt(50), true);  // C2
        p.window->oneStep();
    }) << fromView(captions::kStuckMessage);
    const auto options = [](const char* row, const char* interval) {
        return std::function<void(Program&)>([=](Program& p) {
            OptionsDialog* dialog = p.showOptions();
            dialog->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QLatin1String(row));
            dialog->findChild<QLineEdit*>(QStringLiteral("Text3"))->setText(QLatin1String(interval));
            dialog->findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
        });
    };
    QTest::newRow("coordinates warning") << options("9", "100") << fromView(kCoordinatesMessage);
    QTest::newRow("interval warning") << options("1", "0") << fromView(kIntervalMessage);
}

void CaptionsFitTest::messageBoxesShowTheirWholeText()
{
    QFETCH(std::function<void(Program&)>, show);
    QFETCH(QString, english);
    const QString name = QStringLiteral("message box, %1").arg(QString::fromLatin1(QTest::currentDataTag()));
    Program program;
    program.showMain();
    QString text;
    QString faults;
    QRect frame;
    QRect screen;
    QStringList broken;
    program.boxes.lookAt = [&](QMessageBox& box) {
        text = box.text();
        if (const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
            broken = brokenRanges(label);
        faults = lookAt(&box, name);
        frame = box.frameGeometry();
        screen = box.screen()->availableGeometry();
    };
    show(program);
    QCOMPARE(program.boxes.shown, 1);
    QCOMPARE(text, translated(kMessagesContext, english.toUtf8().constData()));
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
    QVERIFY2(broken.isEmpty(), qPrintable(m_where + ", " + name + ": " + broken.join(QLatin1String("; "))));
    QVERIFY2(screen.contains(frame), qPrintable(QStringLiteral("%1, %2: the box at %3,%4 %5x%6 leaves the screen")
                                                    .arg(m_where, name)
                                                    .arg(frame.x())
                                                    .arg(frame.y())
                                                    .arg(frame.width())
                                                    .arg(frame.height())));
}

int main(int argc, char** argv)
{
    Application app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    setUpApplication();
    if (qEnvironmentVariableIsSet(kPrintSizes))
        return printSizesOfTheWindows();
    CaptionsFitTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "captions_fit_test.moc"
