#pragma once
// A label of the board: a caption in one font and colour, centred in a box fitted to it, that keeps
// its left and top edges when the caption changes. Transparent labels let what lies below show
// through; opaque ones fill their box with the window's background. It draws its caption exactly as
// a QLabel does, without the frame, style and text machinery a QLabel carries: the board has 96.

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

namespace tovrek {

class LabelControl : public QWidget {
    Q_OBJECT
public:
    LabelControl(QWidget* parent, const QString& name, const QString& caption, const QFont& font,
                 QColor textColour, bool opaque);

    QString text() const { return m_caption; }
    // Sets the caption and fits the box to it. Does nothing when the caption is unchanged.
    void setCaption(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void fitToCaption();

    QString m_caption;
};

}  // namespace tovrek
