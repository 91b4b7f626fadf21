#include "dialogs/aboutbox.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "controls/fonts.h"
#include "controls/labels.h"
#include "controls/leadingedge.h"
#include "controls/twips.h"
#include "desktop/contrast.h"
#include "desktop/messageboxes.h"
#include "desktop/toplevel.h"
#include "program/buildinfo.h"
#include "program/programicon.h"
#include "program/translations.h"

namespace tovrek {

namespace {

constexpr double kClientWidthTwips = 4770;
constexpr double kClientHeightTwips = 1305;
constexpr double kScreenLeftTwips = 2340;
constexpr double kScreenTopTwips = 1935;

struct TwipsPlace {
    double left, top;
};
constexpr TwipsPlace kIconPlace{240, 240};
constexpr TwipsPlace kTitlePlace{960, 240};
constexpr TwipsPlace kVersionPlace{960, 600};
constexpr TwipsPlace kDescriptionPlace{240, 960};
constexpr double kOkLeftTwips = 3120, kOkTopTwips = 720, kOkWidthTwips = 1260, kOkHeightTwips = 345;

// The picture box's sunken border, around a picture it sizes itself to.
constexpr int kIconBorderPixels = 2;
// The default dialog font.
constexpr double kDialogFontPoints = 8;

QString versionText()
{
    return AboutBox::tr("Built in %1, %2").arg(QString::fromUtf8(build::kPlace), QString::fromUtf8(build::kDate));
}

QString descriptionText()
{
    return AboutBox::tr("Contact E-mail: %1.").arg(QString::fromUtf8(build::kContactEmail));
}

}  // namespace

AboutBox::AboutBox()
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("About %1...").arg(kProgramTitle));
    // With the fixed size the window manager offers neither resizing nor maximising.
    setWindowFlags(kSecondaryWindowFlags);
    deleteWhenReaderIsDone(this);
    setFixedSize(twipsToPixels(kClientWidthTwips), twipsToPixels(kClientHeightTwips));
    keepFixedSize(this);

    const QFont font = designFont(kDialogFontPoints, false);
    const QColor text = palette().color(QPalette::WindowText);

    m_icon = new QLabel(this);
    m_icon->setObjectName(QStringLiteral("picIcon"));
    m_icon->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_icon->setLineWidth(kIconBorderPixels);
    m_icon->setPixmap(programIcon());
    m_icon->resize(m_icon->pixmap().size() + QSize(2, 2) * kIconBorderPixels);
    moveLeadingTwips(m_icon, kIconPlace.left, kIconPlace.top);

    const auto label = [&](const char* name, const QString& text, QColor colour, TwipsPlace place) {
        QLabel* l = makeLabel(this, QLatin1String(name), text, font, colour, true);
        moveLeadingTwips(l, place.left, place.top);
        return l;
    };
    m_title = label("lblTitle", tr("Product Of Velnor and Dorimel."), text, kTitlePlace);
    m_version = label("lblVersion", versionText(), text, kVersionPlace);
    m_description = label("lblDescription", descriptionText(), text, kDescriptionPlace);
    colourBlackTexts();

    m_okButton = new QPushButton(qtButtonText("OK"), this);
    m_okButton->setObjectName(QStringLiteral("cmdOK"));
    m_okButton->setFont(font);
    setLeadingTwipsGeometry(m_okButton, kOkLeftTwips, kOkTopTwips, kOkWidthTwips, kOkHeightTwips);
    m_okButton->setDefault(true);
    m_okButton->setFocus();
    connect(m_okButton, &QPushButton::clicked, this, &AboutBox::pressOk);

    keepOffTaskbar(this);
    placeClientAtTwips(this, kScreenLeftTwips, kScreenTopTwips);
}

void AboutBox::colourBlackTexts()
{
    // Black where black reads on the palette's Window role, as on a light one; the desktop's own
    // WindowText colour where it does not, as on a dark one.
    const QColor text = readableText(Qt::black, palette());
    for (QLabel* label : {m_title, m_description}) {
        label->setPalette(QPalette());
        if (text != palette().color(QPalette::WindowText))
            setTextColour(label, text);
    }
}

void AboutBox::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        colourBlackTexts();
}

void AboutBox::pressOk()
{
    close();
}

void AboutBox::keyPressEvent(QKeyEvent* event)
{
    // OK is the cancel button too: Esc presses it instead of rejecting the dialog.
    if (event->matches(QKeySequence::Cancel)) {
        m_okButton->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace tovrek
