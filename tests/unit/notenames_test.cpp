#include "music/notetable.h"

#include <gtest/gtest.h>

TEST(NoteNames, BothNotationsByPitchClass) {
    music::NoteTable table;
    music::buildNoteNames(table, music::solfeggioNotation);
    EXPECT_EQ(table[64 - 36].name, "Me");
    EXPECT_EQ(table[71 - 36].name, "Ti");
    EXPECT_EQ(table[61 - 36].name, "Do#");
    music::buildNoteNames(table, music::standardNotation);
    EXPECT_EQ(table[63 - 36].name, "Eb");
    EXPECT_EQ(table[66 - 36].name, "F#");
    EXPECT_EQ(table[70 - 36].name, "Bb");
    for (int note : {36, 48, 72, 84})
        EXPECT_EQ(table[note - 36].name, table[60 - 36].name) << note;
    const char* standard[] = {"C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"};
    for (int i = 0; i < music::noteTableSize; ++i)
        EXPECT_EQ(table[i].name, standard[i % 12]) << i;
}
