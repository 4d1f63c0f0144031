// Klavorin: a desktop program that teaches the piano keyboard and elementary music theory.
#include "lessons/lessonwindows.h"
#include "shell/app.h"
#include "shell/product.h"
#include "shell/startup.h"

#include "platform/librarymessages.h"
#include "platform/platform.h"

#include <QApplication>

int main(int argc, char** argv) {
    platform::quietRuntimeFolderWarning();
    QApplication qapp(argc, argv);
    QCoreApplication::setOrganizationName(QString::fromUtf8(shell::organisationName));
    QCoreApplication::setApplicationName(QString::fromUtf8(shell::applicationName));
    QGuiApplication::setDesktopFileName(QStringLiteral("klavorin"));

    auto platform = platform::makeRealPlatform();
    shell::App app(*platform);
    lessons::registerLessonWindows(app);
    if (!shell::startUp(app))
        return 0;
    return QApplication::exec();
}
