// The real MIDI input devices over the JACK dummy server: the ports that send MIDI are listed,
// Klavorin's own and the receiving ones are not.
#include "platform/realbackends.h"

#include "support/jackkeyboard.h"

#include <jack/jack.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace platform;

// A client with one MIDI port in each direction, "send" and "receive".
class JackClient : public testing_support::JackKeyboard {
  public:
    using JackKeyboard::JackKeyboard;
    std::string name() const { return jack_get_client_name(client()); }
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
