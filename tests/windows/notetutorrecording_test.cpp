// Record, Play and the demo in the Note Tutor: the file, the menu items' states, playback
// through playAndShowNote, and stopping when the window is left, closed or the program exits.
#include "support/lessontestbase.h"

#include "lessons/frmnotetutor.h"

#include "shell/frmtitle.h"
#include "shell/shutdown.h"

#include "sound/demomelody.h"
#include "sound/soundsettings.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>

using lessons::FrmNoteTutor;
using namespace testing_support;

namespace {

std::uint32_t msg(int status, int data1, int data2) {
    return static_cast<std::uint32_t>(status | data1 << 8 | data2 << 16);
}

class NoteTutorRecordingTest : public LessonTest {
  protected:
    FrmNoteTutor& tutor() {
        makeLessonApp(true);
        sound::loadSoundSettings(app->sound, app->frmSetup());
        openOutput();
        FrmNoteTutor& w = loadNoteTutor();
        w.show();
        w.Form_Activate();
        test.midiOut->clear();
        return w;
    }

    QString recordingFile() const { return QDir(app->writableFolder).filePath("TEST.DAT"); }
    QByteArray recorded() const {
        QFile file(recordingFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    void writeRecording(const QByteArray& bytes) const {
        QFile file(recordingFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QAction* item(FrmNoteTutor& w, const char* name) { return w.menus().item(name); }
    // Enabled states of mnu_record and mnu_play.
    std::pair<bool, bool> items(FrmNoteTutor& w) {
        return {item(w, "mnu_record")->isEnabled(), item(w, "mnu_play")->isEnabled()};
    }

    // The notes started, in order.
    std::vector<int> notesOn() const {
        std::vector<int> notes;
        for (const std::uint32_t m : sent())
            if ((m & 0xF0) == 0x90)
                notes.push_back(static_cast<int>(m >> 8 & 0x7F));
        return notes;
    }
};

using Items = std::pair<bool, bool>;

// A folder with `room` bytes left for new files: a 64 KB tmpfs mounted on it where this process
// may mount one, otherwise a file-size limit on the process, which fails writes the same way.
class FullFolder {
  public:
    FullFolder(const QString& folder, qint64 room) : folder_(folder) {
        mounted_ =
            ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=64k") == 0;
        if (mounted_) {
            QFile filler(folder + "/filler");
            EXPECT_TRUE(filler.open(QIODevice::WriteOnly));
            EXPECT_EQ(filler.write(QByteArray(64 * 1024 - room, 'x')), 64 * 1024 - room);
            return;
        }
        ::getrlimit(RLIMIT_FSIZE, &limit_);
        rlimit small = limit_;
        small.rlim_cur = static_cast<rlim_t>(room);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN); // a write past the limit then fails
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullFolder() {
        if (mounted_) {
            ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
            return;
        }
        ::setrlimit(RLIMIT_FSIZE, &limit_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FullFolder(const FullFolder&) = delete;
    FullFolder& operator=(const FullFolder&) = delete;
    bool mounted() const { return mounted_; }

  private:
    QString folder_;
    bool mounted_ = false;
    rlimit limit_{};
    void (*oldHandler_)(int) = SIG_DFL;
};

} // namespace

TEST_F(NoteTutorRecordingTest, MiddleCThenDAreTwoLinesByteForByte) {
    FrmNoteTutor& w = tutor();
    writeRecording(" 70,999\r\n 71,999\r\n 72,999\r\n"); // emptied by Record
    w.mnu_record_Click();
    EXPECT_TRUE(w.recording());
    EXPECT_EQ(items(w), Items(false, true));
    EXPECT_EQ(recorded(), QByteArray());
    click(w, 24);
    EXPECT_EQ(recorded(), QByteArray(" 60,999\r\n")); // in the file before the next note
    click(w, 26);
    EXPECT_EQ(recorded(), QByteArray(" 60,999\r\n 62,999\r\n"));
    EXPECT_EQ(sent(), (Messages{on(60), off(60), on(62), off(62)}));
}

TEST_F(NoteTutorRecordingTest, OnlyPlayedKeysAreRecordedFromMouseAndMidiKeyboard) {
    FrmNoteTutor& w = tutor();
    w.mnu_record_Click();
    test.midiIn->sendFromThread({msg(0x90, 64, 80), msg(0x80, 64, 0)});
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(recorded(), QByteArray(" 64,999\r\n"));

    // In Guess Note a wrong key sounds but is not played; the right one is.
    test.random->values = {testing_support::higherDraw(33)};
    w.KeyMode_Click(1);
    w.New_Note_Button_MouseDown(0, 0, 0, 0);
    w.New_Note_Button_MouseUp(0, 0, 0, 0);
    click(w, 30);
    click(w, 33);
    w.help_button_MouseDown(0, 0, 0, 0);
    w.help_button_MouseUp(0, 0, 0, 0);
    EXPECT_EQ(recorded(), QByteArray(" 64,999\r\n 69,999\r\n"));
}

TEST_F(NoteTutorRecordingTest, PlayReadsTheRecordingBackThroughPlayAndShowNote) {
    FrmNoteTutor& w = tutor();
    w.mnu_record_Click();
    click(w, 24);
    click(w, 26);
    test.midiOut->clear();
    const double start = test.clock->now;
    w.mnu_play_Click();
    EXPECT_FALSE(w.recording());
    EXPECT_EQ(sent(), (Messages{on(60), off(60), on(62), off(62)}));
    EXPECT_NEAR(test.clock->now - start, 0.6, 1e-9);
    EXPECT_EQ(w.NoteLabel->text(), "D");
    EXPECT_EQ(redKeys(w), std::set<int>{26});
    EXPECT_EQ(items(w), Items(true, true));
    EXPECT_TRUE(test.messageBoxes->boxes.empty());
    // Playing does not record: the file is as it was.
    EXPECT_EQ(recorded(), QByteArray(" 60,999\r\n 62,999\r\n"));
}

TEST_F(NoteTutorRecordingTest, ItemsAreDisabledWhilePlayingAndTheDemoRuns) {
    FrmNoteTutor& w = tutor();
    writeRecording(" 60,999\r\n");
    std::vector<Items> during;
    later(w, [&] { during.push_back(items(w)); });
    w.mnu_play_Click();
    later(w, [&] { during.push_back(items(w)); });
    w.mnu_demo_Click();
    EXPECT_EQ(during, (std::vector<Items>{{false, false}, {false, false}}));
    EXPECT_EQ(items(w), Items(true, true));
}

TEST_F(NoteTutorRecordingTest, PlayRightAfterRecordFindsAnEmptyFile) {
    FrmNoteTutor& w = tutor();
    w.mnu_record_Click();
    w.mnu_play_Click();
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(test.messageBoxes->boxes.empty());
    EXPECT_EQ(items(w), Items(true, true));
}

TEST_F(NoteTutorRecordingTest, NoRecordingYetShows1007AndDisablesPlay) {
    FrmNoteTutor& w = tutor();
    w.mnu_play_Click();
    ASSERT_EQ(test.messageBoxes->boxes.size(), 1u);
    EXPECT_EQ(test.messageBoxes->boxes[0].text, "There is no previous recording to play.");
    EXPECT_EQ(items(w), Items(true, false));
    EXPECT_TRUE(sent().empty());
}

// A TEST.DAT that is no regular file: a folder, a link to a device that never ends, a FIFO
// nothing writes to. Play and Record return at once.
TEST_F(NoteTutorRecordingTest, OtherPlaybackErrorsShowTheErrorBox) {
    const struct {
        const char* what;
        std::function<bool(const QString&)> make;
    } cases[] = {
        {"folder", [](const QString& path) { return QDir().mkdir(path); }},
        {"device", [](const QString& path) { return QFile::link("/dev/zero", path); }},
        {"fifo",
         [](const QString& path) {
             return mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FrmNoteTutor& w = tutor();
        app->applicationTitle = "Klavorin for Windows";
        ASSERT_TRUE(c.make(recordingFile()));
        w.mnu_play_Click();
        ASSERT_EQ(test.messageBoxes->boxes.size(), 1u);
        EXPECT_EQ(test.messageBoxes->boxes[0].text,
                  "Error:75 occurred when attempting to open PLAY file...");
        EXPECT_EQ(test.messageBoxes->boxes[0].caption, "Klavorin for Windows");
        EXPECT_EQ(items(w), Items(true, true));
        EXPECT_TRUE(sent().empty());
        w.mnu_record_Click(); // refused, as other open errors, without a word
        EXPECT_FALSE(w.recording());
        EXPECT_EQ(test.messageBoxes->boxes.size(), 1u);
        const QString path = recordingFile();
        app.reset();
        QFile::remove(path);
        QDir().rmdir(path);
        test.messageBoxes->boxes.clear();
    }
}

TEST_F(NoteTutorRecordingTest, ARecordingPlaysAfterARestart) {
    FrmNoteTutor& w = tutor();
    w.mnu_record_Click();
    click(w, 24);
    click(w, 28);
    app.reset();

    FrmNoteTutor& again = tutor();
    again.mnu_play_Click();
    EXPECT_EQ(notesOn(), (std::vector<int>{60, 64}));
}

TEST_F(NoteTutorRecordingTest, ADamagedRecordingPlaysItsValidNotesSilently) {
    FrmNoteTutor& w = tutor();
    writeRecording(QByteArray(" 60,999\r\nxyz\r\n 35,999\r\n 96,999\r\n-60,999\r\n") +
                   QByteArray(1 << 20, '9') + "\r\n" + QByteArray("\0\x90\xff\r\n", 5) +
                   " 95,999\r\n 89,999\r\n 32768,999\r\n 88");
    w.mnu_play_Click();
    // 89 to 95 have no key on the keyboard: skipped like any damaged line.
    EXPECT_EQ(notesOn(), (std::vector<int>{60, 88}));
    EXPECT_TRUE(test.messageBoxes->boxes.empty());
    EXPECT_EQ(items(w), Items(true, true));
}

TEST_F(NoteTutorRecordingTest, TheDemoPlaysItsFiftyFourNotes) {
    FrmNoteTutor& w = tutor();
    w.mnu_demo_Click();
    const std::vector<int> notes = notesOn();
    ASSERT_EQ(notes.size(), 54u);
    EXPECT_EQ(std::vector<int>(notes.begin(), notes.begin() + 9),
              (std::vector<int>{76, 75, 76, 75, 76, 71, 74, 72, 69}));
    EXPECT_TRUE(std::equal(notes.begin(), notes.end(), sound::demoMelody.begin()));
    EXPECT_EQ(notes.back(), 76);
    EXPECT_EQ(sent().back(), off(76));
    EXPECT_EQ(items(w), Items(true, true));
}

TEST_F(NoteTutorRecordingTest, DeactivationClosesTheRecordingAndEnablesBothItems) {
    FrmNoteTutor& w = tutor();
    w.mnu_record_Click();
    click(w, 24);
    w.Form_Deactivate();
    EXPECT_FALSE(w.recording());
    EXPECT_EQ(items(w), Items(true, true));
    w.Form_Activate();
    click(w, 26);
    EXPECT_EQ(recorded(), QByteArray(" 60,999\r\n"));
}

// Hidden before the next window shows, the window gets no deactivation of its own.
TEST_F(NoteTutorRecordingTest, LeavingByTheViewMenuClosesTheRecording) {
    for (const bool toMainMenu : {true, false}) {
        SCOPED_TRACE(toMainMenu ? "main menu" : "Name That Note");
        FrmNoteTutor& w = tutor();
        w.show();
        w.mnu_record_Click();
        click(w, 24);
        toMainMenu ? w.menus().item("mnu_title")->trigger()
                   : w.menus().item("mnu_name_note")->trigger();
        EXPECT_FALSE(w.recording());
        EXPECT_EQ(items(w), Items(true, true));
        app.reset();
    }
}

// Leaving, closing or exiting while the demo plays: no further note starts and none is left
// sounding.
TEST_F(NoteTutorRecordingTest, LeavingClosingOrExitingStopsThePlayingAtOnce) {
    const struct {
        const char* how;
        std::function<void(FrmNoteTutor&, shell::App&)> leave;
    } cases[] = {
        {"main menu", [](FrmNoteTutor& w, shell::App&) { w.menus().item("mnu_title")->trigger(); }},
        {"Name That Note",
         [](FrmNoteTutor& w, shell::App&) { w.menus().item("mnu_name_note")->trigger(); }},
        {"close box", [](FrmNoteTutor& w, shell::App&) { w.close(); }},
        {"deactivation", [](FrmNoteTutor& w, shell::App&) { w.Form_Deactivate(); }},
        {"exit", [](FrmNoteTutor&, shell::App& a) { shell::exitProgram(a); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        FrmNoteTutor& w = tutor();
        QPointer<FrmNoteTutor> window(&w);
        // Inside the wait of the demo's second note.
        later(w, [&] { later(w, [&] { c.leave(w, *app); }); });
        w.mnu_demo_Click();
        EXPECT_EQ(notesOn(), (std::vector<int>{76, 75}));
        const Messages messages = sent();
        const auto lastOn = std::find(messages.rbegin(), messages.rend(), on(75));
        EXPECT_NE(std::find(messages.rbegin(), lastOn, off(75)), lastOn) << "note left on";
        EXPECT_GE(test.midiOut->resetCount(), 1);
        if (window) {
            EXPECT_EQ(items(w), Items(true, true));
        }
        app.reset();
        test.midiOut->clear();
    }
}

// A full disk: the first failed write stops the recording, the learner is told once, the log
// names it, and the file keeps every whole line written before, no torn one.
TEST_F(NoteTutorRecordingTest, AFullDiskStopsTheRecordingAtItsLastWholeLine) {
    FrmNoteTutor& w = tutor();
    createFile("kvlog.txt", {});
    ASSERT_NE(app->log.openLogFile(programFile("kvlog.txt")), -1);
    // TEST.DAT is a link to the recording on the small file system.
    QTemporaryDir small;
    ASSERT_TRUE(QFile::link(small.filePath("TEST.DAT"), recordingFile()));
    const FullFolder full(small.path(), 8192); // 910 lines and two bytes of the next
    SCOPED_TRACE(full.mounted() ? "tmpfs" : "file-size limit");

    w.mnu_record_Click();
    ASSERT_TRUE(w.recording());
    for (int i = 0; i < 1000; ++i)
        click(w, 24 + i % 29); // notes 60 to 88: nine bytes a line
    QCoreApplication::processEvents();
    EXPECT_FALSE(w.recording());
    EXPECT_EQ(items(w), Items(true, true));
    ASSERT_EQ(test.messageBoxes->boxes.size(), 1u);
    EXPECT_EQ(test.messageBoxes->boxes[0].text,
              "Error writing the recording file TEST.DAT, the disk may be full.\n"
              "Recording has stopped; the notes played before are kept.\nError Code:1008");

    const QByteArray bytes = recorded();
    ASSERT_GT(bytes.size(), 0);
    EXPECT_LT(bytes.size(), 1000 * 9);
    EXPECT_EQ(bytes.size() % 9, 0) << "a torn line";
    for (qsizetype at = 0; at + 9 <= bytes.size(); at += 9)
        ASSERT_EQ(bytes.mid(at, 9), sound::recordingLine(60 + (at / 9) % 29)) << at;

    const QStringList logged = logLines();
    ASSERT_EQ(logged.size(), 1);
    EXPECT_TRUE(
        logged[0].startsWith("Recording stopped - writing " + recordingFile() + " failed: "))
        << logged[0].toStdString();
    EXPECT_TRUE(logged[0].endsWith(" - Error Code:1008"));
}

// The guess-timer window is the Note Tutor's own: opening it lets the demo and a playback play
// on, while a recording still closes on the deactivation.
TEST_F(NoteTutorRecordingTest, OpeningTheGuessTimerLetsTheDemoAndPlaybackPlayOn) {
    const struct {
        const char* what;
        void (FrmNoteTutor::*start)();
        size_t notes;
    } cases[] = {
        {"demo", &FrmNoteTutor::mnu_demo_Click, 54},
        {"playback", &FrmNoteTutor::mnu_play_Click, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FrmNoteTutor& w = tutor();
        writeRecording(" 60,999\r\n 62,999\r\n 64,999\r\n");
        QApplication::setActiveWindow(&w);
        Items during{true, true};
        later(w, [&] {
            w.mnu_guess_Click();
            QApplication::setActiveWindow(app->loadedLessonWindow(shell::guessTimerCode));
            during = items(w);
        });
        (w.*c.start)();
        EXPECT_EQ(notesOn().size(), c.notes);
        EXPECT_EQ(during, Items(false, false));
        EXPECT_EQ(items(w), Items(true, true));
        app.reset();
        test.midiOut->clear();
    }
    FrmNoteTutor& w = tutor();
    QApplication::setActiveWindow(&w);
    w.mnu_record_Click();
    w.mnu_guess_Click();
    QApplication::setActiveWindow(app->loadedLessonWindow(shell::guessTimerCode));
    EXPECT_FALSE(w.recording());
    EXPECT_EQ(items(w), Items(true, true));
}
