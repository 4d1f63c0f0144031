// The staff table: heights from the staff steps and the note picture of every key.
#include "music/stafftable.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using namespace music;

// Expected picture of keys 0..59, written out key by key.
constexpr std::array<int, noteTableSize> expectedGlyphs = {
    clowGlyph,       clowGlyph,       bnoteGlyph,      cnoteGlyph,      cnoteGlyph,
    regnoteGlyph,    regnoteGlyph,    regnoteGlyph,    regnoteGlyph,    regnoteGlyph,
    regnoteGlyph,    regnoteGlyph,    regnoteInvGlyph, regnoteInvGlyph, regnoteInvGlyph,
    regnoteInvGlyph, regnoteInvGlyph, regnoteInvGlyph, regnoteInvGlyph, regnoteInvGlyph,
    regnoteInvGlyph, regnoteInvGlyph, regnoteInvGlyph, regnoteInvGlyph, cnoteGlyph,
    cnoteGlyph,      regnoteGlyph,    regnoteGlyph,    regnoteGlyph,    regnoteGlyph,
    regnoteGlyph,    regnoteGlyph,    regnoteGlyph,    regnoteGlyph,    regnoteGlyph,
    regnoteGlyph,    regnoteInvGlyph, regnoteInvGlyph, regnoteInvGlyph, regnoteInvGlyph,
    regnoteInvGlyph, regnoteInvGlyph, regnoteInvGlyph, regnoteInvGlyph, cnoteInvGlyph,
    cnoteInvGlyph,   bnoteInvGlyph,   bnoteInvGlyph,   chighGlyph,      chighGlyph,
    dHighGlyph,      eHighGlyph,      eHighGlyph,      eHighGlyph,      chighGlyph,
    keepGlyph,       keepGlyph,       keepGlyph,       keepGlyph,       keepGlyph,
};

} // namespace

TEST(StaffTable, HeightAndPictureOfEveryKey) {
    NoteTable table;
    buildNoteNames(table, standardNotation);
    buildStaffData(table);

    constexpr int stepInOctave[12] = {0, 0, 1, 2, 2, 3, 3, 4, 5, 5, 6, 6};
    for (int key = 0; key < noteTableSize; ++key) {
        SCOPED_TRACE(key);
        if (key <= 52) {
            const int step = 7 * (key / 12) + stepInOctave[key % 12] + (key >= 24 ? 2 : 0);
            EXPECT_EQ(staffStep(key), step);
            EXPECT_EQ(table[key].staffTop, 2575 - 89 * step);
        } else {
            EXPECT_EQ(table[key].staffTop, 0);
        }
        EXPECT_EQ(table[key].glyph, expectedGlyphs[key]);
        EXPECT_FALSE(table[key].name.empty()) << "names are left alone";
    }

    const std::pair<int, int> examples[] = {{0, 2575}, {4, 2397}, {23, 1418}, {24, 1151},
                                            {28, 973}, {41, 261}, {52, -273}};
    for (const auto& [key, staffTop] : examples)
        EXPECT_EQ(table[key].staffTop, staffTop) << key;
    EXPECT_EQ(staffStep(24), 16);
    EXPECT_EQ(staffStep(23), 13);
}

TEST(StaffTable, KeysWithoutAStaffPlaceHaveNoStep) {
    for (int key : {-1, 53, 59, 60, 1000})
        EXPECT_EQ(staffStep(key), -1) << key;
}
