// Messages held while the synthesiser loads: the order, the spacing, what comes while they play,
// and what becomes of them when the synthesiser does not start or the output goes.
#include "platform/heldmessages.h"

#include <gtest/gtest.h>

#include <mutex>
#include <thread>
#include <vector>

using platform::HeldMessages;
using namespace std::chrono_literals;

namespace {

struct Played {
    std::mutex mutex;
    std::vector<std::pair<std::uint32_t, HeldMessages::Clock::time_point>> messages;
    HeldMessages::Play play() {
        return [this](std::uint32_t packed) {
            const std::lock_guard lock(mutex);
            messages.emplace_back(packed, HeldMessages::Clock::now());
        };
    }
    std::vector<std::uint32_t> packed() {
        const std::lock_guard lock(mutex);
        std::vector<std::uint32_t> all;
        for (const auto& m : messages)
            all.push_back(m.first);
        return all;
    }
};

} // namespace

TEST(HeldMessages, PlayInOrderAsFarApartAsSentWithWhatComesMeanwhileBehind) {
    HeldMessages held;
    Played played;
    ASSERT_TRUE(held.hold(0x403C90));
    std::this_thread::sleep_for(30ms);
    ASSERT_TRUE(held.hold(0x403E90));
    const auto start = HeldMessages::Clock::now();
    std::thread player([&] { held.playOut(played.play()); });
    EXPECT_TRUE(held.hold(0x3C80)) << "still playing: held behind";
    player.join();
    EXPECT_EQ(played.packed(), (std::vector<std::uint32_t>{0x403C90, 0x403E90, 0x3C80}));
    EXPECT_GE(played.messages[1].second - start, 30ms) << "the second as long after the first";
    EXPECT_FALSE(held.hold(0x403C90)) << "done: the caller sends";
}

TEST(HeldMessages, EndAtOnceWhenNothingWasHeldOrTheSynthesiserDidNotStart) {
    HeldMessages none;
    Played played;
    none.playOut(played.play());
    EXPECT_FALSE(none.hold(0x403C90)) << "nothing held: straight to the synthesiser";

    HeldMessages failed;
    ASSERT_TRUE(failed.hold(0x403C90));
    failed.playOut({});
    EXPECT_FALSE(failed.hold(0x403C90));

    HeldMessages stopped;
    ASSERT_TRUE(stopped.hold(0x403C90));
    stopped.stop(); // the output goes
    stopped.playOut(played.play());
    EXPECT_TRUE(played.packed().empty());
}
