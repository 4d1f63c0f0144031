// The Keyboard Basics model: topic texts and sounds, the accidentals of each signature and the
// Great Staff's names.
#include "lessons/keyboardbasics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using lessons::AccidentalPicture;
using lessons::KeyboardBasics;
using music::Accidental;
using music::Staff;

namespace {

// The sound routines as a list of what was asked of them.
class RecordingSound final : public music::ScaleSound {
  public:
    bool on = true;
    std::vector<std::string> events;
    bool musicOn() override { return on; }
    void noteOn(int note) override { events.push_back("on " + std::to_string(note)); }
    void noteOff() override { events.push_back("off"); }
    void allNotesOff() override { events.push_back("reset"); }
    void waitSeconds(double seconds) override {
        events.push_back("wait " + std::to_string(int(seconds * 1000)));
    }
};

std::vector<std::string> scaleFrom(int start) {
    std::vector<std::string> events;
    for (int step : {0, 2, 4, 5, 7, 9, 11, 12}) {
        events.insert(events.end(), {"wait 200", "off", "on " + std::to_string(start + step)});
    }
    events.insert(events.end(), {"wait 200", "reset", "off"});
    return events;
}

struct TopicCase {
    int topic;
    const char* label;
    const char* text;
    int note;
    bool scale;
};

const TopicCase topicCases[] = {
    {0, "Black Keys",
     "The Black Keys have two names, sharps and flats.  The key is named with respect to the "
     "white key that appears to the right or left of it.   It is called a flat if it appears to "
     "the left of the white key, and is named a sharp if it appears to the right of a white "
     "key.  Therefore, C Sharp and D Flat are the same key. The distance between two keys of the "
     "same name is called an octave.  Click on the Octave button for more information.",
     61, false},
    {1, "Sharps",
     "Sharps are named with respect to the name of the white key to the left of them.  Sharps "
     "are one-half step (semi-tone) higher on the music scale than the white key associated with "
     "it.  Sharps are usually associated with the black keys, two exceptions to this rule are E "
     "Sharp which is really F, and B Sharp which is really C.  Notice that there is no black key "
     "between E and F, or B and C.",
     66, false},
    {2, "Flats",
     "Flats are named with respect to the name of the white key to the right of them.  A Flat "
     "is one-half step (semi-tone) lower on the music scale than the white key associated with "
     "it.  Flats are usually associated with the black keys, two exceptions to this rule are F "
     "Flat which is really E, and C Flat which is really B.  Notice that there is no black key "
     "between E and F, or B and C.",
     73, false},
    {3, "WhiteKeys",
     "The White Keys are named from A-G, and then the names repeat.  The distance between two "
     "keys of the same name is called an octave.  Click on the Octave button for more "
     "information.  ",
     57, false},
    {4, "Middle C",
     "Middle C is located by finding the center most key named C on the piano keyboard.  It is "
     "represented on the sheet music by the note on the first ledger line between the bass and "
     "treble clefs.  The note that appears here has a small line drawn through the center of it.",
     60, false},
    {5, "Octave",
     "An octave is defined as the eighth full tone below or above a given tone.  What is "
     "important to remember is that for any given key (i.e. B), an octave is represented by the "
     "distance between that key and the next key of the same name on the piano.  This is shown "
     "by the lines on the graphic keyboard.  Notice that the tone is the same but the pitch "
     "(highness or lowness of sound) is higher (right) or lower (left).",
     64, true},
};

} // namespace

TEST(KeyboardBasics, EveryTopicShowsItsFullTextAndSoundsItsExample) {
    for (const TopicCase& c : topicCases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(lessons::topicLabel(c.topic), c.label);
        EXPECT_EQ(lessons::topicText(c.topic), c.text);

        KeyboardBasics model;
        model.hideText();
        const auto sound = model.chooseTopic(c.topic);
        ASSERT_TRUE(sound);
        EXPECT_TRUE(model.textVisible());
        EXPECT_EQ(model.text(), c.text);
        EXPECT_EQ(sound->note, c.note);
        EXPECT_EQ(sound->scale, c.scale);

        RecordingSound recorder;
        lessons::playTopicSound(recorder, *sound);
        const std::vector<std::string> expected =
            c.scale ? scaleFrom(64)
                    : std::vector<std::string>{"on " + std::to_string(c.note), "wait 200", "reset",
                                               "off"};
        EXPECT_EQ(recorder.events, expected);
    }
    EXPECT_EQ(lessons::topicText(6), "Click on any of the question marks for more information! ");
    EXPECT_EQ(lessons::initialTopicText(),
              "Click on any of the question marks around the keyboard "
              "to obtain more information about the piano keyboard.\n");
}

TEST(KeyboardBasics, QuestionMarkSixReplacesTheTextOnlyAndOtherIndexesDoNothing) {
    KeyboardBasics model;
    EXPECT_TRUE(model.textVisible());
    EXPECT_EQ(model.text(), lessons::initialTopicText());
    model.hideText();

    EXPECT_FALSE(model.chooseTopic(6));
    EXPECT_FALSE(model.textVisible());
    EXPECT_EQ(model.text(), lessons::topicText(6));

    for (int bad : {-1, 7, 1000}) {
        EXPECT_FALSE(model.chooseTopic(bad));
        EXPECT_EQ(lessons::topicText(bad), "");
        EXPECT_EQ(lessons::topicLabel(bad), "");
    }
    EXPECT_FALSE(model.textVisible());
    EXPECT_EQ(model.text(), lessons::topicText(6));
}

