#include "about.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "buildinfo.h"
#include "fonts.h"
#include "labels.h"
#include "messageboxes.h"
#include "programicon.h"
#include "toplevel.h"
#include "twips.h"

namespace tovrek {

namespace {

constexpr double kClientWidthTwips = 4770;
constexpr double kClientHeightTwips = 1305;
constexpr double kScreenLeftTwips = 2340;
constexpr double kScreenTopTwips = 1935;

struct TwipsPlace {
    double left, top;
};
constexpr TwipsPlace kPicIconPlace{240, 240};
constexpr TwipsPlace kLblTitlePlace{960, 240};
constexpr TwipsPlace kLblVersionPlace{960, 600};
constexpr TwipsPlace kLblDescriptionPlace{240, 960};
constexpr double kCmdOKLeftTwips = 3120, kCmdOKTopTwips = 720, kCmdOKWidthTwips = 1260, kCmdOKHeightTwips = 345;

// The picture box's sunken border, around a picture it sizes itself to.
constexpr int kPicIconBorderPixels = 2;
// The default dialog font.
constexpr double kDialogFontPoints = 8;

const QString kTitle = QStringLiteral("Product Of Velnor and Dorimel.");

QString VersionText()
{
    return QStringLiteral("Built in %1, %2").arg(QString::fromUtf8(build::kPlace), QString::fromUtf8(build::kDate));
}

QString DescriptionText()
{
    return QStringLiteral("Contact E-mail: %1.").arg(QString::fromUtf8(build::kContactEmail));
}

}  // namespace

FrmAbout::FrmAbout()
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About %1...").arg(kProgramTitle));
    // With the fixed size the window manager offers neither resizing nor maximising.
    setWindowFlags(kSecondaryWindowFlags);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(TwipsToPixels(kClientWidthTwips), TwipsToPixels(kClientHeightTwips));
    KeepFixedSize(this);

    const QFont font = DesignFont(kDialogFontPoints, false);
    const QColor black(Qt::black);

    m_picIcon = new QLabel(this);
    m_picIcon->setObjectName(QStringLiteral("picIcon"));
    m_picIcon->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_picIcon->setLineWidth(kPicIconBorderPixels);
    m_picIcon->setPixmap(ProgramIcon());
    m_picIcon->resize(m_picIcon->pixmap().size() + QSize(2, 2) * kPicIconBorderPixels);
    MoveTwips(m_picIcon, kPicIconPlace.left, kPicIconPlace.top);

    const auto label = [&](const char* name, const QString& text, QColor colour, TwipsPlace place) {
        QLabel* l = MakeLabel(this, QLatin1String(name), text, font, colour, true);
        MoveTwips(l, place.left, place.top);
        return l;
    };
    m_lblTitle = label("lblTitle", kTitle, black, kLblTitlePlace);
    m_lblVersion = label("lblVersion", VersionText(), palette().color(QPalette::WindowText), kLblVersionPlace);
    m_lblDescription = label("lblDescription", DescriptionText(), black, kLblDescriptionPlace);

    m_cmdOK = new QPushButton(QStringLiteral("OK"), this);
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdOK->setFont(font);
    m_cmdOK->setGeometry(TwipsRect(kCmdOKLeftTwips, kCmdOKTopTwips, kCmdOKWidthTwips, kCmdOKHeightTwips));
    m_cmdOK->setDefault(true);
    m_cmdOK->setFocus();
    connect(m_cmdOK, &QPushButton::clicked, this, &FrmAbout::cmdOK_Click);

    KeepOffTaskbar(this);
    PlaceClientAtTwips(this, kScreenLeftTwips, kScreenTopTwips);
}

void FrmAbout::cmdOK_Click()
{
    close();
}

void FrmAbout::keyPressEvent(QKeyEvent* event)
{
    // cmdOK is the cancel button too: Esc presses it instead of rejecting the dialog.
    if (event->matches(QKeySequence::Cancel)) {
        m_cmdOK->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace tovrek
