// The real MIDI output over the JACK dummy server: bytes and sound arrive at a client of our own.
#include "platform/realbackends.h"
#include "platform/synthengine.h"

#include "support/jackkeyboard.h"

#include <jack/jack.h>
#include <jack/midiport.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

using namespace platform;
using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;

// A JACK client that collects the MIDI reaching its input and the level reaching its audio inputs.
class JackSink {
  public:
    explicit JackSink(const char* clientName)
        : client_(testing_support::openJackClient(clientName)) {
        if (!client_)
            return;
        midiIn_ =
            jack_port_register(client_, "midi_in", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
        // Stands for Klavorin's own MIDI input, which must never be offered as an output.
        jack_port_register(client_, "Klavorin Input", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
        for (const char* name : {"audio_l", "audio_r"})
            audioIn_.push_back(
                jack_port_register(client_, name, JACK_DEFAULT_AUDIO_TYPE, JackPortIsInput, 0));
        jack_set_process_callback(client_, &JackSink::process, this);
        jack_on_shutdown(client_, &JackSink::serverGone, this);
        if (jack_activate(client_) != 0)
            close();
    }
    ~JackSink() { close(); }

    void close() {
        if (client_)
            jack_client_close(client_);
        client_ = nullptr;
    }
    bool isOpen() const { return client_ != nullptr; }
    std::string midiPortName() const { return jack_port_name(midiIn_); }

    // Connects every audio output of the clients matching the pattern to our inputs.
    int connectAudioFrom(const char* pattern) {
        const char** ports =
            jack_get_ports(client_, pattern, JACK_DEFAULT_AUDIO_TYPE, JackPortIsOutput);
        int connected = 0;
        for (int i = 0; ports && ports[i]; ++i)
            connected += jack_connect(client_, ports[i], jack_port_name(audioIn_[i % 2])) == 0;
        jack_free(ports);
        return connected;
    }

    // Messages received so far once at least `count` arrived, or whatever came by the timeout.
    std::vector<Bytes> waitForMessages(std::size_t count, std::chrono::milliseconds timeout = 2s) {
        std::unique_lock lock(mutex_);
        arrived_.wait_for(lock, timeout, [&] { return messages_.size() >= count; });
        return messages_;
    }
    void clearMessages() {
        std::lock_guard lock(mutex_);
        messages_.clear();
    }

    // True when the recent audio level (the last few periods, in dBFS) satisfies the test in time.
    template <typename Test> bool waitForLevel(Test test, std::chrono::milliseconds timeout) {
        std::unique_lock lock(mutex_);
        return arrived_.wait_for(lock, timeout, [&] {
            if (recentPeaks_.size() < recentPeriods)
                return false;
            const float peak = *std::max_element(recentPeaks_.begin(), recentPeaks_.end());
            return test(20.0 * std::log10(std::max(peak, 1e-12f)));
        });
    }

    bool waitForServerGone(std::chrono::milliseconds timeout) {
        std::unique_lock lock(mutex_);
        return arrived_.wait_for(lock, timeout, [&] { return serverGone_; });
    }

  private:
    static constexpr std::size_t recentPeriods = 16;

    static void serverGone(void* arg) {
        auto* self = static_cast<JackSink*>(arg);
        {
            std::lock_guard lock(self->mutex_);
            self->serverGone_ = true;
        }
        self->arrived_.notify_all();
    }

    static int process(jack_nframes_t frames, void* arg) {
        auto* self = static_cast<JackSink*>(arg);
        void* midi = jack_port_get_buffer(self->midiIn_, frames);
        float peak = 0;
        for (jack_port_t* port : self->audioIn_) {
            const auto* samples = static_cast<const float*>(jack_port_get_buffer(port, frames));
            for (jack_nframes_t i = 0; i < frames; ++i)
                peak = std::max(peak, std::fabs(samples[i]));
        }
        {
            std::lock_guard lock(self->mutex_);
            const jack_nframes_t count = jack_midi_get_event_count(midi);
            for (jack_nframes_t i = 0; i < count; ++i) {
                jack_midi_event_t event;
                if (jack_midi_event_get(&event, midi, i) == 0)
                    self->messages_.emplace_back(event.buffer, event.buffer + event.size);
            }
            self->recentPeaks_.push_back(peak);
            if (self->recentPeaks_.size() > recentPeriods)
                self->recentPeaks_.pop_front();
        }
        self->arrived_.notify_all();
        return 0;
    }

    jack_client_t* client_ = nullptr;
    jack_port_t* midiIn_ = nullptr;
    std::vector<jack_port_t*> audioIn_;
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<Bytes> messages_;
    std::deque<float> recentPeaks_;
    bool serverGone_ = false;
};

class JackMidiOutTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(sink.isOpen()) << "no JACK server named by JACK_DEFAULT_SERVER";
        deviceId = findDevice(sink.midiPortName());
        ASSERT_GE(deviceId, 0) << sink.midiPortName() << " is not among the outputs";
    }
    void TearDown() override {
        if (handle)
            out->close(handle);
    }

