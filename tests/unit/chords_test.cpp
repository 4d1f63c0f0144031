// The chord dictionary: tables, list texts and the tones of every root, type and inversion.
#include "music/chords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace music {
void PrintTo(const ChordTone& tone, std::ostream* os) {
    *os << "{note " << tone.note << ", x " << tone.x << ", shape " << static_cast<int>(tone.shape)
        << "}";
}
void PrintTo(const ChordKey& key, std::ostream* os) {
    *os << "{x " << key.x << ", shape " << static_cast<int>(key.shape) << ", note " << key.note
        << "}";
}
} // namespace music

namespace {

using music::ChordKey;
using music::ChordTables;
using music::ChordTone;
using music::KeyShape;

// Each type by its semitones above the root and the number of inversions offered
// (root position included).
struct TypeRule {
    std::vector<int> semitones;
    int inversions;
};
const std::vector<TypeRule> typeRules = {
    {{0, 4, 7}, 3},             // Major
    {{0, 3, 7}, 3},             // Minor
    {{0, 4, 7, 9}, 4},          // 6
    {{0, 4, 7, 10}, 4},         // 7
    {{0, 4, 7, 11}, 4},         // Major 7
    {{0, 3, 7, 10}, 4},         // Minor 7
    {{0, 3, 6}, 3},             // Dim
    {{0, 3, 6, 9}, 4},          // Dim 7
    {{0, 4, 8}, 3},             // Aug
    {{0, 4, 8, 10}, 4},         // Aug 7
    {{0, 5, 7}, 3},             // Sus 4
    {{0, 3, 6, 10}, 4},         // Minor 7 Flat 5
    {{0, 4, 7, 10, 14}, 1},     // 9
    {{0, 4, 7, 11, 14}, 1},     // Major 9
    {{0, 3, 7, 10, 14}, 1},     // Minor 9
    {{0, 3, 7, 10, 14, 17}, 1}, // Minor 11
};

// The keys C4 to B4 of the picture; higher octaves lie 154 pixels further right.
const std::vector<ChordKey> firstOctave = {
    {8, KeyShape::notchRight, 60},  {23, KeyShape::blackKey, 61},  {30, KeyShape::notchBoth, 62},
    {45, KeyShape::blackKey, 63},   {52, KeyShape::notchLeft, 64}, {74, KeyShape::notchRight, 65},
    {89, KeyShape::blackKey, 66},   {96, KeyShape::notchBoth, 67}, {111, KeyShape::blackKey, 68},
    {118, KeyShape::notchBoth, 69}, {133, KeyShape::blackKey, 70}, {140, KeyShape::notchLeft, 71},
};

ChordTone keyOf(int note) {
    const ChordKey& key = firstOctave[(note - 60) % 12];
    return {note, key.x + 154 * ((note - 60) / 12), key.shape};
}

ChordTables builtTables() {
    ChordTables tables;
    music::buildChordTable(tables);
    return tables;
}

TEST(ChordTones, EveryChoiceRaisesItsFirstTonesAnOctave) {
    const ChordTables tables = builtTables();
    int lowest = 1000, highest = 0, highestUnraised = 0, rightmost = 0;
    for (int type = 0; type < music::chordTypeCount; ++type) {
        const TypeRule& rule = typeRules[type];
        for (int root = 0; root < music::chordRootCount; ++root) {
            for (int inversion = 0; inversion <= music::maxInversion; ++inversion) {
                SCOPED_TRACE(std::string(music::chordRootText(root)) + " " +
                             std::string(music::chordTypeText(type)) + " inversion " +
                             std::to_string(inversion));
                const bool offered = inversion < rule.inversions;
                EXPECT_EQ(music::offersInversion(tables, type, inversion), offered);
                std::vector<ChordTone> expected;
                if (offered) {
                    for (int p = 0; p < static_cast<int>(rule.semitones.size()); ++p) {
                        const int note = 60 + root + rule.semitones[p];
                        expected.push_back(keyOf(p < inversion ? note + 12 : note));
                        highestUnraised = std::max(highestUnraised, note);
                    }
                }
                const auto tones = music::chordTones(tables, root, type, inversion);
                EXPECT_EQ(tones, expected);
                for (const ChordTone& tone : tones) {
                    lowest = std::min(lowest, tone.note);
                    highest = std::max(highest, tone.note);
                    rightmost = std::max(rightmost, tone.x);
                }
            }
        }
    }
    EXPECT_EQ(lowest, 60);
    EXPECT_EQ(highest, 91);
    EXPECT_EQ(highestUnraised, 88);
    EXPECT_EQ(rightmost, 404); // the picture reaches x 425 with the key's width of 21
}

TEST(ChordTones, DictionaryExamples) {
    const ChordTables tables = builtTables();
    EXPECT_EQ(music::chordTones(tables, 0, 0, 0),
              (std::vector<ChordTone>{{60, 8, KeyShape::notchRight},
                                      {64, 52, KeyShape::notchLeft},
                                      {67, 96, KeyShape::notchBoth}}));
    EXPECT_EQ(music::chordTones(tables, 0, 0, 1),
              (std::vector<ChordTone>{{72, 162, KeyShape::notchRight},
                                      {64, 52, KeyShape::notchLeft},
                                      {67, 96, KeyShape::notchBoth}}));

    const auto bMinor11 = music::chordTones(tables, 11, 15, 0);
    std::vector<int> notes;
    for (const ChordTone& tone : bMinor11)
        notes.push_back(tone.note);
    EXPECT_EQ(notes, (std::vector<int>{71, 74, 78, 81, 85, 88}));
    ASSERT_EQ(bMinor11.size(), 6u);
    EXPECT_EQ(bMinor11[4], (ChordTone{85, 331, KeyShape::blackKey}));

    const auto fSharpDim7 = music::chordTones(tables, 6, 7, 3);
    notes.clear();
    for (const ChordTone& tone : fSharpDim7)
        notes.push_back(tone.note);
    EXPECT_EQ(notes, (std::vector<int>{78, 81, 84, 75}));
}

TEST(ChordTones, BadChoicesAndBadTablesGiveNoTones) {
    const ChordTables tables = builtTables();
    for (int root : {-1, 12, 1000})
        EXPECT_TRUE(music::chordTones(tables, root, 0, 0).empty()) << root;
    for (int type : {-1, 16, 19, 20})
        EXPECT_TRUE(music::chordTones(tables, 0, type, 0).empty()) << type;
    for (int inversion : {-1, 4})
        EXPECT_TRUE(music::chordTones(tables, 0, 3, inversion).empty()) << inversion;

    const ChordTables unbuilt;
    EXPECT_TRUE(music::chordTones(unbuilt, 5, 0, 0).empty());
    EXPECT_FALSE(music::offersInversion(unbuilt, 0, 0));

    // A step that points past the last key must not index the key table.
    ChordTables damaged = tables;
    damaged.chordIntervals[0][2] = 40;
    EXPECT_TRUE(music::chordTones(damaged, 11, 0, 0).empty());
    damaged.chordIntervals[0][2] = -5;
    EXPECT_TRUE(music::chordTones(damaged, 0, 0, 0).empty());
}

TEST(ChordTables, StepRowsAndKeySlots) {
    const ChordTables tables = builtTables();
    for (int type = 0; type < music::chordIntervalRows; ++type) {
        SCOPED_TRACE(type);
        const auto& row = tables.chordIntervals[type];
        if (type >= music::chordTypeCount) {
            EXPECT_TRUE(std::all_of(row.begin(), row.end(), [](int s) { return s == 0; }));
            continue;
        }
        const auto& semitones = typeRules[type].semitones;
        for (std::size_t p = 0; p < semitones.size(); ++p)
            EXPECT_EQ(row[p], semitones[p] + 1);
        if (semitones.size() < row.size()) {
            EXPECT_EQ(row[semitones.size()], music::chordEndMark);
        }
        EXPECT_EQ(music::chordToneCount(tables, type), static_cast<int>(semitones.size()));
    }
    EXPECT_EQ(tables.chordIntervals[15][6], music::chordEndMark); // six tones fill the row

    for (int slot = 0; slot < music::chordKeyboardSize; ++slot) {
        SCOPED_TRACE(slot);
        const ChordKey& key = tables.chordKeyboard[slot];
        if (slot < music::chordKeyboardUsed) {
            const ChordTone expected = keyOf(60 + slot);
            EXPECT_EQ(key, (ChordKey{expected.x, expected.shape, 60 + slot}));
        } else {
            EXPECT_EQ(key, ChordKey{});
        }
    }
    EXPECT_EQ(tables.chordKeyboard[12].x, 162);
    EXPECT_EQ(tables.chordKeyboard[24], (ChordKey{316, KeyShape::notchRight, 84}));
    EXPECT_EQ(tables.chordKeyboard[27], (ChordKey{353, KeyShape::blackKey, 87}));
    EXPECT_EQ(tables.chordKeyboard[28], (ChordKey{360, KeyShape::notchLeft, 88}));
}

TEST(ChordTables, BuildingAgainOverwritesEverything) {
    ChordTables tables = builtTables();
    tables.chordIntervals[3][1] = 7;
    tables.chordIntervals[18][0] = 5;
    tables.chordKeyboard[40] = {1, KeyShape::blackKey, 2};
    tables.chordKeyboard[0].x = 0;
    music::buildChordTable(tables);
    EXPECT_EQ(tables.chordIntervals, builtTables().chordIntervals);
    EXPECT_EQ(tables.chordKeyboard, builtTables().chordKeyboard);

    tables.chordKeyboard[5].note = 0;
    music::buildChordKeyboard(tables.chordKeyboard);
    EXPECT_EQ(tables.chordKeyboard, builtTables().chordKeyboard);
}

TEST(ChordTexts, ListTextsAndAlternateNames) {
    const std::vector<std::string> types = {"Major",   "Minor",   "6",       "7",
                                            "Major 7", "Minor 7", "Dim",     "Dim 7",
                                            "Aug",     "Aug 7",   "Sus 4",   "Minor 7 Flat 5",
                                            "9",       "Major 9", "Minor 9", "Minor 11"};
    const std::vector<std::string> roots = {"C",       "D Flat", "D",      "E Flat", "E",      "F",
                                            "F Sharp", "G",      "A Flat", "A",      "B Flat", "B"};
    const std::vector<std::string> alternates = {"M;Maj",
                                                 "m;min",
                                                 "Maj6;M6",
                                                 "dom7",
                                                 "M7;Maj7",
                                                 "m7;min7;-7",
                                                 "dim",
                                                 "dim7",
                                                 "aug;(#5);+5",
                                                 "aug7",
                                                 "(sus4)",
                                                 "1/2dim;1/2dim7;m7(b5);m7(-5)",
                                                 "7(add9)",
                                                 "M9;Maj7(add9);M7(add9)",
                                                 "m9;min9",
                                                 "m11;min11",
                                                 "",
                                                 "",
                                                 "",
                                                 "",
                                                 ""};
    for (int i = -1; i <= music::chordTypeCount; ++i)
        EXPECT_EQ(music::chordTypeText(i), i >= 0 && i < 16 ? types[i] : "") << i;
    for (int i = -1; i <= music::chordRootCount; ++i)
        EXPECT_EQ(music::chordRootText(i), i >= 0 && i < 12 ? roots[i] : "") << i;
    for (int i = -1; i <= music::alternateNameSlots; ++i)
        EXPECT_EQ(music::alternateName(i), i >= 0 && i < 21 ? alternates[i] : "") << i;
}

} // namespace
