// The built-in synthesiser on a real PipeWire through its PulseAudio server: a clicked key
// reaches the null sink, the stream is corked in silence and wakes for the next note, and the
// program plays again after Setup OK once a stopped server is back.
#include "pipewirefixture.h"

#include "platform/synthengine.h"

#include <QTest>

#include <cstdlib>
#include <string>

#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using testing_support::above;
using testing_support::below;
using testing_support::PulseMonitor;

class PipeWireSynth : public testing_support::PipeWireTest {
  protected:
    void SetUp() override {
        if (platform::SynthEngine::findSoundFont().empty())
            GTEST_SKIP() << "no General MIDI SoundFont on this machine";
        PipeWireTest::SetUp();
    }
};

TEST_F(PipeWireSynth, ClickedKeySoundsThenTheStreamCorksAndWakesForTheNextNote) {
    PulseMonitor sink;
    ASSERT_TRUE(sink.isOpen()) << "no PulseAudio server in XDG_RUNTIME_DIR";
    ASSERT_TRUE(chooseSynthesiser());
    lessons::FrmNoteTutor& tutor = noteTutor();

    clickKey(tutor, 20);
    EXPECT_TRUE(sink.waitForLevel(above(-60.0), 2s)) << "the clicked key is not heard";
    EXPECT_NE(ownSinkInput().find("application.name = \"Klavorin\""), std::string::npos)
        << "the synthesiser plays through a stream of its own";
    // The release tail lasts about 1.5 s; then nothing is asked of the program.
    EXPECT_TRUE(waitUntilCorked(true, 5s)) << ownSinkInput();

    ASSERT_TRUE(sink.waitForLevel(below(-90.0), 1s));
    clickKey(tutor, 27);
    EXPECT_TRUE(sink.waitForLevel(above(-60.0), 2s)) << "silent after the stream was corked";
    EXPECT_TRUE(waitUntilCorked(false, 1s));
}

// A server of this test alone, so that it can be stopped under the program's feet.
class PipeWireServerLoss : public PipeWireSynth {
  protected:
    PipeWireServerLoss()
        : dir_("/tmp/klavorin-pw-loss-" + std::to_string(getpid())),
          oldDir_(std::getenv("XDG_RUNTIME_DIR") ? std::getenv("XDG_RUNTIME_DIR") : "") {
        setenv("XDG_RUNTIME_DIR", dir_.c_str(), 1);
        started_ = run("start");
    }
    ~PipeWireServerLoss() override {
        run("stop");
        setenv("XDG_RUNTIME_DIR", oldDir_.c_str(), 1);
    }
    bool run(const char* command) {
        const std::string line = std::string(KLAVORIN_SOURCE_DIR) +
                                 "/tests/support/pipewire-server.sh " + command + " " + dir_ + " " +
                                 std::to_string(getpid());
        return std::system(line.c_str()) == 0;
    }

    std::string dir_, oldDir_;
    bool started_ = false;
};

TEST_F(PipeWireServerLoss, ProgramGoesOnSilentlyAndPlaysAgainAfterSetupOk) {
    ASSERT_TRUE(started_);
    ASSERT_TRUE(chooseSynthesiser());
    lessons::FrmNoteTutor& tutor = noteTutor();
    {
        PulseMonitor sink;
        ASSERT_TRUE(sink.isOpen());
        clickKey(tutor, 20);
        ASSERT_TRUE(sink.waitForLevel(above(-60.0), 2s));
    }
    const std::size_t boxesBefore = test.messageBoxes->boxes.size();
    ASSERT_TRUE(run("stop"));
    clickKey(tutor, 22); // on no server at all
    app->output.noteOn(60);
    app->output.noteOff();
    EXPECT_EQ(test.messageBoxes->boxes.size(), boxesBefore) << "nothing to tell while playing";

    ASSERT_TRUE(run("start"));
    ASSERT_TRUE(chooseSynthesiser()) << "the synthesiser is offered again";
    PulseMonitor sink;
    ASSERT_TRUE(sink.isOpen());
    clickKey(tutor, 24);
    EXPECT_TRUE(sink.waitForLevel(above(-60.0), 2s)) << "silent after the server came back";
}

} // namespace
