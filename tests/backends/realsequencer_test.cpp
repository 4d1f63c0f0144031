// The theme sequencer on FluidSynth's file player: its commands, and the shipped theme sounding.
#include "support/midifiles.h"
#include "support/testplatform.h"

#include "platform/realbackends.h"
#include "platform/synthengine.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <mutex>
#include <thread>

namespace {

using namespace std::chrono_literals;
using testing_support::Bytes;
using testing_support::oneTrackFile;
using testing_support::RecordingMidiOut;
using Event = RecordingMidiOut::Event;

const std::string shippedTheme = KLAVORIN_SOURCE_DIR "/resources/data/opening.mid";

std::string openCommand(const std::string& path) {
    return "open \"" + path + "\" type sequencer alias sq ";
}

int positionOf(platform::Sequencer& sequencer) {
    std::string reply(128, ' ');
    sequencer.sendCommand("status sq position", &reply);
    return std::atoi(reply.c_str());
}

// Polls until the position reads 0, for at most `limit`.
bool waitUntilStopped(platform::Sequencer& sequencer, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (positionOf(sequencer) == 0)
            return true;
        std::this_thread::sleep_for(10ms);
    }
    return false;
}

class SequencerTest : public testing::Test {
  protected:
    std::string write(const char* name, const Bytes& bytes) {
        const std::string path = dir.filePath(name).toStdString();
        EXPECT_TRUE(testing_support::writeBytes(path, bytes));
        return path;
    }
    QTemporaryDir dir;
    RecordingMidiOut output;
    std::unique_ptr<platform::Sequencer> sequencer = platform::makeThemeSequencer(output);
};

TEST_F(SequencerTest, FilesThatCannotPlayFailTheOpenAndLeaveNothingOpen) {
    Bytes theme = testing_support::readBytes(shippedTheme);
    ASSERT_FALSE(theme.empty());
    Bytes wrongLength = theme;
    wrongLength[21] = 0x7F; // the first track's length, far beyond the file
    Bytes manyEvents;
    for (int i = 0; i < 1000000; ++i)
        manyEvents.insert(manyEvents.end(), {0x00, 0x90, 0x3C, 0x64});
    struct Row {
        const char* name;
        std::string path;
        int code;
    };
    const Row rows[] = {
        {"absent", dir.filePath("absent.mid").toStdString(), platform::sequencerErrFileNotFound},
        {"folder", dir.path().toStdString(), platform::sequencerErrInvalidFile},
        {"empty", write("empty.mid", {}), platform::sequencerErrInvalidFile},
        {"text", write("text.mid", Bytes(100, 'x')), platform::sequencerErrInvalidFile},
        {"truncated", write("cut.mid", Bytes(theme.begin(), theme.begin() + 300)),
         platform::sequencerErrInvalidFile},
        {"wrong chunk length", write("length.mid", wrongLength), platform::sequencerErrInvalidFile},
        {"zero tempo", write("tempo.mid", oneTrackFile({0x00, 0xFF, 0x51, 0x03, 0, 0, 0})),
         platform::sequencerErrInvalidFile},
        {"a million events", write("many.mid", oneTrackFile(manyEvents)),
         platform::sequencerErrInvalidFile},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(sequencer->sendCommand(openCommand(row.path), nullptr), row.code) << row.name;
        EXPECT_EQ(positionOf(*sequencer), 0) << row.name;
        EXPECT_EQ(sequencer->sendCommand("play sq from 0", nullptr), platform::sequencerErrNotOpen)
            << row.name;
        EXPECT_EQ(sequencer->sendCommand("close sq", nullptr), platform::sequencerErrNotOpen)
            << row.name;
    }
    EXPECT_TRUE(output.events.empty()) << "no device is opened for a file that cannot play";
}

TEST_F(SequencerTest, NoDeviceToPlayOnFailsTheOpen) {
    output.devices.clear();
    EXPECT_EQ(sequencer->sendCommand(openCommand(shippedTheme), nullptr),
              platform::sequencerErrNoMidiDevice);
    EXPECT_EQ(positionOf(*sequencer), 0);
}

TEST_F(SequencerTest, CommandsNeedTheirAliasAndKeywords) {
    ASSERT_EQ(sequencer->sendCommand(openCommand(shippedTheme), nullptr), 0);
    EXPECT_EQ(sequencer->sendCommand(openCommand(shippedTheme), nullptr),
              platform::sequencerErrDuplicateAlias);
    EXPECT_EQ(sequencer->sendCommand("play other from 0", nullptr), platform::sequencerErrNotOpen);
    EXPECT_EQ(sequencer->sendCommand("play sq from 12", nullptr),
              platform::sequencerErrUnrecognisedKeyword);
    EXPECT_EQ(sequencer->sendCommand("rewind sq", nullptr),
              platform::sequencerErrUnrecognisedCommand);
    EXPECT_EQ(sequencer->sendCommand("", nullptr), platform::sequencerErrUnrecognisedCommand);
    EXPECT_EQ(positionOf(*sequencer), 0) << "opened, not yet playing";
    EXPECT_EQ(sequencer->sendCommand("close sq", nullptr), 0);
    EXPECT_EQ(sequencer->sendCommand(openCommand(shippedTheme), nullptr), 0) << "open again";
}

