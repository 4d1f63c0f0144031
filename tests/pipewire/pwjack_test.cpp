// The program on PipeWire's JACK server (its libjack in place of JACK's, as pw-jack runs it):
// the synthesiser plays through PipeWire's PulseAudio server and leaves no ports on the JACK
// client, and a keyboard client of PipeWire's JACK plays "Klavorin Input".
#include "pipewirefixture.h"

#include "support/jackkeyboard.h"

#include "platform/midiin.h"
#include "platform/synthengine.h"

#include <QTest>

#include <jack/jack.h>

#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using testing_support::JackKeyboard;
using testing_support::PulseMonitor;

std::vector<std::string> portsMatching(jack_client_t* client, const char* pattern) {
    std::vector<std::string> names;
    const char** found = jack_get_ports(client, pattern, nullptr, 0);
    for (const char** n = found; n && *n; ++n)
        names.emplace_back(*n);
    if (found)
        jack_free(found);
    return names;
}

using PipeWireJack = testing_support::PipeWireTest;

TEST_F(PipeWireJack, OneAudioPathAndAKeyboardClientPlaysTheOwnInput) {
    if (platform::SynthEngine::findSoundFont().empty())
        GTEST_SKIP() << "no General MIDI SoundFont on this machine";
    PulseMonitor sink;
    ASSERT_TRUE(sink.isOpen()) << "no PulseAudio server in XDG_RUNTIME_DIR";
    ASSERT_TRUE(chooseSynthesiser());
    JackKeyboard keys("klvpwkeys");
    ASSERT_TRUE(keys.isOpen()) << "no PipeWire JACK server";

    EXPECT_EQ(portsMatching(keys.client(), "Synthesiser (Left|Right)$"), std::vector<std::string>{})
        << "silent synthesiser ports beside the PulseAudio stream";
    const std::vector<std::string> own = portsMatching(keys.client(), ":Klavorin Input$");
    ASSERT_EQ(own.size(), 1u);
    ASSERT_TRUE(keys.connectTo(own.front()));
    noteTutor();
    QTest::qWait(200); // the connection takes effect in the next cycles
    keys.send({0x90, 60, 100});
    EXPECT_TRUE(heardAbove(sink, -60.0, 3s)) << "the keyboard's note is not heard";
    keys.send({0x80, 60, 0});
}

} // namespace
