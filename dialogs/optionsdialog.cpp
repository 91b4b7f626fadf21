#include "dialogs/optionsdialog.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "controls/fonts.h"
#include "controls/frame.h"
#include "controls/labels.h"
#include "controls/leadingedge.h"
#include "controls/twips.h"
#include "desktop/messageboxes.h"
#include "desktop/toplevel.h"
#include "engine/options.h"
#include "engine/settings.h"
#include "engine/squares.h"
#include "program/programicon.h"
#include "program/translations.h"
#include "screenreader/installation.h"

namespace tovrek {

namespace {

// Places and sizes in twips, from the parent's leading and top edges.
constexpr double kClientWidthTwips = 4875;
constexpr double kClientHeightTwips = 2985;
constexpr double kScreenLeftTwips = 2760;
constexpr double kScreenTopTwips = 3750;
constexpr double kFrameWidthTwips = 3135;
constexpr double kFrameHeightTwips = 1215;
constexpr double kBoxWidthTwips = 1215;
constexpr double kBoxHeightTwips = 375;

QLineEdit* makeBox(QWidget* parent, const char* name, double left, double top)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    setLeadingTwipsGeometry(box, left, top, kBoxWidthTwips, kBoxHeightTwips);
    return box;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption, double left, double top)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    setLeadingTwipsGeometry(button, left, top, kBoxWidthTwips, kBoxHeightTwips);
    return button;
}

QGroupBox* makeFrame(QWidget* parent, const char* name, double left, double top)
{
    auto* frame = new Frame(parent);
    frame->setObjectName(QLatin1String(name));
    setLeadingTwipsGeometry(frame, left, top, kFrameWidthTwips, kFrameHeightTwips);
    return frame;
}

}  // namespace

OptionsDialog::OptionsDialog(Settings& settings, MessageBoxes& boxes) : m_settings(settings), m_boxes(boxes)
{
    installScreenReading();  // so that a screen reader reads each box's whole value
    setObjectName(QStringLiteral("Dialog"));
    setWindowTitle(tr("Options"));
    setWindowFlags(kSecondaryWindowFlags);
    setWindowIcon(programIcon());
    deleteWhenReaderIsDone(this);
    setFont(designFont(kDesignFontPoints, false));
    setFixedSize(twipsToPixels(kClientWidthTwips), twipsToPixels(kClientHeightTwips));
    keepFixedSize(this);

    const QFont heading = designFont(kDesignFontPoints, true);
    const QColor text = palette().color(QPalette::WindowText);
    m_startFrame = makeFrame(this, "Frame1", 120, 120);
    m_startHeading = makeLabel(m_startFrame, QStringLiteral("Label1"), tr("Cordinates Of Start"), heading, text, false);
    moveLeadingTwips(m_startHeading, 240, 240);
    m_rowBox = makeBox(this, "Text1", 360, 720);
    m_columnBox = makeBox(this, "Text2", 1800, 720);
    m_intervalFrame = makeFrame(this, "Frame2", 120, 1560);
    m_intervalHeading = makeLabel(m_intervalFrame, QStringLiteral("Label2"), tr("Auto Go Timer Interval"), heading,
                                  text, false);
    moveLeadingTwips(m_intervalHeading, 240, 240);
    m_intervalBox = makeBox(m_intervalFrame, "Text3", 240, 600);
    m_okButton = makeButton(this, "OKButton", qtButtonText("OK"), 3480, 240);
    m_cancelButton = makeButton(this, "CancelButton", qtButtonText("Cancel"), 3480, 960);
    m_rowBox->setAccessibleName(tr("Start row, 1 to %1 from the top").arg(kBoardSize));
    m_columnBox->setAccessibleName(tr("Start column, 1 to %1 from file A").arg(kBoardSize));
    m_intervalBox->setAccessibleName(
        tr("Auto-play interval in milliseconds, %1 to %2").arg(kSmallestInterval).arg(kLargestInterval));

    // Enter presses OK wherever the focus is, except on Cancel, which Enter then presses.
    m_okButton->setDefault(true);
    m_okButton->setAutoDefault(true);
    m_cancelButton->setAutoDefault(true);
    connect(m_okButton, &QPushButton::clicked, this, &OptionsDialog::pressOk);
    connect(m_cancelButton, &QPushButton::clicked, this, &OptionsDialog::pressCancel);

    setTabOrder(m_okButton, m_cancelButton);
    setTabOrder(m_cancelButton, m_columnBox);
    setTabOrder(m_columnBox, m_rowBox);
    setTabOrder(m_rowBox, m_intervalBox);
    m_okButton->setFocus();

    placeClientAtTwips(this, kScreenLeftTwips, kScreenTopTwips);
    keepOffTaskbar(this);
    loadBoxes();
}

void OptionsDialog::loadBoxes()
{
    const OptionsBoxes shown = loadOptions(m_settings.start, m_settings.autoInterval);
    m_rowBox->setText(QString::fromStdString(shown.row));
    m_columnBox->setText(QString::fromStdString(shown.column));
    m_intervalBox->setText(QString::fromStdString(shown.interval));
}

void OptionsDialog::pressOk()
{
    const OptionsDecision decision = decideOptions(
        {m_rowBox->text().toStdString(), m_columnBox->text().toStdString(), m_intervalBox->text().toStdString()});
    if (decision.outcome != OptionsDecision::Outcome::Accepted) {
        m_boxes.show(this, std::string(decision.warning()), MessageIcon::Exclamation, MessageButtons::OkCancel);
        return;
    }
    m_settings.start = decision.start;
    m_settings.autoInterval = decision.autoInterval;
    emit restartRequested();
    accept();
}

void OptionsDialog::pressCancel()
{
    emit restartCancelled();
    reject();
}

void OptionsDialog::keyPressEvent(QKeyEvent* event)
{
    // QDialog sends Esc and the close box alike to reject(); here Esc is the Cancel button, which
    // also calls off a pending restart, while the close box only closes.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        m_cancelButton->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace tovrek
