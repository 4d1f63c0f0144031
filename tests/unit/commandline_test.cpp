// The command line: which arguments run, answer or are refused; the help's file report.
#include "shell/commandline.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using shell::CommandLineAction;
using shell::parseCommandLine;

TEST(CommandLine, ActionForEachKindOfArgumentList) {
    struct Row {
        QStringList arguments;
        CommandLineAction action;
        QString refused;
    };
    const Row rows[] = {
        {{}, CommandLineAction::run, {}},
        {{"--help"}, CommandLineAction::help, {}},
        {{"-h"}, CommandLineAction::help, {}},
        {{"--version"}, CommandLineAction::version, {}},
        {{"-v"}, CommandLineAction::version, {}},
        // Qt's options, with one dash or two, their values taken along.
        {{"-platform", "offscreen"}, CommandLineAction::run, {}},
        {{"--platform", "offscreen", "-reverse"}, CommandLineAction::run, {}},
        {{"-style=fusion", "-qmljsdebugger=port:1234"}, CommandLineAction::run, {}},
        {{"-platform", "offscreen", "--version"}, CommandLineAction::version, {}},
        // A value that looks like our option belongs to the Qt option before it.
        {{"-style", "--help"}, CommandLineAction::run, {}},
        {{"--frobnicate"}, CommandLineAction::refuse, "--frobnicate"},
        {{"-x"}, CommandLineAction::refuse, "-x"},
        {{"-"}, CommandLineAction::refuse, "-"},
        {{"song.mid"}, CommandLineAction::refuse, "song.mid"},
        {{"-reverse=1"}, CommandLineAction::refuse, "-reverse=1"},
        // An option that needs a value and has none.
        {{"-platform"}, CommandLineAction::refuse, "-platform"},
        {{"--bogus", "--help"}, CommandLineAction::refuse, "--bogus"},
    };
    for (const Row& row : rows) {
        const shell::CommandLine command = parseCommandLine(row.arguments);
        EXPECT_EQ(command.action, row.action) << row.arguments.join(' ').toStdString();
        EXPECT_EQ(command.refused, row.refused) << row.arguments.join(' ').toStdString();
    }
}

TEST(CommandLine, HelpReportsTheFilesOfTheProgramFolderAndWhichAreMissing) {
    QTemporaryDir folder;
    QFile(folder.filePath("klvrn.hlp")).open(QIODevice::WriteOnly);
    const QString usage = shell::usageText(folder.path(), folder.path());
    EXPECT_TRUE(usage.startsWith("Usage: klavorin [options]\n"));
    EXPECT_TRUE(usage.contains("  program folder   " + folder.path() + "\n"));
    EXPECT_TRUE(usage.contains("  help file        " + folder.filePath("klvrn.hlp") + "\n"));
    EXPECT_TRUE(
        usage.contains("  opening theme    " + folder.filePath("opening.mid") + "  (missing)\n"));
}

TEST(CommandLine, VersionNamesTheProductAndThisBuild) {
    const QStringList lines = shell::versionReport().split('\n');
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[0], "Klavorin for Windows Version 3.02");
    EXPECT_TRUE(lines[1].startsWith("Build 3.02")) << lines[1].toStdString();
}
