#include "shell/graphicalsession.h"

namespace shell {

QString missingGraphicalSession(const QStringList& arguments) {
    for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        if (!qEnvironmentVariableIsEmpty(variable))
            return {};
    for (const QString& argument : arguments)
        if (argument == QLatin1String("-platform") || argument == QLatin1String("--platform") ||
            argument.startsWith(QLatin1String("-platform=")) ||
            argument.startsWith(QLatin1String("--platform=")))
            return {};
    return QStringLiteral("klavorin: no graphical session (DISPLAY and WAYLAND_DISPLAY are "
                          "unset): start it from a desktop\n");
}

} // namespace shell
