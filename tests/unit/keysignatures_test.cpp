// Key signatures: list texts, accidentals and their staff places, and the scales they play.
#include "music/keysignatures.h"
#include "music/scaleplayer.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using music::Accidental;
using music::Staff;
using music::StaffPlace;

TEST(KeySignatures, ListTextsAndAccidentals) {
    const std::vector<std::string> texts = {
        "F Major/D Minor",   "Bb Major/G minor",  "Eb Major/C minor",  "Ab Major/F Minor",
        "Db Major/Bb Minor", "Gb Major/Eb Minor", "Cb Major/Ab Minor", "C Major/A Minor",
        "G Major/E Minor",   "D Major/B Minor",   "A Major/F# Minor",  "E Major/C# Minor",
        "B Major/G# Minor",  "F# Major/D# Minor", "C# Major/A# Minor"};
    for (int i = 0; i < music::keySignatureCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(music::keySignatureText(i), texts[i]);
        EXPECT_EQ(music::accidentalCount(i), i < 7 ? i + 1 : i - 7);
        EXPECT_EQ(music::accidentalKind(i),
                  i < 7 ? Accidental::flat : (i == 7 ? Accidental::none : Accidental::sharp));
    }
    for (int i : {-1, 15, 1000}) {
        EXPECT_EQ(music::keySignature(i), nullptr);
        EXPECT_EQ(music::keySignatureText(i), "");
        EXPECT_EQ(music::accidentalCount(i), 0);
        EXPECT_EQ(music::accidentalKind(i), Accidental::none);
    }
}

