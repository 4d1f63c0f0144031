// MIDI input into the lesson windows: what each message does, the hand-over from the backend's
// thread, the device and instance code of the open, and the failure messages.
#include "support/lessontestbase.h"

#include "lessons/frmnamenote.h"
#include "lessons/frmnotetutor.h"
#include "lessons/pianokeyboard.h"
#include "lessons/staffdisplay.h"

#include "sound/frmsetup.h"
#include "sound/midiinput.h"
#include "sound/midipacking.h"
#include "sound/soundsettings.h"

#include "platform/synthengine.h"
#include "shell/soundswitch.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QThread>

#include <set>

using lessons::FrmNoteTutor;
using namespace testing_support;

namespace {

constexpr std::uint32_t msg(int status, int data1, int data2) {
    return sound::packMessage(status, data1, data2);
}

const std::string openFailure = "Error Opening MIDI port for Reading. \n"
                                "Error Code:2 - Test error text. (2)\n"
                                "There may be a conflict with another application\n"
                                "Try closing that application and re-run Klavorin.\n"
                                "Setting to PC Speaker";
const std::string startFailure = "Error Opening MIDI port for Reading. Error Code:6\n"
                                 "There may be a conflict with another application\n"
                                 "Try closing that application and re-run Klavorin.\n"
                                 "Test error text. (6)";

class MidiInputTest : public LessonTest {
  protected:
    // The app started far enough for sound: device lists filled, output open.
    void startApp() {
        makeLessonApp(true);
        sound::loadSoundSettings(app->sound, app->frmSetup());
        openOutput();
    }

    // The Note Tutor in "Play Keyboard" mode, activated and so listening.
    FrmNoteTutor& tutor() {
        startApp();
        FrmNoteTutor& window = loadNoteTutor();
        window.Form_Activate();
        test.midiOut->clear();
        return window;
    }

    // Sends from the backend's thread, then lets the window events run.
    void play(const Messages& messages) {
        test.midiIn->sendFromThread(messages);
        settle();
    }
    static void settle() {
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
    }
};

} // namespace

TEST(MidiInputKeys, OnlyNotesOfTheKeyboardPressOrRelease) {
    using sound::KeyAction;
    using sound::KeyEvent;
    const std::vector<std::pair<std::uint32_t, KeyEvent>> cases = {
        {msg(0x90, 60, 64), {KeyAction::press, 24}},
        {msg(0x9F, 60, 1), {KeyAction::press, 24}}, // any channel
        {msg(0x90, 36, 64), {KeyAction::press, 0}},
        {msg(0x90, 88, 64), {KeyAction::press, 52}},
        {msg(0x90, 60, 0), {KeyAction::release, 24}},
        {msg(0x80, 60, 64), {KeyAction::release, 24}}, // release velocity
        {msg(0x8A, 60, 0), {KeyAction::release, 24}},
        {msg(0x90, 35, 64), {}},
        {msg(0x90, 89, 64), {}},
        {msg(0x80, 89, 64), {}},
        {msg(0xB0, 64, 127), {}}, // sustain pedal down
        {msg(0xA0, 60, 64), {}},  // polyphonic aftertouch
        {msg(0xD0, 60, 0), {}},   // channel pressure
        {msg(0xE0, 0, 64), {}},   // pitch bend
        {msg(0xC0, 60, 0), {}},   // program change
        {0xF8, {}},               // timing clock
        {0xFE, {}},               // active sensing
        {0, {}},
        {msg(0x3C, 64, 0), {}}, // a data byte where the status belongs
    };
    for (const auto& [packed, expected] : cases)
        EXPECT_EQ(sound::keyEventFor(packed), expected) << std::hex << packed;
}

