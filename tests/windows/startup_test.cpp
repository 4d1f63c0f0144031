#include "support/apptestbase.h"

#include "shell/frmsplash.h"
#include "shell/frmtitle.h"
#include "shell/shutdown.h"
#include "shell/startup.h"

#include "sound/midipacking.h"

#include "music/chords.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QWidget>

using testing_support::AppTest;
using Event = testing_support::RecordingMidiOut::Event;

namespace {

using StartUpTest = AppTest;

// What start-up had done when the splash received its first paint event.
class SplashFirstPaint final : public QObject {
  public:
    explicit SplashFirstPaint(shell::App& app) : app_(app) { qApp->installEventFilter(this); }
    ~SplashFirstPaint() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen && event->type() == QEvent::Paint && qobject_cast<shell::FrmSplash*>(watched)) {
            seen = true;
            setupLoaded = app_.setupLoaded();
            titleLoaded = app_.titleLoaded();
        }
        return false;
    }
    bool seen = false, setupLoaded = false, titleLoaded = true;

  private:
    shell::App& app_;
};

} // namespace

TEST_F(StartUpTest, NormalStartShowsTheMainWindowWithSoundOn) {
    createFile("kvlog.txt", "old run\r\n");
    makeApp();
    ASSERT_TRUE(shell::startUp(*app));
    EXPECT_EQ(app->applicationTitle, "Klavorin for Windows Version 3.02");
    EXPECT_TRUE(app->frmTitle().isVisible());
    EXPECT_FALSE(app->splashLoaded());
    EXPECT_TRUE(app->state.musicOn);
    EXPECT_TRUE(app->state.midiOutOk);
    EXPECT_EQ(app->state.notation, 1);
    EXPECT_EQ(app->state.noteTable[24].name, "C");
    EXPECT_EQ(app->state.noteTable[24].staffTop, 1151);
    EXPECT_FALSE(music::chordTones(app->state.chordTables, 0, 0, 0).empty());
    ASSERT_NE(app->loadedLessonWindow(shell::graphicsWindowCode), nullptr);
    EXPECT_FALSE(app->loadedLessonWindow(shell::graphicsWindowCode)->isVisible());
    EXPECT_TRUE(app->frmTitle().menus().item("mnu_standard")->isChecked());
    EXPECT_FALSE(app->frmTitle().menus().item("mnu_suzuki")->isChecked());
    EXPECT_TRUE(test.messageBoxes->boxes.empty());
    EXPECT_FALSE(QWidget().windowIcon().isNull()); // a message box's or the help window's
    // Program 0 after the open, then the stored instrument (the piano on a first run).
    EXPECT_EQ(test.midiOut->messages(), (std::vector<std::uint32_t>{0xC0u, 0xC0u}));

    const QStringList lines = logLines();
    ASSERT_EQ(lines.size(), 5);
    EXPECT_TRUE(lines[0].startsWith("Log file for Klavorin for Windows Version 3.02 created "))
        << lines[0].toStdString();
    EXPECT_GT(lines[0].size(),
              QString("Log file for Klavorin for Windows Version 3.02 created ").size());
    EXPECT_EQ(lines[1], "System Display set to SMALL fonts.");
    EXPECT_EQ(lines[2], "Attempting to play opening theme, return is: 0");
    EXPECT_EQ(lines[3], "Device Opened OK - midiOutOpen (opening port) returned: 0");
    EXPECT_EQ(lines[4], "Device Opened OK - GetMidiOutPut (number devices) returned: 1");
}

// The splash paints once the theme has started, before the hidden windows are built.
TEST_F(StartUpTest, SplashPaintsAfterTheThemeStartsAndBeforeTheHiddenWindows) {
    makeApp();
    SplashFirstPaint firstPaint(*app);
    bool themeOpenedBeforePaint = false;
    test.sequencer->onCommand = [&](const std::string& command) {
        if (command.rfind("open ", 0) == 0)
            themeOpenedBeforePaint = !firstPaint.seen;
    };
    ASSERT_TRUE(shell::startUp(*app));
    ASSERT_TRUE(firstPaint.seen);
    EXPECT_TRUE(themeOpenedBeforePaint);
    EXPECT_TRUE(firstPaint.setupLoaded);
    EXPECT_FALSE(firstPaint.titleLoaded);
    EXPECT_TRUE(app->frmTitle().isVisible());
}

TEST_F(StartUpTest, WithoutLogFileNothingIsCreated) {
    makeApp();
    ASSERT_TRUE(shell::startUp(*app));
    EXPECT_FALSE(QFile::exists(programFile("kvlog.txt")));
    EXPECT_EQ(app->state.logFile, -1);
}

TEST_F(StartUpTest, DisplayMeasurementUsesTheVerticalValueOnly) {
    struct Row {
        int x, y, largeFonts;
        const char* line;
    };
    const Row rows[] = {{96, 96, 0, "System Display set to SMALL fonts."},
                        {120, 96, 0, "System Display set to SMALL fonts."},
                        {96, 120, 1, "System Display set to LARGE fonts."},
                        {144, 144, 1, "System Display set to LARGE fonts."}};
    for (const Row& row : rows) {
        createFile("kvlog.txt");
        makeApp();
        app->state.logFile = app->log.openLogFile(programFile("kvlog.txt"));
        test.display->dpiX = row.x;
        test.display->dpiY = row.y;
        shell::measureDisplay(*app);
        EXPECT_EQ(app->state.largeFonts, row.largeFonts) << row.y;
        EXPECT_EQ(logLines(), QStringList({row.line})) << row.y;
    }
}

