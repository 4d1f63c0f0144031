// The Chord Encyclopedia's rules: the key outlines, the inversion options of each chord type,
// the caption, and the notes of a press and a release over every choice.
#include "lessons/chordmodel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using lessons::ChordModel;
using lessons::KeyOutline;
using lessons::SoundStep;
using lessons::SoundSteps;
using lessons::Vertex;
using music::KeyShape;

namespace {

std::vector<Vertex> vertices(const KeyOutline& outline) {
    return {outline.keyPoints.begin(), outline.keyPoints.begin() + outline.count};
}

std::vector<int> noteOns(const SoundSteps& steps) {
    std::vector<int> notes;
    for (const SoundStep& step : steps)
        if (step.kind == SoundStep::noteOn)
            notes.push_back(step.note);
    return notes;
}

class ChordModelTest : public ::testing::Test {
  protected:
    ChordModelTest() {
        music::buildChordTable(tables);
        model.formLoad();
    }
    music::ChordTables tables;
    int lastInversionOption = lessons::noInversionOption;
    ChordModel model{tables, lastInversionOption};
};

} // namespace

TEST(ChordKeyOutline, EachShapeHasItsVerticesInOrder) {
    const int x = 100;
    EXPECT_EQ(vertices(lessons::keyOutline(KeyShape::blackKey, x)),
              (std::vector<Vertex>{{100, 64}, {100, 4}, {113, 4}, {113, 64}}));
    EXPECT_EQ(
        vertices(lessons::keyOutline(KeyShape::notchLeft, x)),
        (std::vector<Vertex>{{100, 107}, {100, 65}, {108, 65}, {108, 4}, {121, 4}, {121, 107}}));
    EXPECT_EQ(
        vertices(lessons::keyOutline(KeyShape::notchRight, x)),
        (std::vector<Vertex>{{100, 107}, {100, 4}, {113, 4}, {113, 65}, {121, 65}, {121, 107}}));
    EXPECT_EQ(vertices(lessons::keyOutline(KeyShape::notchBoth, x)),
              (std::vector<Vertex>{{100, 107},
                                   {100, 65},
                                   {108, 65},
                                   {108, 4},
                                   {113, 4},
                                   {113, 65},
                                   {121, 65},
                                   {121, 107}}));
    EXPECT_EQ(lessons::keyOutline(static_cast<KeyShape>(3), x).count, 0);
}

TEST_F(ChordModelTest, RootOnlyTypesCheckRootPositionAndLockTheInversions) {
    for (int type : {12, 13, 14, 15}) { // "9", "Major 9", "Minor 9", "Minor 11"
        model.cmbChordType_Click(5);
        model.root_opt_Click(2);
        model.cmbChordType_Click(type);
        EXPECT_EQ(model.checkedOption, 0) << type;
        EXPECT_EQ(model.optionEnabled, (std::array<bool, 4>{true, false, false, false})) << type;
        EXPECT_EQ(model.message, "Only the root position is shown for this chord.");
        EXPECT_EQ(lastInversionOption, 0);
        model.cmbChordType_Click(5); // "Minor 7"
        EXPECT_EQ(model.optionEnabled, (std::array<bool, 4>{true, true, true, true})) << type;
        EXPECT_EQ(model.message, "");
        EXPECT_EQ(model.alternateText, "Alternate Name: m7;min7;-7");
    }
}

TEST_F(ChordModelTest, APressWithNoOptionCheckedPlaysRootPosition) {
    EXPECT_EQ(model.checkedOption, -1);
    EXPECT_EQ(noteOns(model.view_button_MouseDown(6)), (std::vector<int>{66, 70, 73}));
    EXPECT_EQ(model.checkedOption, 0);
    EXPECT_EQ(lastInversionOption, 0);
    EXPECT_EQ(model.chordCaption, "F Sharp Major : Root Position");

    model.cmbChordType_Click(5);
    model.root_opt_Click(1);
    model.view_button_MouseDown(6);
    EXPECT_EQ(model.chordCaption, "F Sharp Minor 7 : First Inversion");
}

TEST_F(ChordModelTest, TheLastOptionOutlivesTheWindow) {
    model.root_opt_Click(2);
    ChordModel reloaded(tables, lastInversionOption);
    reloaded.formLoad();
    EXPECT_EQ(reloaded.checkedOption, -1);
    EXPECT_EQ(lastInversionOption, 2);
    reloaded.root_opt_Click(1);
    EXPECT_EQ(reloaded.checkedOption, 1);
    EXPECT_EQ(lastInversionOption, 1);
    reloaded.root_opt_Click(7); // no such option
    EXPECT_EQ(lastInversionOption, 1);
}

