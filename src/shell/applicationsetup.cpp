#include "shell/applicationsetup.h"

#include "shell/product.h"

#include <QGuiApplication>

namespace shell {

void nameApplication() {
    QCoreApplication::setOrganizationName(QString::fromUtf8(organisationName));
    QCoreApplication::setApplicationName(QString::fromUtf8(applicationName));
}

void setUpApplication() {
    nameApplication();
    QGuiApplication::setDesktopFileName(QString::fromUtf8(desktopId));
}

} // namespace shell
