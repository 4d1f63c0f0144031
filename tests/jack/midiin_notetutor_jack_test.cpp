// MIDI input for real over the JACK dummy server: a note from another program plays the Note
// Tutor and leaves on the output chosen in the Setup window; the input backend's own rules.
#include "support/apptestbase.h"
#include "support/jackkeyboard.h"

#include "jacksink.h"

#include "lessons/frmnotetutor.h"

#include "music/notetable.h"
#include "music/stafftable.h"
#include "platform/realbackends.h"
#include "platform/synthengine.h"
#include "sound/frmsetup.h"
#include "sound/soundsettings.h"

#include "lessons/pianokeyboard.h"

#include <QComboBox>
#include <QEventLoop>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <mutex>

namespace {

using namespace std::chrono_literals;
using testing_support::JackKeyboard;
using Bytes = JackKeyboard::Bytes;

const Bytes noteOn60{0x90, 0x3C, 0x64};

// Klavorin's own input port on the server, once offered.
std::string ownInputPort(jack_client_t* client) {
    const std::string name = testing_support::ownClientName() + ":Klavorin Input";
    return jack_port_by_name(client, name.c_str()) ? name : std::string();
}

int entryOf(const QComboBox* list, const std::string& text) {
    return list->findText(QString::fromStdString(text), Qt::MatchExactly);
}

class NoteTutorOverJack : public testing_support::AppTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(player.isOpen() && other.isOpen()) << "no JACK server";
        test.platform.midiOut = platform::makeRealMidiOut();
        test.platform.midiIn = platform::makeRealMidiIn();
        test.midiOut = nullptr;
        test.midiIn = nullptr;
        makeApp();
        music::buildNoteNames(app->state.noteTable, app->state.notation);
        music::buildStaffData(app->state.noteTable);
        sound::loadSoundSettings(app->sound, app->frmSetup());

        sound::FrmSetup& setup = app->frmSetup();
        const int out = entryOf(setup.OutList, player.receivePortName());
        ASSERT_GT(out, 0) << "the player's input is not among the outputs";
        setup.OutList->setCurrentIndex(out);
        app->state.midiOutDeviceId = out - 1;
        app->output.openMidiOutput();
        ASSERT_TRUE(app->state.midiOutOk);
        app->state.musicOn = true;
    }

    void TearDown() override {
        player.setOnReceive(nullptr);
        app.reset(); // its ports close while the clients of the test are still there
    }

    lessons::FrmNoteTutor& playKeyboard() {
        auto* tutor = qobject_cast<lessons::FrmNoteTutor*>(app->lessonWindow(shell::noteTutorCode));
        EXPECT_NE(tutor, nullptr);
        tutor->show();
        tutor->KeyMode_Click(0);
        EXPECT_TRUE(tutor->KeyMode[0]->isChecked());
        tutor->Form_Activate();
        return *tutor;
    }

    // Sends the note-on and waits, with the window events running, until it comes back.
    bool playAndHearBack() {
        QEventLoop loop;
        std::atomic<bool> heard = false;
        player.setOnReceive([&](const Bytes& message, JackKeyboard::Clock::time_point) {
            if (message == noteOn60 && !heard.exchange(true))
                QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        });
        QTest::qWait(100); // the connections take effect in the next cycles
        player.send(noteOn60);
        QTimer::singleShot(3000, &loop, &QEventLoop::quit);
        if (!heard)
            loop.exec();
        player.setOnReceive(nullptr);
        return heard;
    }

    JackKeyboard player{"klvplayer"};
    JackKeyboard other{"klvother"};
};

TEST_F(NoteTutorOverJack, NoteFromTheChosenInputComesBackOnTheChosenOutput) {
    const int in = entryOf(app->frmSetup().InList, player.sendPortName());
    ASSERT_GT(in, 0) << "the player's output is not among the inputs";
    app->frmSetup().InList->setCurrentIndex(in);
    playKeyboard();
    EXPECT_TRUE(playAndHearBack());
}

