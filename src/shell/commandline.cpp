#include "shell/commandline.h"

#include "shell/buildversion.h"
#include "shell/product.h"
#include "shell/programfolder.h"

#include <QFileInfo>

#include <array>
#include <cstdio>
#include <string_view>

namespace shell {

namespace {

// Options QGuiApplication and QApplication take; these keep their meaning.
constexpr std::array qtOptionsWithValue = {
    std::string_view("platform"),
    std::string_view("platformpluginpath"),
    std::string_view("platformtheme"),
    std::string_view("plugin"),
    std::string_view("qwindowgeometry"),
    std::string_view("qwindowicon"),
    std::string_view("qwindowtitle"),
    std::string_view("session"),
    std::string_view("display"),
    std::string_view("geometry"),
    std::string_view("style"),
    std::string_view("stylesheet"),
    std::string_view("title"),
    std::string_view("icon"),
    std::string_view("name"),
    std::string_view("visual"),
};
constexpr std::array qtFlags = {
    std::string_view("reverse"), std::string_view("widgetcount"), std::string_view("nograb"),
    std::string_view("dograb"),  std::string_view("sync"),        std::string_view("testability"),
};

template <std::size_t N>
bool isOneOf(const QString& name, const std::array<std::string_view, N>& names) {
    for (std::string_view n : names)
        if (name == QLatin1String(n.data(), static_cast<qsizetype>(n.size())))
            return true;
    return false;
}

QString fileLine(const QString& label, const QString& path) {
    const QString mark = QFileInfo(path).isFile() ? QString() : QStringLiteral("  (missing)");
    return QStringLiteral("  %1 %2%3\n").arg(label, -16).arg(path, mark);
}

void print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

} // namespace

CommandLine parseCommandLine(const QStringList& arguments) {
    CommandLine command;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("-h") || argument == QLatin1String("--help")) {
            command.action = CommandLineAction::help;
            return command;
        }
        if (argument == QLatin1String("-v") || argument == QLatin1String("--version")) {
            command.action = CommandLineAction::version;
            return command;
        }
        // Qt accepts its options with one dash or two, and "name=value" for a few.
        QString name = argument;
        if (name.startsWith(QLatin1String("--")))
            name.remove(0, 2);
        else if (name.startsWith(QLatin1Char('-')))
            name.remove(0, 1);
        else
            name.clear();
        const qsizetype equals = name.indexOf(QLatin1Char('='));
        const bool inlineValue = equals > 0;
        if (inlineValue)
            name.truncate(equals);
        if (name == QLatin1String("qmljsdebugger") && inlineValue)
            continue;
        if (isOneOf(name, qtFlags) && !inlineValue)
            continue;
        if (isOneOf(name, qtOptionsWithValue)) {
            if (inlineValue)
                continue;
            if (i + 1 < arguments.size()) {
                ++i; // the value
                continue;
            }
        }
        command.action = CommandLineAction::refuse;
        command.refused = argument;
        return command;
    }
    return command;
}

QString usageText(const QString& programFolder, const QString& dataFolder) {
    const QString folder = programFolder + QLatin1Char('/');
    return QStringLiteral("Usage: klavorin [options]\n"
                          "Teaches the piano keyboard and elementary music theory.\n"
                          "\n"
                          "Options:\n"
                          "  -h, --help       show this help and exit\n"
                          "  -v, --version    show the version and exit\n"
                          "Qt's own options (-platform, -style, -display, ...) are passed to Qt.\n"
                          "\n"
                          "Environment:\n"
                          "  KLAVORIN_HOME       the program folder to use, and to write in\n"
                          "  KLAVORIN_SOUNDFONT  the SoundFont of the built-in synthesiser\n"
                          "\n"
                          "Files:\n") +
           QStringLiteral("  %1 %2\n")
               .arg(QStringLiteral("program folder"), -16)
               .arg(programFolder) +
           fileLine(QStringLiteral("help file"), folder + QLatin1String(helpFileName)) +
           fileLine(QStringLiteral("opening theme"), folder + QLatin1String(themeFileName)) +
           QStringLiteral("  %1 %2\n").arg(QStringLiteral("data folder"), -16).arg(dataFolder);
}

QString versionReport() {
    return QString::fromUtf8(productTitle) + QLatin1Char(' ') + QString::fromUtf8(versionText) +
           QStringLiteral("\nBuild ") + QLatin1String(buildVersion()) + QStringLiteral(", Qt ") +
           QLatin1String(qVersion()) + QLatin1Char('\n');
}

int answerCommandLine(const CommandLine& command, const QString& programFolder) {
    switch (command.action) {
    case CommandLineAction::help:
        print(stdout, usageText(programFolder, dataFolderFor(programFolder)));
        return 0;
    case CommandLineAction::version:
        print(stdout, versionReport());
        return 0;
    case CommandLineAction::refuse:
        print(stderr, (command.refused.startsWith(QLatin1Char('-'))
                           ? QStringLiteral("klavorin: unknown option '%1'\n")
                           : QStringLiteral("klavorin: unexpected argument '%1'\n"))
                              .arg(command.refused) +
                          usageText(programFolder, dataFolderFor(programFolder)));
        return 2;
    case CommandLineAction::run:
        break;
    }
    return 0;
}

} // namespace shell