TEST_F(ChordModelTest, TheReleaseResetsTwiceAndEndsTheFirstFourPositions) {
    model.cmbChordType_Click(15); // B "Minor 11": six tones
    EXPECT_EQ(noteOns(model.view_button_MouseDown(11)), (std::vector<int>{71, 74, 78, 81, 85, 88}));
    EXPECT_TRUE(model.chordHeld());
    const SoundSteps stop = {{SoundStep::allNotesOff}, {SoundStep::noteOff}};
    EXPECT_EQ(model.root_opt_MouseUp(), stop);
    EXPECT_EQ(model.view_button_MouseUp(), (SoundSteps{{SoundStep::allNotesOff},
                                                       {SoundStep::noteOff},
                                                       {SoundStep::allNotesOff},
                                                       {SoundStep::noteOff},
                                                       {SoundStep::noteOffFor, 71},
                                                       {SoundStep::noteOffFor, 74},
                                                       {SoundStep::noteOffFor, 78},
                                                       {SoundStep::noteOffFor, 81}}));
    EXPECT_FALSE(model.chordHeld());
}

// Every root, type and offered inversion: the notes are the type's semitones over the root
// with the first k tones an octave up, and every mark lies inside the 569 by 112 picture on a
// key of the note's kind.
TEST_F(ChordModelTest, EveryChoiceSoundsItsTonesAndIsDrawnInsideThePicture) {
    const std::vector<std::vector<int>> semitones = {
        {0, 4, 7},         {0, 3, 7},         {0, 4, 7, 9},      {0, 4, 7, 10},
        {0, 4, 7, 11},     {0, 3, 7, 10},     {0, 3, 6},         {0, 3, 6, 9},
        {0, 4, 8},         {0, 4, 8, 10},     {0, 5, 7},         {0, 3, 6, 10},
        {0, 4, 7, 10, 14}, {0, 4, 7, 11, 14}, {0, 3, 7, 10, 14}, {0, 3, 7, 10, 14, 17}};
    const bool blackPitch[12] = {false, true,  false, true,  false, false,
                                 true,  false, true,  false, true,  false};
    int choices = 0;
    for (int type = 0; type < music::chordTypeCount; ++type) {
        const int tones = static_cast<int>(semitones[type].size());
        const int inversions = tones == 3 ? 3 : tones == 4 ? 4 : 1;
        for (int root = 0; root < music::chordRootCount; ++root) {
            for (int k = 0; k < inversions; ++k) {
                model.cmbChordType_Click(type);
                ASSERT_TRUE(model.optionEnabled[k]) << type << " " << k;
                model.root_opt_Click(k);
                const std::vector<int> notes = noteOns(model.view_button_MouseDown(root));
                std::vector<int> expected;
                for (int p = 0; p < tones; ++p)
                    expected.push_back(60 + root + semitones[type][p] + (p < k ? 12 : 0));
                ASSERT_EQ(notes, expected) << root << " " << type << " " << k;
                ASSERT_EQ(model.marks.size(), expected.size());
                for (std::size_t p = 0; p < expected.size(); ++p) {
                    const KeyOutline& mark = model.marks[p];
                    ASSERT_GE(mark.count, 4);
                    for (const Vertex& v : vertices(mark)) {
                        EXPECT_GE(v.x, 0);
                        EXPECT_LT(v.x, 569);
                        EXPECT_GE(v.y, 0);
                        EXPECT_LT(v.y, 112);
                    }
                    EXPECT_EQ(mark.count == 4, blackPitch[expected[p] % 12]) << expected[p];
                }
                model.view_button_MouseUp();
                ++choices;
            }
        }
    }
    EXPECT_EQ(choices, 564);
}

TEST_F(ChordModelTest, AnUnknownTypeOrRootOrADamagedRowGivesNoChord) {
    model.cmbChordType_Click(16);
    EXPECT_EQ(model.alternateText, "Alternate Name: ");
    EXPECT_EQ(model.optionEnabled[3], false);
    EXPECT_TRUE(model.view_button_MouseDown(0).empty());
    EXPECT_TRUE(model.marks.empty());
    model.cmbChordType_Click(-1);
    EXPECT_TRUE(model.view_button_MouseDown(0).empty());

    model.cmbChordType_Click(0);
    EXPECT_TRUE(model.view_button_MouseDown(12).empty());
    EXPECT_TRUE(model.view_button_MouseDown(-1).empty());
    tables.chordIntervals[0][1] = 30; // slot 29 and beyond are no keys
    EXPECT_TRUE(model.view_button_MouseDown(0).empty());
    EXPECT_TRUE(model.marks.empty());
    EXPECT_EQ(model.chordNotes, (std::array<int, 7>{}));
}