TEST_F(NoteTutorOverJack, NoteSentToKlavorinsOwnPortComesBack) {
    const std::string own = ownInputPort(player.client());
    ASSERT_FALSE(own.empty()) << "the own port is offered once the device lists are filled";
    ASSERT_TRUE(player.connectTo(own));
    // Another device chosen, so that only the own port carries the player's notes.
    app->frmSetup().InList->setCurrentIndex(entryOf(app->frmSetup().InList, other.sendPortName()));
    playKeyboard();
    EXPECT_TRUE(playAndHearBack());
}

// A burst of 100,000 messages into the own port, most of them controller moves, while the Note
// Tutor listens: nothing is reported, and the next note still comes back.
TEST_F(NoteTutorOverJack, ABurstOfAHundredThousandMessagesLeavesItPlaying) {
    const std::string own = ownInputPort(player.client());
    ASSERT_FALSE(own.empty());
    ASSERT_TRUE(player.connectTo(own));
    app->frmSetup().InList->setCurrentIndex(entryOf(app->frmSetup().InList, other.sendPortName()));
    playKeyboard();
    QTest::qWait(100);
    for (int i = 0; i < 100000; ++i) {
        const auto note = static_cast<std::uint8_t>(40 + i % 13); // never 60, heard back below
        if (i % 100 == 0)
            player.send({0x90, note, 0x50});
        else if (i % 100 == 50)
            player.send({0x80, note, 0x40});
        else
            player.send({0xB0, 0x01, static_cast<std::uint8_t>(i % 128)});
    }
    QTest::qWait(1000); // the burst goes out over the next cycles
    EXPECT_TRUE(test.messageBoxes->boxes.empty());
    EXPECT_TRUE(playAndHearBack());
}

TEST_F(NoteTutorOverJack, MapperListensToWhatIsPluggedInWhenTheWindowOpens) {
    app->frmSetup().InList->setCurrentIndex(0);
    playKeyboard();
    EXPECT_TRUE(playAndHearBack());
}

// The backend alone: delivery only between start and close, devices that go away.
class RealMidiInJack : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(keys.isOpen()) << "no JACK server"; }

    int deviceOf(const std::string& name) {
        const int count = in->deviceCount();
        for (int i = 0; i < count; ++i)
            if (in->deviceName(i) == name)
                return i;
        return -1;
    }
    platform::MidiInCallback collect() {
        return [this](platform::MidiInHandle, platform::MidiInKind, std::intptr_t instance,
                      std::uint32_t packed, double) {
            std::lock_guard lock(mutex);
            got.emplace_back(instance, packed);
            arrived.notify_all();
        };
    }
    // Whether `source` is connected to `port`, once a change has had time to take effect.
    bool wiredTo(const std::string& port, const std::string& source) {
        const jack_port_t* p = jack_port_by_name(keys.client(), port.c_str());
        QTest::qWait(50);
        return p && jack_port_connected_to(p, source.c_str());
    }
    bool waitFor(std::size_t count, std::chrono::milliseconds timeout = 2s) {
        std::unique_lock lock(mutex);
        return arrived.wait_for(lock, timeout, [&] { return got.size() >= count; });
    }

    JackKeyboard keys{"klvkeys"};
    std::unique_ptr<platform::MidiIn> in = platform::makeRealMidiIn();
    std::mutex mutex;
    std::condition_variable arrived;
    std::vector<std::pair<std::intptr_t, std::uint32_t>> got;
};

TEST_F(RealMidiInJack, DeliversBetweenStartAndCloseOnly) {
    const int id = deviceOf(keys.sendPortName());
    ASSERT_GE(id, 0);
    platform::MidiInHandle handle = 0;
    ASSERT_EQ(in->open(id, collect(), 5, &handle), platform::midiOk);
    ASSERT_NE(handle, 0);
    QTest::qWait(50);
    keys.send({0x90, 0x30, 0x40});
    EXPECT_FALSE(waitFor(1, 200ms)) << "not started yet";

    ASSERT_EQ(in->start(handle), platform::midiOk);
    keys.send({0x90, 0x3C, 0x64});
    keys.send({0xF8});                               // clock: left out at the source
    keys.send({0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7}); // system exclusive likewise
    keys.send({0x80, 0x3C, 0x40});
    ASSERT_TRUE(waitFor(2));
    QTest::qWait(50);
    {
        std::lock_guard lock(mutex);
        EXPECT_EQ(got, (decltype(got){{5, 0x643C90}, {5, 0x403C80}}));
    }

    ASSERT_EQ(in->close(handle), platform::midiOk);
    keys.send({0x90, 0x3E, 0x64});
    EXPECT_FALSE(waitFor(3, 200ms)) << "delivered after close";
    EXPECT_EQ(in->start(handle), platform::midiErrInvalidHandle);
    EXPECT_EQ(in->close(handle), platform::midiErrInvalidHandle);
}

