// JACK faults under the real backends: the server killed while the program plays, ports that go
// away while open, and playing again once a server is back.
#include "jacksink.h"
#include "privatejackserver.h"

#include "support/apptestbase.h"
#include "support/jackkeyboard.h"

#include "lessons/frmkeyboard.h"
#include "music/notetable.h"
#include "platform/realbackends.h"
#include "platform/synthengine.h"
#include "shell/windowcodes.h"
#include "sound/frmsetup.h"
#include "sound/soundsettings.h"

#include <QComboBox>
#include <QListWidget>
#include <QTest>

#include <future>
#include <thread>

namespace {

using namespace platform;
using namespace std::chrono_literals;
using testing_support::above;
using testing_support::below;
using testing_support::JackKeyboard;
using testing_support::JackSink;
using testing_support::PrivateJackServer;

int findName(MidiOut& out, const std::string& name) {
    const int count = out.deviceCount();
    for (int i = 0; i < count; ++i) {
        if (out.deviceName(i) == name)
            return i;
    }
    return -1;
}

// The App on the real MIDI backends and a steady clock, over a server of this test alone.
class JackFaults : public testing_support::AppTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(server.run("start"));
        test.platform.midiOut = makeRealMidiOut();
        test.platform.midiIn = makeRealMidiIn();
        test.platform.clock = makeSteadyClock();
        test.midiOut = nullptr;
        test.midiIn = nullptr;
        test.clock = nullptr;
        makeApp();
        music::buildNoteNames(app->state.noteTable, app->state.notation);
    }

    // Fills the Setup window's lists, as start-up does, with the ports there now.
    void loadSettings() { sound::loadSoundSettings(app->sound, app->frmSetup()); }

    void TearDown() override {
        // Clients of a lost server must stay unclosed: see the output's loss test below.
        app.reset();
    }

    // Chooses the output called `name` in the Setup window and presses OK.
    bool chooseOutput(const std::string& name) {
        sound::FrmSetup& setup = app->frmSetup();
        const int entry = setup.OutList->findText(QString::fromStdString(name), Qt::MatchExactly);
        if (entry <= 0)
            return false;
        setup.OutList->setCurrentIndex(entry);
        setup.btnSetupOK_Click();
        return app->state.midiOutOk;
    }

    // Plays the scale of the key signature at `index` in Keyboard Basics, which returns when
    // the scale has ended.
    void playScale(int index) {
        auto* keyboard =
            qobject_cast<lessons::FrmKeyboard*>(app->lessonWindow(shell::keyboardCode));
        ASSERT_NE(keyboard, nullptr);
        keyboard->show();
        keyboard->lstKeySigName->setCurrentRow(index);
        keyboard->lstKeySigName_Click();
    }

    PrivateJackServer server;
};

TEST_F(JackFaults, ServerKilledWhileAScalePlaysOnTheSynthesiserThenBackAfterSetupOk) {
    if (SynthEngine::findSoundFont().empty())
        GTEST_SKIP() << "no General MIDI SoundFont on this machine";
    loadSettings();
    ASSERT_TRUE(chooseOutput(synthDeviceName));
    app->state.musicOn = true;
    const std::size_t boxesBefore = test.messageBoxes->boxes.size();

    auto killing = std::async(std::launch::async, [&] {
        std::this_thread::sleep_for(500ms);
        return server.run("kill");
    });
    playScale(2); // 1.6 s: killed on its third note
    ASSERT_TRUE(killing.get());
    playScale(3); // on no server at all
    app->output.noteOn(60);
    app->output.noteOff();
    EXPECT_EQ(test.messageBoxes->boxes.size(), boxesBefore) << "nothing to tell while playing";

    ASSERT_TRUE(server.run("start"));
    ASSERT_TRUE(chooseOutput(synthDeviceName)) << "the synthesiser is offered again";
    JackSink sink("klvlistener");
    ASSERT_TRUE(sink.isOpen());
    const std::string synthesiser = "^" + testing_support::ownClientName() + ":Synthesiser";
    ASSERT_EQ(sink.connectAudioFrom(synthesiser.c_str()), 2);
    ASSERT_TRUE(sink.waitForLevel(below(-80.0), 2s));
    app->output.noteOn(60);
    EXPECT_TRUE(sink.waitForLevel(above(-60.0), 2s)) << "silent after the server came back";
    app->output.allNotesOff();
}

