#include "support/apptestbase.h"

#include "sound/midipacking.h"

#include "music/scaleplayer.h"

#include <QFile>
#include <QTimer>

using testing_support::AppTest;
using testing_support::RecordingMidiOut;
using Event = RecordingMidiOut::Event;

namespace {

class MidiOutputTest : public AppTest {
  protected:
    void openWithLog() {
        createFile("kvlog.txt");
        makeApp();
        app->state.logFile = app->log.openLogFile(programFile("kvlog.txt"));
        app->output.openMidiOutput();
    }
};

} // namespace

TEST(MidiPacking, StatusThenDataBytes) {
    EXPECT_EQ(sound::noteOnMessage(60), 0x00643C90u);
    EXPECT_EQ(sound::noteOnMessage(60), 60u * 256 + 0x640090);
    EXPECT_EQ(sound::noteOffMessage(95), 95u * 256 + 0x640080);
    EXPECT_EQ(sound::programChangeMessage(19), 19u * 256 + 0xC0);
}

TEST_F(MidiOutputTest, SuccessfulOpenLogsAndSelectsThePiano) {
    test.midiOut->devices = {"Synth", "Port A"};
    openWithLog();
    EXPECT_TRUE(app->state.midiOutOk);
    EXPECT_EQ(logLines(),
              QStringList({"Device Opened OK - midiOutOpen (opening port) returned: 0",
                           "Device Opened OK - GetMidiOutPut (number devices) returned: 2"}));
    const auto& e = test.midiOut->events;
    ASSERT_GE(e.size(), 4u);
    EXPECT_EQ(e[0].kind, Event::Close);
    EXPECT_EQ(e[1].kind, Event::Open);
    EXPECT_EQ(e[2].kind, Event::Reset);
    EXPECT_EQ(e[3].kind, Event::Message);
    EXPECT_EQ(e[3].packed, 0xC0u);
    EXPECT_NE(e[3].handle, 0);
    EXPECT_TRUE(test.messageBoxes->boxes.empty());
}

TEST_F(MidiOutputTest, FailedOpenShows1002AndTheErrorLines) {
    test.midiOut->openResult = platform::midiErrAllocated;
    bool setupEnabled = false;
    createFile("kvlog.txt");
    makeApp();
    app->output.enableSetupControls = [&] { setupEnabled = true; };
    app->state.logFile = app->log.openLogFile(programFile("kvlog.txt"));
    app->output.openMidiOutput();
    EXPECT_FALSE(app->state.midiOutOk);
    EXPECT_TRUE(setupEnabled);
    EXPECT_EQ(logLines(),
              QStringList({"Device Opened ERR - midiOutOpen (opening port) returned: 4",
                           "Device Opened ERR - GetMidiOutPut (number devices) returned: 1"}));
    ASSERT_EQ(test.messageBoxes->boxes.size(), 1u);
    EXPECT_EQ(test.messageBoxes->boxes[0].text.substr(0, 53),
              "Cannot open the MIDI port, some other application may");
}

TEST_F(MidiOutputTest, NoDeviceShows1014Once) {
    test.midiOut->devices.clear();
    openWithLog();
    EXPECT_FALSE(app->state.midiOutOk);
    EXPECT_EQ(logLines(), QStringList({"GetMidiOutput returned 0, no MIDI devices recognized"}));
    ASSERT_EQ(test.messageBoxes->boxes.size(), 1u);
    EXPECT_EQ(test.messageBoxes->boxes[0].text.substr(0, 17), "No MIDI devices f");
}

TEST_F(MidiOutputTest, NoteOnIsGatedButLastNoteAlwaysMoves) {
    makeApp();
    app->output.openMidiOutput();
    test.midiOut->clear();
    auto& out = app->output;
    app->state.musicOn = true;
    out.noteOn(60);
    out.noteOn(64); // the first note keeps sounding
    out.noteOff();
    app->state.musicOn = false;
    out.noteOn(67); // nothing sent, yet the next note-off silences 67
    out.noteOff();
    EXPECT_EQ(test.midiOut->messages(),
              (std::vector<std::uint32_t>{sound::noteOnMessage(60), sound::noteOnMessage(64),
                                          sound::noteOffMessage(64), sound::noteOffMessage(67)}));
    EXPECT_EQ(app->state.lastNote, 67);
}

TEST_F(MidiOutputTest, ResetAndSendResetsThenPacksAllThreeBytes) {
    makeApp();
    app->output.openMidiOutput();
    test.midiOut->clear();
    app->output.resetAndSend(0xC0, 19, 0);
    ASSERT_EQ(test.midiOut->events.size(), 2u);
    EXPECT_EQ(test.midiOut->events[0].kind, Event::Reset);
    EXPECT_EQ(test.midiOut->events[1].packed, 19u * 256 + 0xC0);
}

TEST_F(MidiOutputTest, MapperOpensTheFirstDevice) {
    test.midiOut->devices = {"Synth", "Port"};
    makeApp();
    app->state.midiOutDeviceId = platform::midiMapperId;
    app->output.openMidiOutput();
    EXPECT_TRUE(app->state.midiOutOk);
    EXPECT_EQ(static_cast<int>(test.midiOut->events[1].packed), -1);
}

TEST_F(MidiOutputTest, WaitSecondsAdvancesTheClockAndProcessesEvents) {
    makeApp();
    bool fired = false;
    QTimer::singleShot(0, [&] { fired = true; });
    const double before = test.clock->now;
    app->output.waitSeconds(1.8);
    EXPECT_TRUE(fired);
    EXPECT_GE(test.clock->now, before + 1.8);
}

TEST_F(MidiOutputTest, ScalesPlayThroughTheOutputAndItsSoundSwitch) {
    makeApp();
    app->output.openMidiOutput();
    test.midiOut->clear();
    app->state.musicOn = true;
    const double start = test.clock->now;
    music::playMajorScale(app->output, 60);
    const auto messages = test.midiOut->messages();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages[1], sound::noteOnMessage(60));
    EXPECT_EQ(messages[messages.size() - 2], sound::noteOnMessage(72));
    EXPECT_EQ(test.midiOut->resetCount(), 1);
    EXPECT_NEAR(test.clock->now - start, 1.8, 1e-9);

    test.midiOut->clear();
    app->state.musicOn = false;
    music::playMajorScale(app->output, 60);
    EXPECT_TRUE(test.midiOut->events.empty());
}