TEST(KeyboardBasics, WithMusicOffTheOctaveScaleIsSkipped) {
    RecordingSound recorder;
    recorder.on = false;
    lessons::playTopicSound(recorder, {lessons::noSingleNote, true});
    EXPECT_TRUE(recorder.events.empty());
}

TEST(KeyboardBasics, SignaturesShowTheirAccidentalsSlotBySlot) {
    // F major: B flat on both staves.
    EXPECT_EQ(lessons::accidentalPictures(0),
              (std::vector<AccidentalPicture>{{Accidental::flat, Staff::treble, 0},
                                              {Accidental::flat, Staff::bass, 0}}));
    EXPECT_TRUE(lessons::accidentalPictures(7).empty());
    for (int bad : {-1, 15})
        EXPECT_TRUE(lessons::accidentalPictures(bad).empty());

    struct Full {
        int index;
        Accidental kind;
    };
    for (const Full full : {Full{14, Accidental::sharp}, Full{6, Accidental::flat}}) {
        const auto pictures = lessons::accidentalPictures(full.index);
        ASSERT_EQ(pictures.size(), 14u);
        for (int slot = 0; slot < 7; ++slot) {
            EXPECT_EQ(pictures[2 * slot], (AccidentalPicture{full.kind, Staff::treble, slot}));
            EXPECT_EQ(pictures[2 * slot + 1], (AccidentalPicture{full.kind, Staff::bass, slot}));
        }
    }

    EXPECT_EQ(lessons::accidentalDescription({Accidental::flat, Staff::treble, 0}),
              "B flat on the treble staff");
    EXPECT_EQ(lessons::accidentalDescription({Accidental::sharp, Staff::bass, 6}),
              "B sharp on the bass staff");
    EXPECT_EQ(lessons::accidentalDescription({Accidental::sharp, Staff::treble, 7}), "");
}

TEST(KeyboardBasics, ChoosingASignatureReplacesTheAccidentalsUnlessDisabledOrOutOfRange) {
    KeyboardBasics model;
    EXPECT_EQ(model.currentSymbol(), Accidental::none);
    EXPECT_EQ(model.chooseKeySignature(0), 0);
    EXPECT_EQ(model.shownAccidentals().size(), 2u);
    EXPECT_EQ(model.currentSymbol(), Accidental::flat);

    EXPECT_EQ(model.chooseKeySignature(7), 7);
    EXPECT_TRUE(model.shownAccidentals().empty());

    EXPECT_EQ(model.chooseKeySignature(14), 14);
    EXPECT_EQ(model.currentSymbol(), Accidental::sharp);
    for (int bad : {-1, 15}) {
        EXPECT_FALSE(model.chooseKeySignature(bad));
        EXPECT_EQ(model.shownAccidentals().size(), 14u);
    }

    model.keySigClickEnabled = false;
    EXPECT_FALSE(model.chooseKeySignature(0));
    EXPECT_EQ(model.shownAccidentals().size(), 14u);
}

TEST(KeyboardBasics, ActivationClearsTheAccidentalsAndAsksForTheLargeFontShiftsOnce) {
    KeyboardBasics small;
    EXPECT_FALSE(small.activate(0));
    EXPECT_FALSE(small.activate(0));

    KeyboardBasics large;
    large.chooseKeySignature(3);
    EXPECT_TRUE(large.activate(1));
    EXPECT_TRUE(large.shownAccidentals().empty());
    EXPECT_FALSE(large.activate(1));
}

TEST(KeyboardBasics, GreatStaffNamesFollowTheNotationWithDashesOnLedgerLinesInStandardOnly) {
    using lessons::greatStaffName;
    EXPECT_EQ(greatStaffName(Staff::treble, 0, 1), "-C-");
    EXPECT_EQ(greatStaffName(Staff::bass, 13, 1), "-C-");
    EXPECT_EQ(greatStaffName(Staff::treble, 0, 2), "Do");
    EXPECT_EQ(greatStaffName(Staff::bass, 13, 2), "Do");
    EXPECT_EQ(greatStaffName(Staff::treble, 2, 2), "Mi");
    EXPECT_EQ(greatStaffName(Staff::bass, 8, 2), "Me");
    for (int i = 0; i < 14; ++i) {
        for (const Staff staff : {Staff::treble, Staff::bass}) {
            const std::string_view standard = greatStaffName(staff, i, 1);
            const bool ledger = staff == Staff::treble ? i == 0 || i == 12 : i == 1 || i == 13;
            EXPECT_EQ(standard.front() == '-' && standard.back() == '-', ledger) << i;
            EXPECT_EQ(greatStaffName(staff, i, 2).find('-'), std::string_view::npos) << i;
        }
    }
    EXPECT_EQ(greatStaffName(Staff::treble, 0, 0), "Do"); // any other notation: solfeggio
    EXPECT_EQ(greatStaffName(Staff::treble, 14, 1), "");
    EXPECT_EQ(greatStaffName(Staff::bass, -1, 2), "");
}