TEST_F(RealMidiInJack, DeviceGoneBeforeOrWhileOpenFailsCleanly) {
    auto late = std::make_unique<JackKeyboard>("klvunplug");
    ASSERT_TRUE(late->isOpen());
    const int gone = deviceOf(late->sendPortName());
    const int staying = deviceOf(keys.sendPortName());
    ASSERT_GE(gone, 0);
    ASSERT_GE(staying, 0);
    platform::MidiInHandle handle = 0;
    ASSERT_EQ(in->open(gone, collect(), 1, &handle), platform::midiOk);
    ASSERT_EQ(in->start(handle), platform::midiOk);

    late.reset(); // unplugged while open
    QTest::qWait(50);
    EXPECT_EQ(in->close(handle), platform::midiOk);
    const int rc = in->open(gone, collect(), 1, &handle);
    EXPECT_NE(rc, platform::midiOk) << "a port that is gone cannot be opened";
    EXPECT_NE(rc, platform::midiErrAllocated) << "would never be reported";
    EXPECT_EQ(handle, 0);
    EXPECT_FALSE(in->errorText(rc).empty());
    EXPECT_EQ(in->open(99, collect(), 1, &handle), platform::midiErrBadDeviceId);
}

// The own port of `in`, once it offers it.
std::string offerOwnPort(platform::MidiIn& in, jack_client_t* client) {
    return in.openOwnPort() == platform::midiOk ? ownInputPort(client) : std::string();
}

// Wired just before each open, as a user may do it: listing the ports and reading their
// connections then raced the connection taking effect.
TEST_F(RealMidiInJack, MapperHearsAKeyboardWiredToTheOwnPortOnce) {
    const std::string own = offerOwnPort(*in, keys.client());
    ASSERT_FALSE(own.empty());
    for (std::uint32_t round = 0; round < 5; ++round) {
        ASSERT_TRUE(keys.connectTo(own));
        platform::MidiInHandle handle = 0;
        ASSERT_EQ(in->open(platform::midiMapperId, collect(), 3, &handle), platform::midiOk);
        ASSERT_EQ(in->start(handle), platform::midiOk);
        // What the keyboard sends before its connection takes effect reaches no one.
        for (int tries = 0; tries < 40 && !wiredTo(own, keys.sendPortName()); ++tries) {
        }

        const auto note = static_cast<std::uint8_t>(0x3C + round);
        keys.send({0x90, note, 0x64});
        ASSERT_TRUE(waitFor(1));
        EXPECT_FALSE(waitFor(2, 300ms)) << "heard through the own port and directly";
        {
            std::lock_guard lock(mutex);
            EXPECT_EQ(got, (decltype(got){{3, 0x640090u | (std::uint32_t{note} << 8)}}));
            got.clear();
        }
        EXPECT_EQ(in->close(handle), platform::midiOk);
        EXPECT_TRUE(wiredTo(own, keys.sendPortName())) << "the user's connection stays";
        ASSERT_EQ(jack_disconnect(keys.client(), keys.sendPortName().c_str(), own.c_str()), 0);
    }
}

TEST_F(RealMidiInJack, BurstArrivesWholeAndInOrder) {
    const int id = deviceOf(keys.sendPortName());
    ASSERT_GE(id, 0);
    platform::MidiInHandle handle = 0;
    ASSERT_EQ(in->open(id, collect(), 2, &handle), platform::midiOk);
    ASSERT_EQ(in->start(handle), platform::midiOk);
    QTest::qWait(50);
    constexpr std::uint32_t count = 2000;
    for (std::uint32_t i = 0; i < count; ++i)
        keys.send(
            {0x90, static_cast<std::uint8_t>(i % 128), static_cast<std::uint8_t>(1 + i / 128)});
    ASSERT_TRUE(waitFor(count, 10s));
    std::lock_guard lock(mutex);
    for (std::uint32_t i = 0; i < count; ++i)
        ASSERT_EQ(got[i].second, 0x90u | ((i % 128) << 8) | ((1 + i / 128) << 16)) << i;
}