TEST_F(MidiInputTest, EachMessagePressesReleasesOrDoesNothingInTheNoteTutor) {
    struct Case {
        const char* name;
        std::uint32_t packed;
        Messages midi;
        std::set<int> red;
    };
    // Each follows a press of Middle C (note 60, key 24) with Sticky Keys off.
    const std::vector<Case> cases = {
        {"note-on", msg(0x90, 64, 64), {on(64)}, {28}},
        {"note-on, channel 10", msg(0x99, 62, 1), {on(62)}, {26}},
        {"note-on, velocity 0", msg(0x90, 60, 0), {off(60)}, {}},
        {"note-off, release velocity", msg(0x80, 60, 64), {off(60)}, {}},
        {"note-off of another key", msg(0x80, 64, 0), {off(64)}, {24}},
        {"sustain pedal", msg(0xB0, 64, 127), {}, {24}},
        {"aftertouch", msg(0xA0, 60, 64), {}, {24}},
        {"pitch bend", msg(0xE0, 0, 64), {}, {24}},
        {"timing clock", 0xF8, {}, {24}},
        {"active sensing", 0xFE, {}, {24}},
        {"below the keyboard", msg(0x90, 35, 64), {}, {24}},
        {"above the keyboard", msg(0x90, 89, 64), {}, {24}},
        {"lowest key", msg(0x90, 36, 64), {on(36)}, {0}},
        {"highest key", msg(0x90, 88, 64), {on(88)}, {52}},
    };
    FrmNoteTutor& w = tutor();
    w.mnu_sticky_keys_Click();
    ASSERT_FALSE(w.stickyKeys());
    for (const Case& c : cases) {
        play({msg(0x90, 60, 100)});
        test.midiOut->clear();
        play({c.packed});
        EXPECT_EQ(sent(), c.midi) << c.name;
        EXPECT_EQ(redKeys(*w.Panel3D3), c.red) << c.name;
        play({msg(0x80, 64, 0), msg(0x80, 62, 0)}); // lets go of what the case pressed
    }
}

TEST_F(MidiInputTest, KeysHeldTogetherEndTheirOwnNotes) {
    FrmNoteTutor& w = tutor();
    play({msg(0x90, 60, 90), msg(0x90, 64, 90), msg(0x80, 60, 0)});
    EXPECT_EQ(sent(), (Messages{on(60), on(64), off(60)})) << "not the last note's note-off";
    EXPECT_EQ(redKeys(*w.Panel3D3), std::set<int>{28}) << "Sticky Keys on";

    w.mnu_sticky_keys_Click();
    play({msg(0x90, 67, 90), msg(0x90, 72, 90), msg(0x90, 67, 0)});
    EXPECT_EQ(redKeys(*w.Panel3D3), std::set<int>{36}) << "a later key stays red";
    play({msg(0x80, 72, 30)});
    EXPECT_TRUE(redKeys(*w.Panel3D3).empty());
    EXPECT_EQ(sent().back(), off(72));
}

// Presses the synthesiser plays as they arrive reach the window as played: it judges, writes
// and records them as ever, and sends neither their note-on nor their note-off again.
TEST_F(MidiInputTest, TheSynthesiserPlaysThePressesTheWindowWouldSoundAlike) {
    test.midiOut->devices = {platform::synthDeviceName};
    FrmNoteTutor& w = tutor();
    ASSERT_FALSE(test.midiIn->relays.empty()) << "set on activation";
    const platform::RelayedNotes rule = test.midiIn->relays.back();
    EXPECT_EQ(rule.keys, ~std::uint64_t{0}) << "in Play Keyboard every press sounds its key";
    EXPECT_EQ(rule.lowestNote, 36);
    EXPECT_EQ(rule.velocity, 100);
    EXPECT_FALSE(rule.once);

    const platform::MidiInKind played = platform::MidiInKind::played;
    test.midiIn->sendFromThread({msg(0x90, 64, 90)}, played);
    settle();
    EXPECT_TRUE(sent().empty()) << "the note-on sounds already";
    EXPECT_EQ(redKeys(*w.Panel3D3), std::set<int>{28});
    test.midiIn->sendFromThread({msg(0x80, 64, 0)}, played);
    settle();
    EXPECT_TRUE(sent().empty()) << "nor its note-off";
    w.PanelWhite_MouseUp(0, 0, 0, 0, 0);
    EXPECT_EQ(sent(), Messages{off(64)}) << "the window's own note-off knows the note";

    // Guess Note: a press may change what the next one sounds.
    w.KeyMode_Click(1);
    EXPECT_TRUE(test.midiIn->relays.back().once);
    w.help_button_MouseDown(0, 0, 0, 0);
    const int shown = w.quiz().shownNote();
    const std::uint64_t onlyShown = shown == 24 ? 0 : std::uint64_t{1} << shown;
    EXPECT_EQ(test.midiIn->relays.back().keys, onlyShown) << "once answered, only the note shown";
    const int other = shown == 10 ? 12 : 10;
    test.midiOut->clear();
    test.midiIn->sendFromThread({msg(0x90, 36 + other, 90)}, played);
    settle();
    EXPECT_EQ(sent(), Messages{off(36 + other)}) << "played under a rule that no longer held";

    shell::toggleMusic(*app, w.menus().item("mnu_music"));
    EXPECT_EQ(test.midiIn->relays.back().keys, 0u) << "music off";
}

