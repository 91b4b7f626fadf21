#include "controls/fonts.h"

#include <QEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QHash>
#include <QRawFont>
#include <QTextLayout>
#include <QWidget>
#include <QtCore/qapplicationstatic.h>
#include <algorithm>
#include <vector>

namespace tovrek {

namespace {

constexpr double kDesignDotsPerInch = 96;
constexpr double kPointsPerInch = 72;

// Measuring a text shapes it afresh every time, and the board measures the same few captions over
// and over (a recount sets dozens of numbers per step), so advances are remembered, per font. The
// board's fonts are sized in pixels, so an advance does not change with the screen. The memory goes
// with the application, before the fonts it refers to.
struct MeasuredFont {
    QFont font;
    QHash<QString, int> advances;
};
using MeasuredFonts = std::vector<MeasuredFont>;  // the board has two fonts
Q_APPLICATION_STATIC(MeasuredFonts, s_measuredFonts)

int advance(const QFont& font, const QString& text)
{
    MeasuredFonts& fonts = *s_measuredFonts;
    auto entry = std::find_if(fonts.begin(), fonts.end(),
                              [&](const MeasuredFont& measured) { return measured.font == font; });
    if (entry == fonts.end())
        entry = fonts.insert(fonts.end(), MeasuredFont{font, {}});
    const auto known = entry->advances.constFind(text);
    if (known != entry->advances.constEnd())
        return *known;
    const int advance = QFontMetrics(font).horizontalAdvance(text);
    entry->advances.insert(text, advance);
    return advance;
}

// The height of the caption's line: the font's own, or more where characters the font does not
// have come from a fallback font with a taller line (a CJK face beside Liberation Sans).
int lineHeight(const QFont& font, const QString& caption)
{
    const QFontMetrics metrics(font);
    int height = metrics.height();
    if (font.styleStrategy() & QFont::NoFontMerging)
        return height;
    QTextLayout layout(caption, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont used = run.rawFont();
        height = std::max(height, qRound(used.ascent() + used.descent()));
    }
    return height;
}

// Names the face of the widget's inherited font, and again whenever that changes: with an
// application font change, sent to the windows, or to the widgets of a class whose font is set,
// or to all; and with a change of the parent's font, whose family the widget's own name would
// otherwise hide. The parent's font change comes once the parent has handed its font on.
class FaceNaming : public QObject {
public:
    explicit FaceNaming(QWidget* widget) : QObject(widget), m_widget(widget)
    {
        name();
        widget->installEventFilter(this);
        if (QWidget* parent = widget->parentWidget())
            parent->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if ((watched == m_widget && event->type() == QEvent::ApplicationFontChange) ||
            (watched == m_widget->parentWidget() && event->type() == QEvent::FontChange))
            name();
        return QObject::eventFilter(watched, event);
    }

private:
    void name()
    {
        m_widget->setFont(QFont());  // the inherited font, as it is now
        // The family alone: the size, weight and the rest go on following the inherited font.
        QFont face;
        face.setFamily(QFontInfo(m_widget->font()).family());
        m_widget->setFont(face);
    }

    QWidget* m_widget;
};

}  // namespace

void nameInheritedFace(QWidget* widget)
{
    new FaceNaming(widget);
}

QSize fittedSize(const QFont& font, const QString& caption)
{
    return {advance(font, caption) + 1, lineHeight(font, caption)};
}

QFont designFont(double points, bool bold)
{
    // Naming the face that is there spares the font database a search for stand-ins of one that is
    // not, a good part of the program's start. The installed families are looked through as they
    // are: asking the font configuration for the name's aliases would cost more than the search.
    static const QString face = QFontDatabase::families().contains(QStringLiteral("MS Sans Serif"), Qt::CaseInsensitive)
                                    ? QStringLiteral("MS Sans Serif")
                                    : QStringLiteral("Liberation Sans");
    QFont font(face);
    // Pixel sizes keep the text in proportion with a layout that is fixed in pixels, whatever DPI
    // the desktop reports; Qt still scales them on dense screens.
    font.setPixelSize(static_cast<int>(points * kDesignDotsPerInch / kPointsPerInch + 0.5));
    font.setBold(bold);
    return font;
}

QFont boardFont(double points, bool bold)
{
    QFont font = designFont(points, bold);
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

}  // namespace tovrek
