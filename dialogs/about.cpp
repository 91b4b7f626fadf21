#include "about.h"

namespace tovrek {

FrmAbout::FrmAbout()
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Tovrek..."));
    setAttribute(Qt::WA_DeleteOnClose);
}

}  // namespace tovrek