    int findDevice(const std::string& name) {
        const int count = out->deviceCount();
        for (int i = 0; i < count; ++i) {
            if (out->deviceName(i) == name)
                return i;
        }
        return -1;
    }
    void openSink() {
        ASSERT_EQ(out->open(deviceId, &handle), midiOk);
        ASSERT_NE(handle, 0);
    }

    JackSink sink{"klvtest"};
    std::unique_ptr<MidiOut> out = makeRealMidiOut();
    int deviceId = -1;
    MidiOutHandle handle = 0;
};

TEST_F(JackMidiOutTest, OffersOtherPortsButNotKlavorinsOwn) {
    const int count = out->deviceCount();
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(out->deviceName(i).find("Klavorin Input"), std::string::npos)
            << out->deviceName(i);
}

TEST_F(JackMidiOutTest, NoteOnArrivesAsItsThreeBytes) {
    openSink();
    EXPECT_EQ(out->shortMessage(handle, 0x00643C90), midiOk);
    const auto received = sink.waitForMessages(1);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0], (Bytes{0x90, 0x3C, 0x64}));
}

TEST_F(JackMidiOutTest, EachStatusSendsItsOwnLength) {
    const std::vector<std::pair<std::uint32_t, Bytes>> cases = {
        {0x00643C80, {0x80, 0x3C, 0x64}}, // note off
        {0x00000AC0, {0xC0, 0x0A}},       // program change drops the unused byte
        {0x00007FD3, {0xD3, 0x7F}},       // channel pressure
        {0x007F07B0, {0xB0, 0x07, 0x7F}}, // controller
        {0x004000E0, {0xE0, 0x00, 0x40}}, // pitch bend
        {0xAB643C90, {0x90, 0x3C, 0x64}}, // the top byte is not part of the message
        {0x000000F8, {0xF8}},             // clock
    };
    openSink();
    for (const auto& [packed, bytes] : cases)
        EXPECT_EQ(out->shortMessage(handle, packed), midiOk) << std::hex << packed;
    const auto received = sink.waitForMessages(cases.size());
    ASSERT_EQ(received.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(received[i], cases[i].second) << std::hex << cases[i].first;
}

TEST_F(JackMidiOutTest, MalformedMessagesAreRefusedAndSendNothing) {
    openSink();
    for (std::uint32_t packed : {0x00643C40u, 0x000000F0u, 0x00E43C90u, 0x00BC8090u})
        EXPECT_EQ(out->shortMessage(handle, packed), midiErrInvalidParam) << std::hex << packed;
    ASSERT_EQ(out->shortMessage(handle, 0x00643C90), midiOk);
    const auto received = sink.waitForMessages(1);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0], (Bytes{0x90, 0x3C, 0x64}));
}

TEST_F(JackMidiOutTest, ResetLiftsThePedalAndEndsNotesOnEveryChannel) {
    openSink();
    ASSERT_EQ(out->reset(handle), midiOk);
    std::vector<Bytes> expected;
    for (std::uint8_t channel = 0; channel < 16; ++channel) {
        expected.push_back({static_cast<std::uint8_t>(0xB0 | channel), 64, 0});
        expected.push_back({static_cast<std::uint8_t>(0xB0 | channel), 123, 0});
    }
    EXPECT_EQ(sink.waitForMessages(expected.size()), expected);
}

// The program resets the output and sends its program change the moment it is open.
TEST_F(JackMidiOutTest, FirstMessageAfterEachOpenArrives) {
    for (std::uint8_t round = 0; round < 20; ++round) {
        openSink();
        ASSERT_EQ(out->shortMessage(handle, 0x00C0u | (std::uint32_t{round} << 8)), midiOk);
        const auto received = sink.waitForMessages(1);
        ASSERT_EQ(received.size(), 1u) << "lost after open " << int(round);
        EXPECT_EQ(received[0], (Bytes{0xC0, round}));
        ASSERT_EQ(out->close(handle), midiOk);
        handle = 0;
        sink.clearMessages();
    }
}

// The theme's player sends from its own thread while the interface thread uses the output.
TEST_F(JackMidiOutTest, ThreadsSharingTheOutputLoseNothingAndKeepTheirOrder) {
    openSink();
    constexpr int perThread = 400;
    const auto play = [&](std::uint32_t channel) {
        for (std::uint32_t i = 0; i < perThread; ++i)
            EXPECT_EQ(out->shortMessage(handle, 0x00640090u | channel | ((i % 128) << 8)), midiOk);
    };
    std::thread player(play, 1);
    std::thread other(play, 2);
    for (int i = 0; i < 10; ++i) {
        MidiOutHandle second = 0;
        EXPECT_GT(out->deviceCount(), 0);
        if (out->open(deviceId, &second) == midiOk) {
            EXPECT_EQ(out->close(second), midiOk);
        }
    }
    player.join();
    other.join();

    const auto received = sink.waitForMessages(2 * perThread, 10s);
    ASSERT_EQ(received.size(), std::size_t{2 * perThread});
    std::uint32_t next[3] = {0, 0, 0};
    for (const Bytes& m : received) {
        ASSERT_EQ(m.size(), 3u);
        const int channel = m[0] & 0x0F;
        ASSERT_TRUE(channel == 1 || channel == 2);
        EXPECT_EQ(m[1], next[channel]++ % 128) << "channel " << channel;
    }
}

