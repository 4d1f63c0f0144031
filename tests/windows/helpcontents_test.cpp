// The help command of every window: one log line and one help-finder request per choice.
#include "support/apptestbase.h"

#include "shell/frmtitle.h"

#include <QFile>

using testing_support::AppTest;

namespace {

class HelpContentsTest : public AppTest {};

} // namespace

TEST_F(HelpContentsTest, EachRequestLogsThePathAndAsksForTheFinder) {
    createFile("kvlog.txt");
    makeApp();
    app->state.logFile = app->log.openLogFile(programFile("kvlog.txt"));
    ASSERT_NE(app->state.logFile, -1);
    auto& title = app->frmTitle();
    const QString path = app->programFolder + "/klvrn.hlp";

    title.menus().item("mnu_contents")->trigger();
    title.menus().item("mnu_contents")->trigger();

    QFile log(programFile("kvlog.txt"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray line = "Going to find Help File:" + path.toUtf8() + "\r\n";
    EXPECT_EQ(log.readAll(), line + line);

    ASSERT_EQ(test.helpEngine->calls.size(), 2u);
    for (const auto& call : test.helpEngine->calls) {
        EXPECT_EQ(call.owner, app->activeWindow());
        EXPECT_EQ(call.helpFile, path.toStdString());
        EXPECT_EQ(call.command, 11u);
        EXPECT_EQ(call.data, 0u);
    }
}

TEST_F(HelpContentsTest, WithoutLogTheFinderIsStillAsked) {
    makeApp();
    app->frmTitle().menus().item("mnu_contents")->trigger();
    EXPECT_EQ(test.helpEngine->calls.size(), 1u);
    EXPECT_FALSE(QFile::exists(programFile("kvlog.txt")));
}

TEST_F(HelpContentsTest, TheLanguagesOwnHelpFileWhereItIsThere) {
    createFile("klvrn.hlp");
    createFile("klvrn_fr.hlp");
    makeApp();
    for (const char* language : {"fr", "de"}) {
        app->language = language;
        app->frmTitle().menus().item("mnu_contents")->trigger();
    }
    ASSERT_EQ(test.helpEngine->calls.size(), 2u);
    EXPECT_EQ(test.helpEngine->calls[0].helpFile, programFile("klvrn_fr.hlp").toStdString());
    EXPECT_EQ(test.helpEngine->calls[1].helpFile, programFile("klvrn.hlp").toStdString());
}
