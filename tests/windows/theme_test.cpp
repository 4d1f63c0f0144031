// The opening theme at start-up, on the scripted sequencer and the virtual clock.
#include "support/apptestbase.h"

#include "shell/frmtitle.h"
#include "shell/startup.h"

#include "sound/theme.h"

#include <QFile>

using testing_support::AppTest;
using Event = testing_support::RecordingMidiOut::Event;

namespace {

class ThemeTest : public AppTest {
  protected:
    QStringList logLines() {
        QFile file(programFile("kvlog.txt"));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split("\r\n", Qt::SkipEmptyParts);
    }
    std::string openCommand() const {
        return "open \"" + folder.path().toStdString() + "/opening.mid\" type sequencer alias sq ";
    }
    int polls() const {
        return static_cast<int>(std::count(test.sequencer->commands.begin(),
                                           test.sequencer->commands.end(), "status sq position"));
    }
};

} // namespace

TEST_F(ThemeTest, StartUpPlaysTheThemeAndOpensTheOutputOnlyAfterClosingIt) {
    createFile("kvlog.txt");
    test.sequencer->positionReplies = {"12", "17", "22", "78", "83"};
    std::size_t midiEventsAtClose = 99;
    test.sequencer->onCommand = [&](const std::string& command) {
        if (command == "close sq")
            midiEventsAtClose = test.midiOut->events.size();
    };
    makeApp();
    const double start = test.clock->now;
    ASSERT_TRUE(shell::startUp(*app));

    const std::vector<std::string> expected{
        "close sq",           openCommand(),        "play sq from 0",     "status sq position",
        "status sq position", "status sq position", "status sq position", "close sq"};
    EXPECT_EQ(test.sequencer->commands, expected) << "cut off at the position 78";
    EXPECT_EQ(midiEventsAtClose, 0u) << "the MIDI output opened while the theme played";
    const auto open = std::find_if(test.midiOut->events.begin(), test.midiOut->events.end(),
                                   [](const Event& e) { return e.kind == Event::Open; });
    ASSERT_NE(open, test.midiOut->events.end());
    EXPECT_DOUBLE_EQ(open->time - start, 2.0) << "four sleeps of 500 ms";
    EXPECT_TRUE(test.messageBoxes->boxes.empty());
    EXPECT_TRUE(logLines().contains("Attempting to play opening theme, return is: 0"));
}

TEST_F(ThemeTest, AbsentThemeShows1013OnceAndStartUpGoesOnAfterOnePoll) {
    createFile("kvlog.txt");
    makeApp();
    test.sequencer->results[openCommand()] = 275; // the sequencer's "file not found"
    ASSERT_TRUE(shell::startUp(*app));

    ASSERT_EQ(test.messageBoxes->boxes.size(), 1u);
    EXPECT_EQ(test.messageBoxes->boxes[0].text,
              "Error opening sound file:" + folder.path().toStdString() +
                  "/opening.mid\nError Code:1013");
    EXPECT_TRUE(logLines().contains("Attempting to play opening theme, return is: 275"));
    EXPECT_EQ(test.sequencer->commands[2], "play sq from 0") << "sent after a failed open too";
    EXPECT_EQ(polls(), 1);
    EXPECT_TRUE(app->frmTitle().isVisible());
    EXPECT_TRUE(app->state.midiOutOk);
}

TEST_F(ThemeTest, WaitEndsOnTheFirstReplyThatIsNotARisingPosition) {
    struct Row {
        std::deque<std::string> replies;
        int polls;
    };
    const Row rows[] = {
        {{"5", "0"}, 2},                        // stopped
        {{"5", "-3"}, 2},                       // nonsense reads as stopped
        {{"no number"}, 1},                     // a reply without a number reads as 0
        {{"12 tenths", "77", "78"}, 3},         // the leading number counts
        {std::deque<std::string>(30, "40"), 20} // a long theme is cut off at the 20th poll
    };
    for (const Row& row : rows) {
        makeApp();
        test.sequencer->commands.clear();
        test.sequencer->positionReplies = row.replies;
        const double start = test.clock->now;
        sound::waitForThemeEnd(app->sound);
        EXPECT_EQ(polls(), row.polls) << row.replies.front();
        EXPECT_DOUBLE_EQ(test.clock->now - start, 0.5 * row.polls) << row.replies.front();
        EXPECT_EQ(test.sequencer->commands.back(), "close sq");
    }
}

TEST_F(ThemeTest, MusicOffPlaysNothingYetTheWaitStillClosesTheSequencer) {
    makeApp();
    app->state.musicOn = false;
    sound::playTheme(app->sound, "opening.mid");
    EXPECT_TRUE(test.sequencer->commands.empty());
    sound::waitForThemeEnd(app->sound);
    EXPECT_EQ(test.sequencer->commands,
              (std::vector<std::string>{"status sq position", "close sq"}));
}