TEST(KeySignatures, AccidentalPlacesOnBothStaves) {
    const std::map<std::string, int> stepOf = {{"space below the staff", -1},
                                               {"bottom line", 0},
                                               {"bottom space", 1},
                                               {"second line", 2},
                                               {"second space", 3},
                                               {"middle line", 4},
                                               {"third space", 5},
                                               {"fourth line", 6},
                                               {"top space", 7},
                                               {"top line", 8},
                                               {"space above the staff", 9}};
    struct Row {
        Accidental kind;
        int slot;
        StaffPlace treble;
        std::string trebleStep;
        StaffPlace bass;
        std::string bassStep;
    };
    const std::vector<Row> rows = {
        {Accidental::sharp, 0, {'F', 5}, "top line", {'F', 3}, "fourth line"},
        {Accidental::sharp, 1, {'C', 5}, "third space", {'C', 3}, "second space"},
        {Accidental::sharp, 2, {'G', 5}, "space above the staff", {'G', 3}, "top space"},
        {Accidental::sharp, 3, {'D', 5}, "fourth line", {'D', 3}, "middle line"},
        {Accidental::sharp, 4, {'A', 4}, "second space", {'A', 2}, "bottom space"},
        {Accidental::sharp, 5, {'E', 5}, "top space", {'E', 3}, "third space"},
        {Accidental::sharp, 6, {'B', 4}, "middle line", {'B', 2}, "second line"},
        {Accidental::flat, 0, {'B', 4}, "middle line", {'B', 2}, "second line"},
        {Accidental::flat, 1, {'E', 5}, "top space", {'E', 3}, "third space"},
        {Accidental::flat, 2, {'A', 4}, "second space", {'A', 2}, "bottom space"},
        {Accidental::flat, 3, {'D', 5}, "fourth line", {'D', 3}, "middle line"},
        {Accidental::flat, 4, {'G', 4}, "second line", {'G', 2}, "bottom line"},
        {Accidental::flat, 5, {'C', 5}, "third space", {'C', 3}, "second space"},
        {Accidental::flat, 6, {'F', 4}, "bottom space", {'F', 2}, "space below the staff"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE((row.kind == Accidental::sharp ? "sharp " : "flat ") +
                     std::to_string(row.slot));
        const auto treble = music::accidentalPlace(row.kind, row.slot, Staff::treble);
        const auto bass = music::accidentalPlace(row.kind, row.slot, Staff::bass);
        ASSERT_TRUE(treble && bass);
        EXPECT_EQ(*treble, row.treble);
        EXPECT_EQ(*bass, row.bass);
        EXPECT_EQ(music::staffStep(*treble, Staff::treble), stepOf.at(row.trebleStep));
        EXPECT_EQ(music::staffStep(*bass, Staff::bass), stepOf.at(row.bassStep));
    }
    EXPECT_FALSE(music::accidentalPlace(Accidental::none, 0, Staff::treble));
    EXPECT_FALSE(music::accidentalPlace(Accidental::sharp, 7, Staff::treble));
    EXPECT_FALSE(music::accidentalPlace(Accidental::flat, -1, Staff::bass));
}

// Sound routines on a virtual clock that the waits advance; every call is recorded.
class RecordingScaleSound final : public music::ScaleSound {
  public:
    struct Call {
        std::string what;
        double at;
    };
    bool on = true;
    double now = 0.0;
    std::vector<Call> calls;

    bool musicOn() override { return on; }
    void noteOn(int note) override { calls.push_back({"on " + std::to_string(note), now}); }
    void noteOff() override { calls.push_back({"off", now}); }
    void allNotesOff() override { calls.push_back({"reset", now}); }
    void waitSeconds(double seconds) override {
        calls.push_back({"wait " + std::to_string(seconds).substr(0, 3), now});
        now += seconds;
    }

    std::vector<int> notes() const {
        std::vector<int> result;
        for (const Call& call : calls)
            if (call.what.starts_with("on "))
                result.push_back(std::stoi(call.what.substr(3)));
        return result;
    }
};

TEST(ScalePlayer, MajorScaleFromESequenceAndTiming) {
    RecordingScaleSound sound;
    music::playMajorScale(sound, 64);

    std::vector<std::string> expected;
    std::vector<double> times;
    const std::vector<int> notes = {64, 66, 68, 69, 71, 73, 75, 76};
    for (std::size_t i = 0; i < notes.size(); ++i) {
        expected.insert(expected.end(), {"wait 0.2", "off", "on " + std::to_string(notes[i])});
        times.insert(times.end(), {0.2 * i, 0.2 * (i + 1), 0.2 * (i + 1)});
    }
    expected.insert(expected.end(), {"wait 0.2", "reset", "off"});
    times.insert(times.end(), {1.6, 1.8, 1.8});

    std::vector<std::string> actual;
    for (const auto& call : sound.calls)
        actual.push_back(call.what);
    ASSERT_EQ(actual, expected);
    for (std::size_t i = 0; i < times.size(); ++i)
        EXPECT_NEAR(sound.calls[i].at, times[i], 1e-9) << i << ": " << expected[i];
    EXPECT_NEAR(sound.now, 1.8, 1e-9);
}

TEST(ScalePlayer, EverySignaturePlaysTheMajorScaleOfItsTonic) {
    // F4, B flat 4, E flat 4, A flat 4, D flat 4, G flat 4, C flat 5, C4, G4, D4, A4, E4, B4,
    // F sharp 4, C sharp 4.
    const std::vector<int> tonics = {65, 70, 63, 68, 61, 66, 71, 60, 67, 62, 69, 64, 71, 66, 61};
    const std::vector<int> stepsUp = {2, 2, 1, 2, 2, 2, 1}; // whole, whole, half, ...
    std::map<int, std::vector<int>> played;
    for (int i = 0; i < music::keySignatureCount; ++i) {
        RecordingScaleSound sound;
        music::playKeySignatureScale(sound, i);
        std::vector<int> expected = {tonics[i]};
        for (int step : stepsUp)
            expected.push_back(expected.back() + step);
        EXPECT_EQ(sound.notes(), expected) << i;
        EXPECT_EQ(sound.calls.size(), 27u) << i;
        EXPECT_NEAR(sound.now, 1.8, 1e-9) << i;
        played[i] = sound.notes();
    }
    EXPECT_EQ(played[7], (std::vector<int>{60, 62, 64, 65, 67, 69, 71, 72}));
    EXPECT_EQ(played[6], (std::vector<int>{71, 73, 75, 76, 78, 80, 82, 83}));
    EXPECT_EQ(played[14].front(), 61);
    EXPECT_EQ(played[14].back(), 73);
    EXPECT_EQ(played[5], played[13]);
}

TEST(ScalePlayer, NothingWithMusicOffOrBadInput) {
    RecordingScaleSound off;
    off.on = false;
    music::playMajorScale(off, 64);
    music::playKeySignatureScale(off, 7);
    EXPECT_TRUE(off.calls.empty());
    EXPECT_EQ(off.now, 0.0);

    RecordingScaleSound on;
    for (int index : {-1, 15, 1000})
        music::playKeySignatureScale(on, index);
    for (int start : {-1, 116}) // a note would leave 0..127
        music::playMajorScale(on, start);
    EXPECT_TRUE(on.calls.empty());

    music::playMajorScale(on, 115);
    EXPECT_EQ(on.notes().back(), 127);
}

} // namespace
