// The built-in synthesiser with the real SoundFont, rendered offline.
#include "platform/synthengine.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <thread>
#include <vector>

namespace {

using platform::SynthEngine;

constexpr int sampleRate = 48000;
constexpr double audibleDb = -60.0;
constexpr double silentDb = -80.0;

// Per-frame magnitude of the louder channel.
std::vector<float> render(SynthEngine& engine, int frames) {
    std::vector<float> left(static_cast<std::size_t>(frames)), right(left.size()),
        level(left.size());
    engine.render(left.data(), right.data(), frames);
    for (std::size_t i = 0; i < level.size(); ++i)
        level[i] = std::max(std::fabs(left[i]), std::fabs(right[i]));
    return level;
}

double toDb(float level) {
    return 20.0 * std::log10(std::max(level, 1e-12f));
}

double peakDb(const std::vector<float>& level, std::size_t from = 0) {
    from = std::min(from, level.size());
    return toDb(*std::max_element(level.begin() + static_cast<std::ptrdiff_t>(from), level.end()));
}

// Level of the last tenth of a second after rendering the given time.
double tailDbAfter(SynthEngine& engine, double seconds) {
    const auto level = render(engine, static_cast<int>(seconds * sampleRate));
    return peakDb(level, level.size() - sampleRate / 10);
}

class SynthEngineTest : public testing::Test {
  protected:
    void SetUp() override {
        const std::string path = SynthEngine::findSoundFont();
        std::error_code ec;
        if (path.empty() || !std::filesystem::exists(path, ec))
            GTEST_SKIP() << "no General MIDI SoundFont on this machine";
        engine = SynthEngine::create(path);
        ASSERT_NE(engine, nullptr) << path;
    }
    std::unique_ptr<SynthEngine> engine;
};

TEST_F(SynthEngineTest, NoteOnSoundsAtOnceAndKeepsSounding) {
    EXPECT_LT(peakDb(render(*engine, 4800)), -100.0) << "silent before any note";

    ASSERT_TRUE(engine->send(0x00643C90)); // note on 60, velocity 100, channel 1
    const auto level = render(*engine, 1024);
    const auto first =
        std::find_if(level.begin(), level.end(), [](float v) { return toDb(v) > audibleDb; });
    ASSERT_NE(first, level.end()) << "note-on never became audible";
    EXPECT_LT(first - level.begin(), 300) << "samples before the note is audible";

    // Without a reset the note is still clearly sounding later on.
    EXPECT_GT(tailDbAfter(*engine, 0.75), -50.0);
}

struct ResetCase {
    const char* name;
    std::vector<std::uint32_t> before; // sent ahead of the notes
};

void PrintTo(const ResetCase& c, std::ostream* os) {
    *os << c.name;
}

class SynthResetTest : public SynthEngineTest, public testing::WithParamInterface<ResetCase> {};

TEST_P(SynthResetTest, ResetSilencesNotesOnEveryChannel) {
    for (std::uint32_t message : GetParam().before)
        ASSERT_TRUE(engine->send(message));
    ASSERT_TRUE(engine->send(0x00643C90)); // channel 1
    ASSERT_TRUE(engine->send(0x0064409F)); // channel 16
    ASSERT_GT(peakDb(render(*engine, sampleRate / 10)), audibleDb);

    engine->allNotesOff();
    EXPECT_LT(tailDbAfter(*engine, 0.75), silentDb);
}

INSTANTIATE_TEST_SUITE_P(Cases, SynthResetTest,
                         testing::Values(ResetCase{"plainNotes", {}},
                                         ResetCase{"sustainPedalHeld", {0x007F40B0, 0x007F40BF}}),
                         [](const testing::TestParamInfo<ResetCase>& info) {
                             return info.param.name;
                         });

// Each way to end a note, on the first and the last channel, also right after a flood whose
// dropped note-ons had note-offs of their own.
TEST_F(SynthEngineTest, ANoteEndsByNoteOffOrVelocityZero) {
    for (const std::uint32_t channel : {0u, 15u}) {
        for (const std::uint32_t end : {0x00400080u, 0x00000090u}) {
            for (const bool flood : {false, true}) {
                SCOPED_TRACE(testing::Message() << "channel " << channel << ", end " << std::hex
                                                << end << ", flood " << flood);
                ASSERT_TRUE(engine->send(0x00643C90u | channel)); // 60, velocity 100
                for (int n = 0; flood && n < 200; ++n) {
                    const std::uint32_t key = 62u + static_cast<std::uint32_t>(n % 40); // not 60
                    ASSERT_TRUE(engine->send(0x00640090u | channel | key << 8));
                    ASSERT_TRUE(engine->send(0x00400080u | channel | key << 8));
                }
                ASSERT_GT(peakDb(render(*engine, sampleRate / 10)), audibleDb);
                ASSERT_TRUE(engine->send(end | channel | 60u << 8));
                EXPECT_LT(tailDbAfter(*engine, 1.5), silentDb);
            }
        }
    }
}

// Renders in driver-sized periods, as an audio driver would.
std::vector<float> renderPeriods(SynthEngine& engine, int frames) {
    std::vector<float> out;
    while (static_cast<int>(out.size()) < frames) {
        const auto block = render(engine, 64);
        out.insert(out.end(), block.begin(), block.end());
    }
    return out;
}

TEST_F(SynthEngineTest, EffectsStopInSilenceAndResumeWithTheNextNoteUnchanged) {
    EXPECT_TRUE(engine->effectsOn());
    // An engine that has rendered nothing yet has its effects on and untouched state: the
    // reference for a note whose effects were switched off and on in between.
    auto reference = SynthEngine::create(SynthEngine::findSoundFont());
    ASSERT_NE(reference, nullptr);

    renderPeriods(*engine, sampleRate / 2);
    EXPECT_FALSE(engine->effectsOn()) << "half a second of silence leaves the effects running";

    for (SynthEngine* e : {engine.get(), reference.get()})
        ASSERT_TRUE(e->send(0x00643C90));
    EXPECT_TRUE(engine->effectsOn());
    const auto resumed = renderPeriods(*engine, sampleRate);
    const auto expected = renderPeriods(*reference, sampleRate);
    // The note starts in the same sample, nothing sounds ahead of it (no click), and it is as
    // loud with its reverb and chorus; only the effects' modulation phase differs.
    const auto onset = [](const std::vector<float>& level) {
        return std::find_if(level.begin(), level.end(),
                            [](float v) { return toDb(v) > audibleDb; }) -
               level.begin();
    };
    ASSERT_EQ(onset(resumed), onset(expected));
    ASSERT_GT(onset(resumed), 0);
    const auto ahead = [&](const std::vector<float>& level) {
        return peakDb(std::vector<float>(level.begin(), level.begin() + onset(level)));
    };
    EXPECT_LT(ahead(resumed), ahead(expected) + 0.5);
    EXPECT_NEAR(peakDb(resumed), peakDb(expected), 0.5);
    EXPECT_NEAR(peakDb(resumed, sampleRate / 2), peakDb(expected, sampleRate / 2), 1.0);

    // After the note is released and its tail has died away the effects stop again.
    ASSERT_TRUE(engine->send(0x00643C80));
    const auto tail = renderPeriods(*engine, 5 * sampleRate);
    EXPECT_FALSE(engine->effectsOn()) << "effects still on after the tail";
    EXPECT_LT(peakDb(tail, tail.size() - sampleRate / 2), -100.0);
}

// Without a limit some voices of such a burst sounded, and counted as active, for ever.
TEST_F(SynthEngineTest, ABurstOfChordsWithNoRenderBetweenDiesAway) {
    for (int strike = 0; strike < 40; ++strike) {
        for (std::uint32_t key : {60u, 64u, 67u, 70u})
            ASSERT_TRUE(engine->send(0x00640090u | (key << 8)));
        for (std::uint32_t key : {60u, 64u, 67u, 70u})
            ASSERT_TRUE(engine->send(0x00400080u | (key << 8)));
    }
    const auto tail = renderPeriods(*engine, 8 * sampleRate);
    EXPECT_FALSE(engine->effectsOn()) << "still rendering long after the burst died away";
    EXPECT_LT(peakDb(tail, tail.size() - sampleRate), -100.0);
}

// Chords struck and reset faster than the render left FluidSynth counting silent voices as
// active for ever, which kept the render going.
TEST_F(SynthEngineTest, ChordsStruckFasterThanTheRenderStillLetItStop) {
    for (int step = 0; step < 250; ++step) {
        for (std::uint32_t key : {60u, 64u, 67u, 70u})
            ASSERT_TRUE(engine->send(0x00640090u | (key << 8)));
        engine->allNotesOff();
        if (step % 25 == 0)
            renderPeriods(*engine, 480);
    }
    renderPeriods(*engine, 4 * sampleRate);
    EXPECT_FALSE(engine->effectsOn()) << "still rendering long after the chords died away";
}

TEST_F(SynthEngineTest, KeepsEffectsWhileANoteHoldsOn) {
    ASSERT_TRUE(engine->send(0x00643C90));
    renderPeriods(*engine, 2 * sampleRate);
    EXPECT_TRUE(engine->effectsOn());
}

TEST_F(SynthEngineTest, DrumKitLoadsWithTheFirstMessageOnChannelTen) {
    EXPECT_FALSE(engine->drumKitLoaded());
    ASSERT_TRUE(engine->send(0x00643C90)); // channel 1 leaves it alone
    EXPECT_FALSE(engine->drumKitLoaded());
    engine->allNotesOff();
    renderPeriods(*engine, sampleRate);

    // A closed hi-hat (42) on channel 10 is short; the same key on a piano rings for seconds.
    ASSERT_TRUE(engine->send(0x00642A99));
    EXPECT_TRUE(engine->drumKitLoaded());
    const auto hiHat = render(*engine, sampleRate);
    EXPECT_GT(peakDb(hiHat), audibleDb);
    EXPECT_LT(peakDb(hiHat, hiHat.size() - sampleRate / 10), -60.0) << "not a drum sound";

    ASSERT_TRUE(engine->send(0x00642A90));
    EXPECT_GT(tailDbAfter(*engine, 1.0), -50.0) << "channel 1 is still the piano";
}

TEST_F(SynthEngineTest, MalformedMessagesAreRefusedAndSoundNothing) {
    const std::uint32_t malformed[] = {
        0x00643C40, // no status byte
        0x00E43C90, // velocity with the top bit set
        0x00BC8090, // note number with the top bit set
        0x000000F0, // system exclusive cannot be a short message
    };
    for (std::uint32_t message : malformed)
        EXPECT_FALSE(engine->send(message)) << std::hex << message;
    EXPECT_LT(peakDb(render(*engine, 4800)), -100.0);
}

// Other threads read the environment while the synthesiser starts on a thread of its own: a
// setenv there can pull the environment from under a getenv elsewhere.
TEST_F(SynthEngineTest, StartingTheAudioOutputLeavesTheEnvironmentAlone) {
    const QByteArray saved = qgetenv("PULSE_PROP_media.role");
    qunsetenv("PULSE_PROP_media.role");
    platform::SynthDevice device(std::move(engine));
    device.start(); // every audio output is tried until one starts, PulseAudio's among them
    EXPECT_FALSE(qEnvironmentVariableIsSet("PULSE_PROP_media.role")) << device.driverName();
    if (!saved.isNull())
        qputenv("PULSE_PROP_media.role", saved);
}

// At start-up JACK is tried only once the SoundFont has loaded; a load that failed ends the
// start there.
TEST_F(SynthEngineTest, AStartRefusedBeforeJackStopsThereSilently) {
    platform::SynthDevice device(std::move(engine));
    int asked = 0;
    const bool started = device.start([&] {
        ++asked;
        return false;
    });
    if (asked == 0)
        GTEST_SKIP() << "the audio output started on " << device.driverName() << " before JACK";
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(started);
    EXPECT_FALSE(device.isRunning());
    EXPECT_EQ(device.driverName(), "");
}

TEST(SynthEngineFiles, MissingOrDamagedSoundFontGivesNoEngine) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto write = [&](const char* name, const QByteArray& bytes) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return dir.filePath(name).toStdString();
    };
    // A RIFF header that claims to be a SoundFont, followed by nonsense chunk sizes.
    QByteArray fakeHeader("RIFF\xff\xff\x00\x00sfbkLIST\xff\xff\xff\x7fINFOifil", 28);
    fakeHeader.append(QByteArray(200, '\x5a'));

    std::vector<std::string> paths = {
        dir.filePath("absent.sf2").toStdString(),
        write("empty.sf2", {}),
        write("garbage.sf2", QByteArray(4096, '\x17')),
        write("header.sf2", fakeHeader),
        dir.path().toStdString(), // a folder
    };
    QFile real(QString::fromStdString(SynthEngine::findSoundFont()));
    if (real.open(QIODevice::ReadOnly))
        paths.push_back(write("truncated.sf2", real.read(300000)));

    for (const std::string& path : paths) {
        EXPECT_EQ(SynthEngine::create(path), nullptr) << path;
        const auto unloaded = SynthEngine::createUnloaded();
        ASSERT_NE(unloaded, nullptr);
        EXPECT_FALSE(unloaded->loadSoundFont(path)) << path;
    }
}

// The audio output starts on the engine while its SoundFont loads: it renders silence
// meanwhile, and the notes sent once the SoundFont is there sound.
TEST(SynthEngineUnloaded, RendersWhileItsSoundFontLoadsAndPlaysOnceLoaded) {
    const std::string path = SynthEngine::findSoundFont();
    if (!SynthEngine::isSoundFontFile(path))
        GTEST_SKIP() << "no General MIDI SoundFont on this machine";
    const auto engine = SynthEngine::createUnloaded();
    ASSERT_NE(engine, nullptr);
    std::atomic<bool> loaded{false};
    double peakWhileLoading = -200.0;
    std::thread output([&] {
        while (!loaded.load())
            peakWhileLoading = std::max(peakWhileLoading, peakDb(render(*engine, 64)));
    });
    const bool ok = engine->loadSoundFont(path);
    loaded = true;
    output.join();
    ASSERT_TRUE(ok);
    EXPECT_LT(peakWhileLoading, -100.0);
    ASSERT_TRUE(engine->send(0x00643C90)); // note on 60, velocity 100, channel 1
    EXPECT_GT(peakDb(render(*engine, 4800)), audibleDb);
}

} // namespace
