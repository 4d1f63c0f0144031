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
using testing_support::riffWrapped;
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

// A tempo change, a note of 50 ms and a pitch bend; ends after 100 ms.
const Bytes shortTrack{0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x00, 0xC1, 0x05, 0x00,
                       0x91, 0x3C, 0x64, 0x30, 0x81, 0x3C, 0x40, 0x30, 0xE1, 0x00, 0x50};
const std::vector<std::uint32_t> shortTrackMessages{0x05C1, 0x643C91, 0x403C81, 0x5000E1};

TEST_F(SequencerTest, PlaysChannelEventsOnTheMapperThenSilencesAndClosesIt) {
    // A bare file, the same wrapped as an RMID file, and one with a chunk of another kind
    // before its track: each plays the track's events.
    Bytes withForeignChunk = oneTrackFile(shortTrack);
    const Bytes foreign{'X', 'f', 'I', 'r', 0, 0, 0, 3, 1, 2, 3};
    withForeignChunk.insert(withForeignChunk.begin() + 14, foreign.begin(), foreign.end());
    const struct {
        const char* name;
        Bytes file;
    } rows[] = {
        {"bare", oneTrackFile(shortTrack)},
        {"RIFF", riffWrapped(oneTrackFile(shortTrack))},
        {"foreign chunk", withForeignChunk},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        output.events.clear();
        const std::string path = write("short.mid", row.file);
        ASSERT_EQ(sequencer->sendCommand(openCommand(path), nullptr), 0);
        ASSERT_EQ(sequencer->sendCommand("play sq from 0", nullptr), 0);
        EXPECT_GE(positionOf(*sequencer), 1) << "a position at once after the start";
        EXPECT_TRUE(waitUntilStopped(*sequencer, 5s));
        EXPECT_EQ(sequencer->sendCommand("close sq", nullptr), 0);

        ASSERT_GE(output.events.size(), 7u);
        EXPECT_EQ(output.events.front().kind, Event::Open);
        EXPECT_EQ(static_cast<int>(output.events.front().packed), platform::midiMapperId);
        const platform::MidiOutHandle handle = output.events.front().handle;
        const std::vector<Event> played(output.events.begin() + 1, output.events.begin() + 5);
        for (std::size_t i = 0; i < played.size(); ++i) {
            EXPECT_EQ(played[i].kind, Event::Message);
            EXPECT_EQ(played[i].packed, shortTrackMessages[i]);
        }
        const Event& reset = output.events[5];
        EXPECT_EQ(reset.kind, Event::Reset);
        EXPECT_EQ(reset.handle, handle);
        EXPECT_EQ(output.events.back().kind, Event::Close);
        EXPECT_EQ(output.events.back().handle, handle);
    }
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
    struct Stereo {
        std::vector<float> left, right;
    };
    Stereo render(int frames) {
        Stereo out{std::vector<float>(static_cast<std::size_t>(frames)),
                   std::vector<float>(static_cast<std::size_t>(frames))};
        std::lock_guard lock(mutex_);
        engine_->render(out.left.data(), out.right.data(), frames);
        return out;
    }
    // Peak level in dBFS of the next `frames` of output.
    double renderPeakDb(int frames) {
        const Stereo out = render(frames);
        return std::max(peakDb(out.left), peakDb(out.right));
    }
    static double peakDb(const std::vector<float>& samples) {
        float peak = 1e-12f;
        for (float sample : samples)
            peak = std::max(peak, std::fabs(sample));
        return 20.0 * std::log10(peak);
    }

  private:
    std::mutex mutex_;
    std::unique_ptr<platform::SynthEngine> engine_;
};

// Middle C on channel 1 for a third of a second, as a lesson plays it.
OfflineSynthOut::Stereo lessonNote(OfflineSynthOut& output) {
    output.shortMessage(1, 0x643C90);
    return output.render(16000);
}

double correlation(const std::vector<float>& a, const std::vector<float>& b) {
    double ab = 0, aa = 0, bb = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        ab += double(a[i]) * b[i];
        aa += double(a[i]) * a[i];
        bb += double(b[i]) * b[i];
    }
    return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0;
}

// A theme that turns channel 1 down, pans it hard right and bends it leaves no trace: a
// lesson's note afterwards sounds as on a synthesiser that never played the theme.
TEST(SequencerSound, ALessonSoundsTheSameAfterATheme) {
    auto theme = platform::SynthEngine::create(platform::SynthEngine::findSoundFont());
    auto fresh = platform::SynthEngine::create(platform::SynthEngine::findSoundFont());
    if (!theme || !fresh)
        GTEST_SKIP() << "no General MIDI SoundFont on this machine";
    OfflineSynthOut output(std::move(theme)), untouched(std::move(fresh));
    QTemporaryDir dir;
    const std::string path = dir.filePath("theme.mid").toStdString();
    ASSERT_TRUE(testing_support::writeBytes(
        path, oneTrackFile({0x00, 0xB0, 0x07, 0x00, 0x00, 0xB0, 0x0A, 0x7F, 0x00, 0xE0,
                            0x7F, 0x7F, 0x00, 0x90, 0x3C, 0x64, 0x10, 0x80, 0x3C, 0x40})));
    auto sequencer = platform::makeThemeSequencer(output);
    ASSERT_EQ(sequencer->sendCommand(openCommand(path), nullptr), 0);
    ASSERT_EQ(sequencer->sendCommand("play sq from 0", nullptr), 0);
    EXPECT_TRUE(waitUntilStopped(*sequencer, 5s));
    ASSERT_EQ(sequencer->sendCommand("close sq", nullptr), 0);
    output.render(48000); // the theme's note dies away

    const OfflineSynthOut::Stereo heard = lessonNote(output);
    const OfflineSynthOut::Stereo expected = lessonNote(untouched);
    EXPECT_NEAR(OfflineSynthOut::peakDb(heard.left), OfflineSynthOut::peakDb(expected.left), 1.0);
    EXPECT_NEAR(OfflineSynthOut::peakDb(heard.right), OfflineSynthOut::peakDb(expected.right), 1.0);
    EXPECT_GT(correlation(heard.left, expected.left), 0.99) << "at its own pitch";
}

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
