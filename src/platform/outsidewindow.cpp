#include "platform/outsidewindow.h"

#include "platform/helpwindow.h"

#include <QMessageBox>

namespace platform {

bool isOutsideWindow(const QWidget* window) {
    return qobject_cast<const QMessageBox*>(window) || qobject_cast<const HelpWindow*>(window);
}

} // namespace platform
