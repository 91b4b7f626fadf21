#include "controls/labelcontrol.h"

#include <QPainter>

#include "controls/fonts.h"

namespace tovrek {

LabelControl::LabelControl(Canvas* canvas, const QString& name, const QString& caption, const QFont& font,
                           QColor textColour, bool opaque)
    : GraphicControl(canvas, name),
      m_caption(caption),
      m_font(font.resolve(canvas->font())),
      m_colour(textColour),
      m_paletteColour(textColour == canvas->palette().color(QPalette::WindowText)),
      m_opaque(opaque)
{
    resize(fittedSize(m_font, m_caption));
}

void LabelControl::setCaption(const QString& caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    // A new size repaints the old box and the new one; the same size, only the box.
    const QSize fitted = fittedSize(m_font, m_caption);
    if (fitted == size())
        update();
    else
        resize(fitted);
}

QColor LabelControl::textColour() const
{
    return m_paletteColour ? canvas()->palette().color(QPalette::WindowText) : m_colour;
}

void LabelControl::paint(QPainter& painter) const
{
    // As a QLabel draws a one-line caption: its background, if opaque, then the caption centred in
    // the box.
    if (m_opaque)
        painter.fillRect(rect(), canvas()->palette().brush(QPalette::Window));
    painter.setFont(m_font);
    painter.setPen(textColour());
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextForceLeftToRight, m_caption);
}

}  // namespace tovrek
