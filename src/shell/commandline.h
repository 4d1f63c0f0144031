// The command line: --help and --version answer without a window or a sound device; Qt's own
// options pass through to Qt; anything else is refused with the usage.
#pragma once

#include <QString>
#include <QStringList>

namespace shell {

enum class CommandLineAction { run, help, version, refuse };

struct CommandLine {
    CommandLineAction action = CommandLineAction::run;
    QString refused; // the argument that was not understood
};

// `arguments` without the program name.
CommandLine parseCommandLine(const QStringList& arguments);

// The usage, where this copy finds its data (program folder, help file, opening theme) and
// where it writes recordings and the log (data folder).
QString usageText(const QString& programFolder, const QString& dataFolder);
// The product title and version, then this build's version.
QString versionReport();

// Prints the answer for a command line that is not `run` and gives the exit status: 0 for help
// and version, 2 for a refused argument (the usage then goes to standard error).
int answerCommandLine(const CommandLine& command, const QString& programFolder);

} // namespace shell
