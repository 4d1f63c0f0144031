// The real MIDI output over the JACK dummy server: bytes and sound arrive at a client of our own.
#include "platform/realbackends.h"
#include "platform/synthengine.h"

#include "jacksink.h"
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
using testing_support::JackSink;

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
    // The idle cycles after it leave the port's buffer alone: it must hold nothing again.
    EXPECT_EQ(sink.waitForMessages(2, 200ms).size(), 1u) << "sent more than once";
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
    const std::string gone = sink.midiPortName();
    sink.close();
    EXPECT_NE(out->open(deviceId, &handle), midiOk);
    EXPECT_EQ(handle, 0);
    EXPECT_EQ(findDevice(gone), -1) << "a fresh count no longer lists it";
}

TEST_F(JackMidiOutTest, SynthesiserComesFirstAndSoundsThroughJack) {
    if (SynthEngine::findSoundFont().empty())
        GTEST_SKIP() << "no General MIDI SoundFont on this machine";
    // With a JACK server running an audio driver always starts, so the synthesiser is a device.
    ASSERT_EQ(out->deviceName(0), synthDeviceName);
    EXPECT_GT(deviceId, 0);
    ASSERT_EQ(out->open(midiMapperId, &handle), midiOk);
    const std::string synthesiser = "^" + testing_support::ownClientName() + ":Synthesiser";
    if (sink.connectAudioFrom(synthesiser.c_str()) == 0)
        GTEST_SKIP() << "the synthesiser plays through another audio driver";

    using testing_support::above;
    using testing_support::below;
    ASSERT_TRUE(sink.waitForLevel(below(-80.0), 2s)) << "silent before the note";
    ASSERT_EQ(out->shortMessage(handle, 0x00643C90), midiOk);
    EXPECT_TRUE(sink.waitForLevel(above(-60.0), 2s)) << "the note never became audible";
    ASSERT_EQ(out->reset(handle), midiOk);
    EXPECT_TRUE(sink.waitForLevel(below(-80.0), 3s)) << "the note kept sounding after the reset";
}

} // namespace
