// Klavorin: a desktop program that teaches the piano keyboard and elementary music theory.
#include "lessons/lessonwindows.h"
#include "shell/app.h"
#include "shell/applicationsetup.h"
#include "shell/commandline.h"
#include "shell/programfolder.h"
#include "shell/startup.h"

#include "platform/displayplatform.h"
#include "platform/librarymessages.h"
#include "platform/platform.h"

#include <QApplication>

int main(int argc, char** argv) {
    platform::quietRuntimeFolderWarning();
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const shell::CommandLine command = shell::parseCommandLine(arguments);
    if (command.action != shell::CommandLineAction::run) {
        // No display connection and no sound device: a core application finds the folder.
        QCoreApplication core(argc, argv);
        shell::nameApplication();
        return shell::answerCommandLine(command, shell::findProgramFolder());
    }

    // First of all for a run: the synthesiser starts loading on a thread of its own.
    auto midiOut = platform::makeRealMidiOutput();
    platform::chooseDisplayPlatform();
    QApplication qapp(argc, argv);
    shell::setUpApplication();

    auto platform = platform::makeRealPlatform(std::move(midiOut));
    shell::App app(*platform);
    lessons::registerLessonWindows(app);
    if (!shell::startUp(app))
        return 0;
    return QApplication::exec();
}