TEST_F(JackMidiOutTest, ClosedHandleIsRefused) {
    openSink();
    ASSERT_EQ(out->close(handle), midiOk);
    EXPECT_EQ(out->shortMessage(handle, 0x00643C90), midiErrInvalidHandle);
    EXPECT_EQ(out->reset(handle), midiErrInvalidHandle);
    EXPECT_EQ(out->close(handle), midiErrInvalidHandle);
    handle = 0;
    EXPECT_TRUE(sink.waitForMessages(1, 100ms).empty());
}

TEST_F(JackMidiOutTest, PortGoneSinceListingFailsToOpen) {
    sink.close();
    EXPECT_NE(out->open(deviceId, &handle), midiOk);
    EXPECT_EQ(handle, 0);
    EXPECT_EQ(findDevice("klvtest:midi_in"), -1) << "a fresh count no longer lists it";
}

TEST_F(JackMidiOutTest, SynthesiserComesFirstAndSoundsThroughJack) {
    if (SynthEngine::findSoundFont().empty())
        GTEST_SKIP() << "no General MIDI SoundFont on this machine";
    // With a JACK server running an audio driver always starts, so the synthesiser is a device.
    ASSERT_EQ(out->deviceName(0), synthDeviceName);
    EXPECT_GT(deviceId, 0);
    ASSERT_EQ(out->open(midiMapperId, &handle), midiOk);
    if (sink.connectAudioFrom("^Klavorin Synthesiser") == 0)
        GTEST_SKIP() << "the synthesiser plays through another audio driver";

    const auto above = [](double limit) { return [limit](double db) { return db > limit; }; };
    const auto below = [](double limit) { return [limit](double db) { return db < limit; }; };
    ASSERT_TRUE(sink.waitForLevel(below(-80.0), 2s)) << "silent before the note";
    ASSERT_EQ(out->shortMessage(handle, 0x00643C90), midiOk);
    EXPECT_TRUE(sink.waitForLevel(above(-60.0), 2s)) << "the note never became audible";
    ASSERT_EQ(out->reset(handle), midiOk);
    EXPECT_TRUE(sink.waitForLevel(below(-80.0), 3s)) << "the note kept sounding after the reset";
}

// A JACK server of this test alone, so that it can be stopped under the output's feet.
class PrivateJackServer {
  public:
    PrivateJackServer()
        : name_("klavorin-loss-" + std::to_string(getpid())),
          hadName_(std::getenv("JACK_DEFAULT_SERVER") != nullptr),
          oldName_(hadName_ ? std::getenv("JACK_DEFAULT_SERVER") : "") {
        setenv("JACK_DEFAULT_SERVER", name_.c_str(), 1);
    }
    ~PrivateJackServer() {
        run("stop");
        if (hadName_)
            setenv("JACK_DEFAULT_SERVER", oldName_.c_str(), 1);
        else
            unsetenv("JACK_DEFAULT_SERVER");
    }
    // jackd's own message reaches the test's output when it fails to start. A server started
    // so is stopped when this process ends, should it crash before the destructor runs.
    bool run(const char* command) {
        const auto script = std::filesystem::path(__FILE__).parent_path().parent_path() /
                            "support" / "jack-server.sh";
        return std::system(
                   (script.string() + " " + command + " " + name_ + " " + std::to_string(getpid()))
                       .c_str()) == 0;
    }

  private:
    std::string name_;
    bool hadName_;
    std::string oldName_;
};

int findName(MidiOut& out, const std::string& name) {
    const int count = out.deviceCount();
    for (int i = 0; i < count; ++i) {
        if (out.deviceName(i) == name)
            return i;
    }
    return -1;
}

TEST(JackServerLoss, OutputSurvivesTheServerGoingAway) {
    PrivateJackServer server;
    ASSERT_TRUE(server.run("start"));
    auto sink = std::make_unique<JackSink>("klvloss");
    ASSERT_TRUE(sink->isOpen());
    auto out = makeRealMidiOut();
    const int id = findName(*out, sink->midiPortName());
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
    for (int tries = 0; tries < 100 && findName(*out, "klvloss:midi_in") >= 0; ++tries)
        std::this_thread::sleep_for(20ms);
    EXPECT_EQ(findName(*out, "klvloss:midi_in"), -1);
    EXPECT_NE(out->reset(port), midiOk);
    EXPECT_EQ(out->close(port), midiOk);
    out.reset();
    (void)sink.release();
}

} // namespace