TEST_F(JackFaults, ServerStoppedWhileALessonSendsToAPortThenBackAfterSetupOk) {
    auto port = std::make_unique<JackKeyboard>("klvfarport");
    ASSERT_TRUE(port->isOpen());
    loadSettings();
    ASSERT_TRUE(chooseOutput(port->receivePortName()));
    app->state.musicOn = true;

    auto stopping = std::async(std::launch::async, [&] {
        std::this_thread::sleep_for(300ms);
        return server.run("stop");
    });
    playScale(1);
    ASSERT_TRUE(stopping.get());
    (void)port.release(); // a client of a lost server is never closed
    playScale(4);

    ASSERT_TRUE(server.run("start"));
    JackKeyboard back("klvfarport");
    ASSERT_TRUE(back.isOpen());
    ASSERT_TRUE(chooseOutput(back.receivePortName()));
    QTest::qWait(100); // the connection takes effect in the next cycles
    back.clearReceived();
    app->output.noteOn(64);
    ASSERT_TRUE(back.waitForCount(1, 2s)) << "nothing arrives after the server came back";
    EXPECT_EQ(back.received().front(), (JackKeyboard::Bytes{0x90, 64, 100}));
}

// The program's own input port is there again on the new server, and a keyboard wired to it is
// heard.
TEST_F(JackFaults, OwnInputPortReturnsWithTheServer) {
    loadSettings();
    ASSERT_EQ(app->platform.midiIn->openOwnPort(), midiOk);
    ASSERT_TRUE(server.run("kill"));
    ASSERT_TRUE(server.run("start"));
    ASSERT_EQ(app->platform.midiIn->openOwnPort(), midiOk);
    JackKeyboard keys("klvreturning");
    ASSERT_TRUE(keys.isOpen());
    EXPECT_TRUE(keys.connectTo(testing_support::ownClientName() + ":Klavorin Input"));
}

// Ports of other programs that go away while open: the output keeps taking messages and the
// input its close, with nothing left behind.
TEST_F(JackFaults, PortsThatGoAwayWhileOpen) {
    auto far = std::make_unique<JackKeyboard>("klvvanishing");
    ASSERT_TRUE(far->isOpen());
    loadSettings();
    ASSERT_TRUE(chooseOutput(far->receivePortName()));
    app->state.musicOn = true;
    MidiIn& in = *app->platform.midiIn;
    const int inputs = in.deviceCount();
    int id = -1;
    for (int i = 0; i < inputs; ++i)
        if (in.deviceName(i) == far->sendPortName())
            id = i;
    ASSERT_GE(id, 0);
    MidiInHandle handle = 0;
    ASSERT_EQ(
        in.open(
            id, [](MidiInHandle, MidiInKind, std::intptr_t, std::uint32_t, double) {}, 0, &handle),
        midiOk);
    ASSERT_EQ(in.start(handle), midiOk);

    const std::string farPort = far->receivePortName();
    far.reset();
    QTest::qWait(50);
    playScale(5);
    EXPECT_EQ(in.close(handle), midiOk);
    EXPECT_EQ(findName(*app->platform.midiOut, farPort), -1);
    EXPECT_TRUE(test.messageBoxes->boxes.empty());
}

TEST(JackServerLoss, OutputSurvivesTheServerGoingAway) {
    PrivateJackServer server;
    ASSERT_TRUE(server.run("start"));
    auto sink = std::make_unique<JackSink>("klvloss");
    ASSERT_TRUE(sink->isOpen());
    auto out = makeRealMidiOut();
    const std::string lostPort = sink->midiPortName();
    const int id = findName(*out, lostPort);
    ASSERT_GE(id, 0);
    MidiOutHandle port = 0;
    ASSERT_EQ(out->open(id, &port), midiOk);

    ASSERT_TRUE(server.run("stop"));
    ASSERT_TRUE(sink->waitForServerGone(5s));
    // Another part of the program failing to reach the server: libjack then crashes closing any
    // client of the lost server, which is why none may ever be closed, the sink's included.
    EXPECT_EQ(jack_client_open("klvprobe", JackNoStartServer, nullptr), nullptr);

    // More messages than a JACK output buffer holds: waiting for room, this never returned.
    auto sending = std::async(std::launch::async, [&] {
        for (int i = 0; i < 5000; ++i)
            out->shortMessage(port, 0x00643C90);
    });
    if (sending.wait_for(10s) != std::future_status::ready) {
        ADD_FAILURE() << "sending to a port of a stopped JACK server hangs";
        std::_Exit(1);
    }
    EXPECT_NE(out->shortMessage(port, 0x00643C90), midiOk);

    // The output hears of the loss a moment after the sink; the lost port then leaves the list.
    for (int tries = 0; tries < 100 && findName(*out, lostPort) >= 0; ++tries)
        std::this_thread::sleep_for(20ms);
    EXPECT_EQ(findName(*out, lostPort), -1);
    EXPECT_NE(out->reset(port), midiOk);
    EXPECT_EQ(out->close(port), midiOk);
    out.reset();
    (void)sink.release();
}

} // namespace
