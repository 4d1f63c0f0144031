// The real MIDI input devices over the JACK dummy server: the ports that send MIDI are listed,
// Klavorin's own and the receiving ones are not.
#include "platform/realbackends.h"

#include <jack/jack.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace platform;

// A client with one MIDI port in each direction.
class JackClient {
  public:
    explicit JackClient(const char* name) {
        const char* server = std::getenv("JACK_DEFAULT_SERVER");
        const auto options = static_cast<jack_options_t>(JackNoStartServer | JackServerName);
        client_ = server ? jack_client_open(name, options, nullptr, server)
                         : jack_client_open(name, JackNoStartServer, nullptr);
        if (!client_)
            return;
        jack_port_register(client_, "send", JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
        jack_port_register(client_, "receive", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
    }
    ~JackClient() {
        if (client_)
            jack_client_close(client_);
    }
    JackClient(const JackClient&) = delete;
    JackClient& operator=(const JackClient&) = delete;

    bool isOpen() const { return client_ != nullptr; }
    std::string name() const { return jack_get_client_name(client_); }

  private:
    jack_client_t* client_ = nullptr;
};

std::vector<std::string> names(MidiIn& in) {
    std::vector<std::string> result;
    const int count = in.deviceCount();
    for (int i = 0; i < count; ++i)
        result.push_back(in.deviceName(i));
    return result;
}

bool contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

} // namespace

TEST(MidiInJack, ListsTheSendingPortsOfOtherClientsOnly) {
    JackClient keyboard("Test Keyboard");
    JackClient own("Klavorin Input Test");
    ASSERT_TRUE(keyboard.isOpen() && own.isOpen()) << "no JACK server";

    auto in = makeRealMidiIn();
    const std::vector<std::string> listed = names(*in);
    EXPECT_TRUE(contains(listed, keyboard.name() + ":send"));
    EXPECT_FALSE(contains(listed, keyboard.name() + ":receive"));
    for (const std::string& name : listed)
        EXPECT_EQ(name.find("Klavorin"), std::string::npos) << name;
    EXPECT_EQ(in->deviceName(-1), "");
    EXPECT_EQ(in->deviceName(static_cast<int>(listed.size())), "");
}

TEST(MidiInJack, ListsAgainOnEachCount) {
    auto in = makeRealMidiIn();
    const int before = in->deviceCount();
    {
        JackClient keyboard("Test Late Keyboard");
        ASSERT_TRUE(keyboard.isOpen()) << "no JACK server";
        EXPECT_EQ(in->deviceCount(), before + 1);
    }
    EXPECT_EQ(in->deviceCount(), before);
}