TEST_F(RealMidiInJack, MapperStillHearsKeyboardsNotWiredToTheOwnPort) {
    JackKeyboard loose{"klvloose"};
    ASSERT_TRUE(loose.isOpen());
    const std::string own = offerOwnPort(*in, keys.client());
    ASSERT_FALSE(own.empty());
    ASSERT_TRUE(keys.connectTo(own));
    platform::MidiInHandle handle = 0;
    ASSERT_EQ(in->open(platform::midiMapperId, collect(), 4, &handle), platform::midiOk);
    ASSERT_EQ(in->start(handle), platform::midiOk);
    // What a keyboard sends before its connection takes effect reaches no one.
    for (int tries = 0; tries < 40 && !wiredTo(own, loose.sendPortName()); ++tries) {
    }

    loose.send({0x90, 0x3E, 0x64});
    ASSERT_TRUE(waitFor(1)) << "a keyboard not wired to the own port is listened to directly";
    keys.send({0x90, 0x3C, 0x64});
    ASSERT_TRUE(waitFor(2));
    EXPECT_FALSE(waitFor(3, 300ms));
    {
        std::lock_guard lock(mutex);
        EXPECT_EQ(got, (decltype(got){{4, 0x643E90}, {4, 0x643C90}}));
    }
    EXPECT_EQ(in->close(handle), platform::midiOk);
    EXPECT_FALSE(wiredTo(own, loose.sendPortName())) << "the mapper's own connection goes";
    EXPECT_TRUE(wiredTo(own, keys.sendPortName()));
}

} // namespace

// On the built-in synthesiser a note into the own port sounds, and ends, while the user-interface
// thread is busy elsewhere (here: waiting for the level): the input starts it in its cycle.
// The window still sees the press, also when the platform's activation of the window comes
// in between, once the events run.
TEST_F(NoteTutorOverJack, TheSynthesiserPlaysANoteOfTheOwnPortWithoutTheWindow) {
    if (platform::SynthEngine::findSoundFont().empty())
        GTEST_SKIP() << "no General MIDI SoundFont on this machine";
    const std::string own = ownInputPort(player.client());
    ASSERT_FALSE(own.empty());
    ASSERT_TRUE(player.connectTo(own));
    sound::FrmSetup& setup = app->frmSetup();
    setup.InList->setCurrentIndex(entryOf(setup.InList, other.sendPortName()));
    const int synth = entryOf(setup.OutList, platform::synthDeviceName);
    ASSERT_GT(synth, 0);
    setup.OutList->setCurrentIndex(synth);
    app->state.midiOutDeviceId = synth - 1;
    app->output.openMidiOutput();
    lessons::FrmNoteTutor& tutor = playKeyboard();
    testing_support::JackSink sink("klvrelaysink");
    const std::string synthesiser = "^" + testing_support::ownClientName() + ":Synthesiser";
    if (sink.connectAudioFrom(synthesiser.c_str()) == 0)
        GTEST_SKIP() << "the synthesiser plays through another audio driver";
    using testing_support::above;
    using testing_support::below;
    ASSERT_TRUE(sink.waitForLevel(below(-80.0), 3s)) << "silent before the note";

    player.send({0x90, 72, 90});
    EXPECT_TRUE(sink.waitForLevel(above(-60.0), 2s)) << "the note never became audible";
    // The press reaches the window by a queued call, later on a busy machine.
    EXPECT_TRUE(QTest::qWaitFor([&] { return tutor.Panel3D3->highlightedKey() == 72 - 36; }, 5000))
        << "highlighted: " << tutor.Panel3D3->highlightedKey();
    player.send({0x80, 72, 0});
    EXPECT_TRUE(sink.waitForLevel(below(-80.0), 4s)) << "the note kept sounding";
}