// Keys handed on together are each judged and sounded in order, while the staff, the red key
// and the relayed keys show the run's end once, as keys handed on one by one leave them.
TEST_F(MidiInputTest, ARunOfKeysEndsAsTheSameKeysOneByOne) {
    test.midiOut->devices = {platform::synthDeviceName};
    FrmNoteTutor& w = tutor();
    w.mnu_sticky_keys_Click();
    const Messages run = {msg(0x90, 60, 90), msg(0x90, 64, 90), msg(0x80, 60, 0),
                          msg(0x90, 67, 90), msg(0x80, 67, 0),  msg(0x90, 62, 90)};
    struct Shown {
        Messages sent;
        std::set<int> red;
        int highlighted;
        QRect note, sign;
        QString name, noteName;
        bool operator==(const Shown&) const = default;
    };
    const auto shown = [&] {
        return Shown{sent(),
                     redKeys(*w.Panel3D3),
                     w.Panel3D3->highlightedKey(),
                     w.staff->Image1->geometry(),
                     w.staff->picsymbol->geometry(),
                     w.NoteLabel->text(),
                     w.staff->Image1->accessibleName()};
    };
    for (std::uint32_t m : run)
        play({m});
    const Shown oneByOne = shown();

    w.Panel3D3->releaseHighlightedKey();
    w.Form_Load();
    test.midiOut->clear();
    const std::size_t relays = test.midiIn->relays.size();
    play(run);
    EXPECT_EQ(shown(), oneByOne);
    EXPECT_EQ(oneByOne.sent, (Messages{on(60), on(64), off(60), on(67), off(67), on(62)}));
    EXPECT_EQ(oneByOne.red, std::set<int>{26});
    EXPECT_EQ(test.midiIn->relays.size(), relays + 1) << "set once, at the run's end";
}

TEST_F(MidiInputTest, NothingIsRelayedToAnOutputOtherThanTheSynthesiser) {
    test.midiOut->devices = {"Some MIDI port"};
    tutor();
    ASSERT_FALSE(test.midiIn->relays.empty());
    EXPECT_EQ(test.midiIn->relays.back().keys, 0u);
}

