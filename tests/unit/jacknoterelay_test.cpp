// The relay between the own JACK input and the synthesiser's output within one cycle: which
// messages it takes, what it hands the synthesiser, and the note-offs of the notes it played.
#include "platform/jacknoterelay.h"

#include <gtest/gtest.h>

#include <vector>

using platform::JackNoteRelay;
using platform::RelayedNotes;

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr RelayedNotes keysFromC2{0b101, 36, 100, false}; // notes 36 and 38

bool take(JackNoteRelay& relay, const Bytes& bytes) {
    return relay.take(bytes.data(), bytes.size());
}

std::vector<std::uint32_t> drained(JackNoteRelay& relay) {
    std::vector<std::uint32_t> sent;
    relay.drain([&](std::uint32_t packed) { sent.push_back(packed); });
    return sent;
}

JackNoteRelay& withSynthesiser(JackNoteRelay& relay, const RelayedNotes& rule) {
    relay.setSynthesiserPresent(true);
    relay.setRule(rule);
    return relay;
}

} // namespace

TEST(JackNoteRelay, TakesTheRuleNoteOnsOfAnyChannelAsTheProgramPlaysThem) {
    struct Case {
        Bytes message;
        bool taken;
        const char* why;
    };
    const std::vector<Case> cases = {
        {{0x90, 36, 64}, true, "a key of the rule"},
        {{0x9F, 38, 1}, true, "any channel, any velocity"},
        {{0x90, 37, 64}, false, "a key not in the rule"},
        {{0x90, 35, 64}, false, "below the lowest note"},
        {{0x90, 100, 64}, false, "beyond the 64 keys"},
        {{0x80, 36, 64}, false, "a note-off of a note not played here"},
        {{0x90, 36, 0}, false, "a note-on without velocity, of a note not played here"},
        {{0xB0, 36, 64}, false, "a controller"},
        {{0x90, 36}, false, "a short message"},
    };
    for (const Case& c : cases) {
        JackNoteRelay relay;
        withSynthesiser(relay, keysFromC2);
        EXPECT_EQ(take(relay, c.message), c.taken) << c.why;
        const std::vector<std::uint32_t> expected =
            c.taken
                ? std::vector<std::uint32_t>{0x90u | std::uint32_t(c.message[1]) << 8 | 100u << 16}
                : std::vector<std::uint32_t>{};
        EXPECT_EQ(drained(relay), expected) << c.why << ": on channel 1 at the rule's velocity";
    }
}

TEST(JackNoteRelay, TakesNothingWithoutASynthesiserOrARule) {
    JackNoteRelay relay;
    relay.setRule(keysFromC2);
    EXPECT_FALSE(take(relay, {0x90, 36, 64})) << "no synthesiser";
    relay.setSynthesiserPresent(true);
    relay.setRule({});
    EXPECT_FALSE(take(relay, {0x90, 36, 64})) << "no rule";
    relay.setRule({keysFromC2.keys, 36, 0, false});
    EXPECT_FALSE(take(relay, {0x90, 36, 64})) << "no velocity to play at";
    EXPECT_TRUE(drained(relay).empty());
}

TEST(JackNoteRelay, OnceTakesTheFirstNoteOnUntilTheNextRule) {
    JackNoteRelay relay;
    withSynthesiser(relay, {keysFromC2.keys, 36, 100, true});
    EXPECT_TRUE(take(relay, {0x90, 36, 64}));
    EXPECT_FALSE(take(relay, {0x90, 38, 64})) << "the window may sound the next press otherwise";
    relay.setRule({keysFromC2.keys, 36, 100, true});
    EXPECT_TRUE(take(relay, {0x90, 38, 64}));
    EXPECT_EQ(drained(relay).size(), 2u);
}

// The window skips its own note-off of a note played here: were the note-off left to it, it
// would end a later press the relay had started meanwhile.
TEST(JackNoteRelay, PlaysTheNoteOffsOfItsNotesWhateverTheRuleIsNow) {
    JackNoteRelay relay;
    withSynthesiser(relay, keysFromC2);
    ASSERT_TRUE(take(relay, {0x91, 36, 64}));
    ASSERT_TRUE(take(relay, {0x90, 38, 64}));
    relay.setRule({});
    EXPECT_TRUE(take(relay, {0x80, 36, 0})) << "a note-off, of another channel";
    EXPECT_TRUE(take(relay, {0x90, 38, 0})) << "a note-on without velocity";
    EXPECT_FALSE(take(relay, {0x80, 36, 0})) << "ended already";
    EXPECT_EQ(drained(relay),
              (std::vector<std::uint32_t>{0x90 | 36 << 8 | 100 << 16, 0x90 | 38 << 8 | 100 << 16,
                                          0x80 | 36 << 8, 0x80 | 38 << 8}));
}

TEST(JackNoteRelay, AFullCycleLeavesTheRestToTheWindow) {
    JackNoteRelay relay;
    withSynthesiser(relay, {~std::uint64_t{0}, 0, 100, false});
    int taken = 0;
    for (std::uint8_t note = 0; note < 100; ++note)
        taken += take(relay, {0x90, note, 64});
    EXPECT_EQ(taken, 64);
    EXPECT_EQ(drained(relay).size(), 64u);
    EXPECT_TRUE(take(relay, {0x90, 63, 64})) << "room again once drained";
}

// A cycle of a burst, note-on and note-off by turns, is taken up to the capacity; the window
// gets the rest.
TEST(JackNoteRelay, ABurstCycleIsTakenUpToTheCapacity) {
    JackNoteRelay relay;
    withSynthesiser(relay, {~std::uint64_t{0}, 0, 100, false});
    int taken = 0;
    for (int n = 0; n < JackNoteRelay::capacity + 10; ++n)
        taken += take(relay, {static_cast<std::uint8_t>(n % 2 ? 0x80 : 0x90), 40, 64});
    EXPECT_EQ(taken, JackNoteRelay::capacity);
    const std::vector<std::uint32_t> cycle = drained(relay);
    ASSERT_EQ(cycle.size(), static_cast<std::size_t>(JackNoteRelay::capacity));
    EXPECT_EQ(cycle.front(), 0x90u | 40 << 8 | 100 << 16);
    EXPECT_EQ(cycle.back(), 0x80u | 40 << 8 | 100 << 16);
}