TEST_F(SequencerTest, PlaysChannelEventsOnTheMapperThenSilencesAndClosesIt) {
    // A tempo change, a note of 50 ms and a pitch bend; ends after 100 ms.
    const std::string path =
        write("short.mid",
              oneTrackFile({0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x00, 0xC1, 0x05, 0x00,
                            0x91, 0x3C, 0x64, 0x30, 0x81, 0x3C, 0x40, 0x30, 0xE1, 0x00, 0x50}));
    ASSERT_EQ(sequencer->sendCommand(openCommand(path), nullptr), 0);
    ASSERT_EQ(sequencer->sendCommand("play sq from 0", nullptr), 0);
    EXPECT_GE(positionOf(*sequencer), 1) << "a position at once after the start";
    EXPECT_TRUE(waitUntilStopped(*sequencer, 5s));
    EXPECT_EQ(sequencer->sendCommand("close sq", nullptr), 0);

    ASSERT_GE(output.events.size(), 3u);
    EXPECT_EQ(output.events.front().kind, Event::Open);
    EXPECT_EQ(static_cast<int>(output.events.front().packed), platform::midiMapperId);
    const platform::MidiOutHandle handle = output.events.front().handle;
    EXPECT_EQ(output.messages(),
              (std::vector<std::uint32_t>{0x05C1, 0x643C91, 0x403C81, 0x5000E1}));
    const Event& reset = output.events[output.events.size() - 2];
    EXPECT_EQ(reset.kind, Event::Reset);
    EXPECT_EQ(reset.handle, handle);
    EXPECT_EQ(output.events.back().kind, Event::Close);
    EXPECT_EQ(output.events.back().handle, handle);
}

// The built-in synthesiser without audio driver, rendered by the test as time goes on.
class OfflineSynthOut final : public platform::MidiOut {
  public:
    explicit OfflineSynthOut(std::unique_ptr<platform::SynthEngine> engine)
        : engine_(std::move(engine)) {}
    int deviceCount() override { return 1; }
    std::string deviceName(int) override { return platform::synthDeviceName; }
    int open(int, platform::MidiOutHandle* handle) override {
        *handle = 1;
        return platform::midiOk;
    }
    int shortMessage(platform::MidiOutHandle, std::uint32_t packed) override {
        std::lock_guard lock(mutex_);
        engine_->send(packed);
        return platform::midiOk;
    }
    int reset(platform::MidiOutHandle) override {
        std::lock_guard lock(mutex_);
        engine_->allNotesOff();
        return platform::midiOk;
    }
    int close(platform::MidiOutHandle) override { return platform::midiOk; }
    // Peak level in dBFS of the next `frames` of output.
    double renderPeakDb(int frames) {
        std::vector<float> left(static_cast<std::size_t>(frames)), right(left.size());
        std::lock_guard lock(mutex_);
        engine_->render(left.data(), right.data(), frames);
        float peak = 1e-12f;
        for (std::size_t i = 0; i < left.size(); ++i)
            peak = std::max({peak, std::fabs(left[i]), std::fabs(right[i])});
        return 20.0 * std::log10(peak);
    }

  private:
    std::mutex mutex_;
    std::unique_ptr<platform::SynthEngine> engine_;
};

TEST(SequencerSound, ShippedThemeSoundsWithinASecondAndItsPositionRisesToTheCutOff) {
    auto engine = platform::SynthEngine::create(platform::SynthEngine::findSoundFont());
    if (!engine)
        GTEST_SKIP() << "no General MIDI SoundFont on this machine";
    OfflineSynthOut output(std::move(engine));
    auto sequencer = platform::makeThemeSequencer(output);
    ASSERT_EQ(sequencer->sendCommand(openCommand(shippedTheme), nullptr), 0);
    ASSERT_EQ(sequencer->sendCommand("play sq from 0", nullptr), 0);

    // Render each tenth of a second once it has passed, so the notes land where they were sent.
    constexpr int framesPerTenth = 4800;
    const auto start = std::chrono::steady_clock::now();
    int tenths = 0;
    int firstSound = -1;
    std::vector<int> positions;
    while (tenths < 120) {
        std::this_thread::sleep_until(start + 100ms * (tenths + 1));
        if (output.renderPeakDb(framesPerTenth) > -60.0 && firstSound < 0)
            firstSound = tenths;
        ++tenths;
        if (tenths % 5 == 0) {
            positions.push_back(positionOf(*sequencer));
            if (positions.back() >= 78 || positions.back() <= 0)
                break;
        }
    }
    sequencer->sendCommand("close sq", nullptr);

    EXPECT_GE(firstSound, 0) << "the theme never sounded";
    EXPECT_LT(firstSound, 10) << "tenths of a second before the first sound";
    ASSERT_FALSE(positions.empty());
    EXPECT_GE(positions.back(), 78) << "the theme stopped before the cut-off";
    EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));
    EXPECT_GT(positions.front(), 0);
}

} // namespace