TEST_F(MidiInputTest, MessagesFromAnotherThreadArriveInOrderOnTheInterfaceThread) {
    tutor();
    std::vector<std::pair<sound::KeyAction, int>> seen;
    bool otherThread = false;
    auto record = [&](sound::KeyAction action) {
        return [&, action](int key, bool) {
            otherThread |= QThread::currentThread() != qApp->thread();
            seen.emplace_back(action, key);
        };
    };
    sound::openMidiInput(app->sound, {shell::noteTutorCode, record(sound::KeyAction::press),
                                      record(sound::KeyAction::release)});
    Messages burst;
    std::vector<std::pair<sound::KeyAction, int>> expected;
    for (int i = 0; i < 3000; ++i) {
        const int note = 36 + (i * 7) % 53;
        const bool press = i % 3 != 2;
        burst.push_back(msg(press ? 0x90 : 0x80, note, 64));
        expected.emplace_back(press ? sound::KeyAction::press : sound::KeyAction::release,
                              note - 36);
    }
    test.midiIn->sendFromThread(burst);
    for (int i = 0; i < 1000 && seen.size() < expected.size(); ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(seen, expected);
    EXPECT_FALSE(otherThread);
}

TEST_F(MidiInputTest, AKeyHandlerThatOpensTheInputAgainRunsToItsEnd) {
    startApp();
    std::vector<std::string> seen;
    const sound::MidiKeyTarget next{
        shell::nameNoteCode,
        [&](int key, bool) { seen.push_back("next " + std::to_string(key)); },
        {}};
    // Long enough to live on the heap, so that a handler freed while it runs shows.
    const std::string first = "the first window, activated before the other";
    sound::openMidiInput(app->sound, {shell::noteTutorCode,
                                      [&, first](int key, bool) {
                                          sound::openMidiInput(app->sound, next);
                                          seen.push_back(first + ' ' + std::to_string(key));
                                      },
                                      {}});
    play({msg(0x90, 60, 64)});
    play({msg(0x90, 62, 64)});
    EXPECT_EQ(seen, (std::vector<std::string>{first + " 24", "next 26"}));
}

TEST_F(MidiInputTest, EachLessonOpensTheChosenEntryWithItsOwnCode) {
    test.midiIn->devices = {"Keys A", "Keys B"};
    startApp();
    EXPECT_GE(test.midiIn->ownPortOffers, 1) << "offered once the lists are filled";
    struct Case {
        int entry;
        int window;
        int deviceId;
        int instance;
    };
    const std::vector<Case> cases = {
        {0, shell::noteTutorCode, platform::midiMapperId, 1},
        {2, shell::noteTutorCode, 1, 1},
        {1, shell::nameNoteCode, 0, 5},
        {0, shell::nameNoteCode, platform::midiMapperId, 5},
    };
    for (const Case& c : cases) {
        app->frmSetup().InList->setCurrentIndex(c.entry);
        auto* window = qobject_cast<shell::MenuWindow*>(app->lessonWindow(c.window));
        ASSERT_NE(window, nullptr);
        window->Form_Activate();
        ASSERT_FALSE(test.midiIn->opens.empty());
        EXPECT_EQ(test.midiIn->opens.back().deviceId, c.deviceId) << c.entry;
        EXPECT_EQ(test.midiIn->opens.back().instance, c.instance) << c.entry;
        EXPECT_TRUE(test.midiIn->isOpen());
    }
    sound::openMidiInput(app->sound, {shell::noteTutorCode, {}, {}});
    EXPECT_TRUE(test.midiIn->isOpen());
    sound::closeMidiInput(app->sound);
    EXPECT_FALSE(test.midiIn->isOpen());
    EXPECT_TRUE(test.messageBoxes->boxes.empty());
}

TEST_F(MidiInputTest, WithoutAUsableOutputNothingOpens) {
    test.midiOut->devices.clear();
    startApp();
    test.messageBoxes->boxes.clear();
    test.midiIn->openResult = platform::midiErrBadDeviceId;
    sound::openMidiInput(app->sound, {shell::noteTutorCode, {}, {}});
    EXPECT_TRUE(test.midiIn->opens.empty());
    EXPECT_TRUE(test.messageBoxes->boxes.empty());
}

TEST_F(MidiInputTest, FailuresAreReportedOnceUntilTheNextSave) {
    struct Case {
        int openResult, startResult;
        std::string text; // empty: none shown
    };
    const std::vector<Case> cases = {
        {platform::midiErrBadDeviceId, platform::midiOk, openFailure},
        {platform::midiErrNoDriver, platform::midiErrNoDriver, ""}, // already reported
        {platform::midiOk, platform::midiErrNoDriver, ""},
        {platform::midiErrAllocated, platform::midiOk, ""}, // 4 and 5 are never reported
        {platform::midiOk, platform::midiErrInvalidHandle, ""},
    };
    startApp();
    auto openWith = [&](int openResult, int startResult) {
        test.messageBoxes->boxes.clear();
        test.midiIn->openResult = openResult;
        test.midiIn->startResult = startResult;
        sound::openMidiInput(app->sound, {shell::noteTutorCode, {}, {}});
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        openWith(cases[i].openResult, cases[i].startResult);
        if (cases[i].text.empty()) {
            EXPECT_TRUE(test.messageBoxes->boxes.empty()) << i;
        } else {
            ASSERT_EQ(test.messageBoxes->boxes.size(), 1u) << i;
            EXPECT_EQ(test.messageBoxes->boxes[0].text, cases[i].text);
            EXPECT_EQ(test.messageBoxes->boxes[0].caption, "Klavorin Error Message");
        }
        if (i == 2)
            app->state.inputErrorShown = 0; // as a save does; 4 and 5 must stay silent
    }

    sound::saveSoundSettings(app->sound, app->frmSetup());
    openWith(platform::midiOk, platform::midiErrNoDriver);
    ASSERT_EQ(test.messageBoxes->boxes.size(), 1u);
    EXPECT_EQ(test.messageBoxes->boxes[0].text, startFailure);
    openWith(platform::midiErrBadDeviceId, platform::midiOk);
    EXPECT_TRUE(test.messageBoxes->boxes.empty());
}

TEST_F(MidiInputTest, AClosedInputOrAGoneWindowGetsNothing) {
    FrmNoteTutor& w = tutor();
    test.midiIn->sendFromThread({msg(0x90, 60, 64)}); // still queued when the window is left
    sound::closeMidiInput(app->sound);
    settle();
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(redKeys(*w.Panel3D3).empty());

    w.Form_Activate();
    app->unloadLessonWindow(shell::noteTutorCode);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(app->loadedLessonWindow(shell::noteTutorCode), nullptr);
    play({msg(0x90, 60, 64), msg(0x80, 60, 64)});
    EXPECT_TRUE(sent().empty());
}

// Activated again before a queued press was handed over (the platform's activation of a window
// shown and activated at once): the input stays open, and the press is still the window's.
TEST_F(MidiInputTest, AWindowActivatedAgainKeepsItsInputAndItsQueuedPress) {
    FrmNoteTutor& w = tutor();
    const std::size_t opens = test.midiIn->opens.size();
    test.midiIn->sendFromThread({msg(0x90, 60, 100)});
    w.Form_Activate();
    EXPECT_EQ(test.midiIn->opens.size(), opens);
    settle();
    EXPECT_EQ(sent(), Messages{on(60)});
    EXPECT_EQ(redKeys(*w.Panel3D3), std::set<int>{24});
}

TEST_F(MidiInputTest, NameThatNoteGetsTheKeysWhileItIsActive) {
    startApp();
    lessons::FrmNameNote* w = &loadNameNote(33);
    ASSERT_EQ(test.midiIn->opens.back().instance, shell::nameNoteCode);

    play({msg(0x90, 60, 64)});
    EXPECT_TRUE(w->lblStatus->text().startsWith("That is not the correct key"))
        << w->lblStatus->text().toStdString();
    EXPECT_EQ(sent(), Messages{on(60)});
    play({msg(0x90, 60, 0)});
    EXPECT_EQ(sent(), (Messages{on(60), off(60)}));
}

// A key still held when the window stops listening would sound on: its note ends at the close,
// once, and a key already let go is not let go again.
TEST_F(MidiInputTest, KeysHeldWhenTheInputClosesAreLetGo) {
    FrmNoteTutor& window = tutor();
    play({on(60), on(64), off(64)});
    test.midiOut->clear();
    sound::closeMidiInput(app->sound);
    EXPECT_EQ(sent(), (Messages{off(60)}));
    test.midiOut->clear();
    window.Form_Activate();
    sound::closeMidiInput(app->sound);
    EXPECT_EQ(sent(), Messages{});
}

TEST_F(MidiInputTest, TheCloseBoxStopsTheInputAndEndsTheNotesOfHeldKeys) {
    FrmNoteTutor& window = tutor();
    play({on(60)});
    test.midiOut->clear();
    window.close();
    EXPECT_FALSE(test.midiIn->isOpen());
    EXPECT_EQ(sent(), (Messages{off(60)}));
}