TEST_F(StartUpTest, SecondInstanceRestoresTheFirstAndEndsWithoutSplash) {
    test.instanceGuard->anotherRunning = true;
    makeApp();
    EXPECT_FALSE(shell::startUp(*app));
    EXPECT_EQ(test.instanceGuard->activated,
              std::vector<std::string>{"Klavorin for Windows Version 3.02"});
    EXPECT_TRUE(test.process->ended);
    EXPECT_EQ(test.process->exitCode, 0);
    EXPECT_FALSE(app->splashLoaded());
    EXPECT_FALSE(app->titleLoaded());
    EXPECT_TRUE(test.midiOut->events.empty());
}

TEST_F(StartUpTest, NoMidiDeviceShows1014AndStillShowsTheMainWindow) {
    test.midiOut->devices.clear();
    makeApp();
    ASSERT_TRUE(shell::startUp(*app));
    ASSERT_EQ(test.messageBoxes->boxes.size(), 1u);
    EXPECT_EQ(test.messageBoxes->boxes[0].text,
              "No MIDI devices found, please check that your sound card is setup for MIDI "
              "output.\nError Code:1014");
    EXPECT_TRUE(app->frmTitle().isVisible());
    EXPECT_FALSE(app->state.midiOutOk);
    app->frmTitle().mnu_music_Click(); // unchecks
    app->frmTitle().mnu_music_Click(); // checks again, yet there is no device
    EXPECT_FALSE(app->state.musicOn);
}

TEST_F(StartUpTest, ExitResetsSelectsPianoWaitsOneSecondThenCloses) {
    makeApp();
    ASSERT_TRUE(shell::startUp(*app));
    test.midiOut->clear();
    const double start = test.clock->now;
    // A copy started during the wait must run, not hand over to this one.
    std::vector<double> releases;
    test.instanceGuard->onRelease = [&] { releases.push_back(test.clock->now); };
    app->frmTitle().mnu_exit_Click();

    const auto& e = test.midiOut->events;
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].kind, Event::Reset);
    EXPECT_EQ(e[1].kind, Event::Message);
    EXPECT_EQ(e[1].packed, sound::programChangeMessage(0));
    EXPECT_EQ(e[2].kind, Event::Close);
    EXPECT_DOUBLE_EQ(e[1].time, start);
    EXPECT_GE(e[2].time - e[1].time, 1.0);
    EXPECT_EQ(test.sequencer->commands.back(), "close sq");
    EXPECT_FALSE(app->frmTitle().isVisible());
    EXPECT_TRUE(test.process->ended);
    EXPECT_EQ(test.process->exitCode, 0);
    EXPECT_TRUE(test.instanceGuard->released) << "the guard's socket would stay behind";
    ASSERT_FALSE(releases.empty());
    EXPECT_DOUBLE_EQ(releases.front(), start) << "released before the one-second wait";
}

TEST_F(StartUpTest, EndingAtOnceDoesAllOfExitButTheWait) {
    makeApp();
    ASSERT_TRUE(shell::startUp(*app));
    test.midiOut->clear();
    const double start = test.clock->now;
    shell::exitProgramAtOnce(*app);

    const auto& e = test.midiOut->events;
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].kind, Event::Reset);
    EXPECT_EQ(e[1].packed, sound::programChangeMessage(0));
    EXPECT_EQ(e[2].kind, Event::Close);
    EXPECT_DOUBLE_EQ(e[2].time, start);
    EXPECT_FALSE(app->frmTitle().isVisible());
    EXPECT_TRUE(test.instanceGuard->released);
    EXPECT_TRUE(test.process->ended);
    EXPECT_EQ(test.process->exitCode, 0);
}

// Asked during the splash, the window comes up once start-up is done, not over the splash.
TEST_F(StartUpTest, ARestoreAskedDuringTheSplashWaitsForTheEndOfStartUp) {
    makeApp();
    bool titleShownDuringSplash = false;
    test.sequencer->onCommand = [&](const std::string& command) {
        if (command != "status sq position" || !test.instanceGuard->onActivate)
            return;
        test.instanceGuard->onActivate();
        titleShownDuringSplash = titleShownDuringSplash || app->frmTitle().isVisible();
    };
    ASSERT_TRUE(shell::startUp(*app));
    EXPECT_FALSE(titleShownDuringSplash);
    EXPECT_TRUE(app->frmTitle().isVisible());
    EXPECT_FALSE(app->frmTitle().isMinimized());
}

TEST_F(StartUpTest, ClosingTheMainWindowExitsOnceEvenWhenAskedTwice) {
    makeApp();
    ASSERT_TRUE(shell::startUp(*app));
    test.midiOut->clear();
    app->frmTitle().close();
    app->frmTitle().mnu_exit_Click();
    EXPECT_TRUE(test.process->ended);
    EXPECT_EQ(test.midiOut->resetCount(), 1);
}

TEST_F(StartUpTest, AnotherInstanceRestoresTheMinimisedWindow) {
    makeApp();
    ASSERT_TRUE(shell::startUp(*app));
    ASSERT_TRUE(test.instanceGuard->onActivate);
    app->frmTitle().showMinimized();
    test.instanceGuard->onActivate();
    EXPECT_TRUE(app->frmTitle().isVisible());
    EXPECT_FALSE(app->frmTitle().isMinimized());
}
