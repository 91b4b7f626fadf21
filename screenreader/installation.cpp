#include "screenreader/installation.h"

#include <QAccessible>
#include <mutex>

#include "screenreader/canvasreading.h"
#include "screenreader/menureading.h"
#include "screenreader/textboxreading.h"

namespace tovrek {

void installScreenReading()
{
    // Qt asks the factories in turn for each class of an object, and each answers for classes no
    // other one does, so the order they are installed in decides nothing.
    static std::once_flag installed;
    std::call_once(installed, [] {
        QAccessible::installFactory(textBoxInterface);
        QAccessible::installFactory(canvasInterface);
        QAccessible::installFactory(menuCommandInterface);
    });
}

}  // namespace tovrek
