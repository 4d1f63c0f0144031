// Name That Note's rules: the score and its average, the draw by range and name filter and the
// judging of presses, without a window.
#include "lessons/namenotequiz.h"

#include "support/testplatform.h"

#include "music/notetable.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

using lessons::NameNoteQuiz;
using lessons::NameNoteScore;

namespace {

// The draw that asks key `key` in "Middle C and Higher" (keys 24..52).
double draw(int key) {
    return (key - 24 + 0.5) / 29;
}

class NameNoteQuizTest : public ::testing::Test {
  protected:
    NameNoteQuizTest() {
        music::buildNoteNames(table, music::standardNotation);
        quiz.load();
    }

    void newNote(int key) {
        random.values = {draw(key)};
        quiz.newNote({});
        ASSERT_EQ(quiz.targetNote(), key);
    }

    music::NoteTable table;
    testing_support::ScriptedRandom random;
    NameNoteQuiz quiz{table, random};
};

} // namespace

TEST(NameNoteFormat, AverageHasThousandsAndTwoDecimalsButNoLeadingZero) {
    const std::vector<std::pair<double, std::string>> cases = {
        {0, ".00"},
        {0.5, ".50"},
        {0.004, ".00"},
        {0.995, "1.00"},
        {3, "3.00"},
        {4.0 / 3, "1.33"},
        {5.0 / 3, "1.67"},
        {0.625, ".63"},  // half rounds up
        {2.675, "2.68"}, // though its double lies just below
        {999.999, "1,000.00"},
        {1234.5, "1,234.50"},
        {1234567.891, "1,234,567.89"},
        {-1.5, "-1.50"},
        {2147483647.0, "2,147,483,647.00"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(lessons::formatAverage(value), text) << value;
}

TEST(NameNoteFormat, FoldingSaturatesAndAveragesOnlyFoundNotes) {
    NameNoteScore score{5, 1, INT_MAX - 1, {}};
    lessons::foldNoteScore(score);
    EXPECT_EQ(score, (NameNoteScore{0, 1, INT_MAX, double(INT_MAX)}));
    EXPECT_EQ(lessons::averageText(score), "2,147,483,647.00");

    score = {3, 0, 4, {}};
    lessons::foldNoteScore(score);
    EXPECT_EQ(score, (NameNoteScore{0, 0, 7, {}}));
    EXPECT_EQ(lessons::averageText(score), "0");
}

// After each step: the three counters and the average, and the sum behind the average.
namespace {
struct ScoreStep {
    enum Kind { press, newNote, reveal, resetScore } kind;
    int key;   // press: the key pressed; newNote: the key asked
    int count; // press: how many times
    int guesses, found;
    std::string average;
    int total;
};
} // namespace

namespace {
struct ScoreCase {
    const char* name;
    std::vector<ScoreStep> steps;
    int limits = 0; // times the 100-guess message is due
};
} // namespace

TEST_F(NameNoteQuizTest, ScoreAfterEachStep) {
    using S = ScoreStep;
    // Every case starts on A4 (key 33); 30 is F#4, 40 E5.
    const std::vector<ScoreCase> cases = {
        {"found at the third guess",
         {{S::press, 30, 1, 1, 0, "0", 0},
          {S::press, 31, 1, 2, 0, "0", 0},
          {S::press, 33, 1, 3, 1, "0", 0},
          {S::newNote, 40, 1, 0, 1, "3.00", 3}}},
        {"guesses on a note never found are discarded",
         {{S::press, 30, 1, 1, 0, "0", 0},
          {S::press, 31, 1, 2, 0, "0", 0},
          {S::newNote, 40, 1, 0, 0, "0", 0},
          {S::press, 40, 1, 1, 1, "0", 0},
          {S::newNote, 33, 1, 0, 1, "1.00", 1}}},
        {"revealed, then clicked: one guess, one note",
         {{S::press, 30, 1, 1, 0, "0", 0},
          {S::reveal, 0, 1, 0, 0, "0", 0},
          {S::press, 30, 1, 0, 0, "0", 0}, // the name is shown: no guess
          {S::press, 33, 1, 1, 1, "0", 0},
          {S::newNote, 40, 1, 0, 1, "1.00", 1}}},
        {"presses after the note was found count nothing",
         {{S::press, 33, 1, 1, 1, "0", 0},
          {S::press, 30, 1, 1, 1, "0", 0},
          {S::press, 33, 1, 1, 1, "0", 0},
          {S::reveal, 0, 1, 1, 1, "0", 0}, // a found note keeps its guesses
          {S::newNote, 40, 1, 0, 1, "1.00", 1}}},
        {"the average of several notes",
         {{S::press, 33, 1, 1, 1, "0", 0},
          {S::newNote, 40, 1, 0, 1, "1.00", 1},
          {S::press, 40, 1, 1, 2, "1.00", 1},
          {S::newNote, 30, 1, 0, 2, "1.00", 2},
          {S::press, 31, 1, 1, 2, "1.00", 2},
          {S::press, 30, 1, 2, 3, "1.00", 2},
          {S::newNote, 40, 1, 0, 3, "1.33", 4}}},
        {"the hundredth wrong guess starts the count again",
         {{S::press, 30, 99, 99, 0, "0", 0},
          {S::press, 30, 1, 0, 0, "0", 0},
          {S::press, 30, 1, 1, 0, "0", 0},
          {S::press, 33, 1, 2, 1, "0", 0},
          {S::newNote, 40, 1, 0, 1, "2.00", 2}},
         1},
        {"Reset Score clears all three and the sum",
         {{S::press, 30, 1, 1, 0, "0", 0},
          {S::press, 33, 1, 2, 1, "0", 0},
          {S::newNote, 40, 1, 0, 1, "2.00", 2},
          {S::press, 40, 1, 1, 2, "2.00", 2},
          {S::resetScore, 0, 1, 0, 0, "0", 0},
          {S::newNote, 33, 1, 0, 0, "0", 0},
          {S::press, 31, 1, 1, 0, "0", 0},
          {S::press, 33, 1, 2, 1, "0", 0},
          {S::newNote, 40, 1, 0, 1, "2.00", 2}}},
    };
    for (const ScoreCase& c : cases) {
        SCOPED_TRACE(c.name);
        quiz.load();
        newNote(33);
        int limits = 0;
        for (size_t i = 0; i < c.steps.size(); ++i) {
            const ScoreStep& s = c.steps[i];
            SCOPED_TRACE(i);
            switch (s.kind) {
            case S::press:
                for (int n = 0; n < s.count; ++n) {
                    const NameNoteQuiz::Step step = quiz.pressKey(s.key);
                    if (step.guessLimitCount) {
                        EXPECT_EQ(*step.guessLimitCount, 100);
                        ++limits;
                    }
                    if (step.flourish)
                        quiz.flourishDone(*step.flourish);
                }
                break;
            case S::newNote:
                newNote(s.key);
                break;
            case S::reveal:
                quiz.earButton(false);
                break;
            case S::resetScore:
                quiz.resetScore();
                break;
            }
            EXPECT_EQ(quiz.score().guesses, s.guesses);
            EXPECT_EQ(quiz.score().notesFound, s.found);
            EXPECT_EQ(lessons::averageText(quiz.score()), s.average);
            EXPECT_EQ(quiz.score().totalGuesses, s.total);
        }
        EXPECT_EQ(limits, c.limits);
    }
}

namespace {
struct DrawCase {
    const char* name;
    int range;
    std::vector<int> selected; // names of keys 0..11
    std::vector<double> draws;
    int expected;
    size_t left; // draws not used
};
} // namespace

TEST_F(NameNoteQuizTest, DrawsFollowTheRangeAndTheNameFilter) {
    const double top = std::nextafter(1.0, 0.0);
    std::vector<double> noFsharp(101, 0.0); // 101 draws of Middle C
    noFsharp.push_back(draw(30));
    const std::vector<DrawCase> cases = {
        {"higher: lowest", 0, {}, {0.0}, 24, 0},
        {"higher: highest", 0, {}, {top}, 52, 0},
        {"lower: lowest", 1, {}, {0.0}, 0, 0},
        {"lower: highest is Bb3, never B3", 1, {}, {top}, 22, 0},
        {"entire: highest", 2, {}, {top}, 52, 0},
        {"faulty draws stay in range", 1, {}, {1.0}, 0, 0},
        {"no filter takes the first draw", 0, {}, {draw(25), draw(30)}, 25, 1},
        {"F# only: the first F#", 0, {6}, {draw(24), draw(25), draw(30), draw(42)}, 30, 1},
        {"F# only: any octave", 0, {6}, {draw(41), draw(54 - 12)}, 42, 0},
        {"C or F#", 0, {0, 6}, {draw(26), draw(36), draw(30)}, 36, 1},
        {"F# only, lower range", 1, {6}, {0.0, (18 + 0.5) / 23}, 18, 0},
        {"101 draws without F#: the 101st stands", 0, {6}, noFsharp, 24, 1},
    };
    for (const DrawCase& c : cases) {
        SCOPED_TRACE(c.name);
        quiz.chooseRange(c.range);
        NameNoteQuiz::NameFilter filter;
        for (int name : c.selected)
            filter.set(static_cast<size_t>(name));
        random.values.assign(c.draws.begin(), c.draws.end());
        const int reseeds = random.reseeds;
        const NameNoteQuiz::Step step = quiz.newNote(filter);
        EXPECT_EQ(quiz.targetNote(), c.expected);
        EXPECT_EQ(quiz.answerNote(), c.expected);
        EXPECT_EQ(step.sound, c.expected);
        EXPECT_EQ(step.noteName, "");
        EXPECT_EQ(random.values.size(), c.left);
        EXPECT_EQ(random.reseeds - reseeds, static_cast<int>(c.draws.size() - c.left));
    }
    quiz.chooseRange(3); // no such range: the last one stays
    EXPECT_EQ(quiz.range(), 0);
}

TEST_F(NameNoteQuizTest, PressesAreJudged) {
    newNote(33);
    NameNoteQuiz::Step step = quiz.pressKey(30);
    EXPECT_EQ(step.verdict->text, "That is not the correct key, you pressed 'F#'");
    EXPECT_EQ(step.sound, 30);
    EXPECT_FALSE(step.flourish);

    step = quiz.pressKey(33);
    EXPECT_EQ(step.verdict->text, lessons::verdicts::correct);
    EXPECT_EQ(step.flourish, 33);
    EXPECT_EQ(step.orvin, true);
    EXPECT_FALSE(step.sound);
    EXPECT_TRUE(quiz.noteAnswered());
    // While the flourish plays the name is not shown yet: the note is still found.
    EXPECT_EQ(quiz.pressKey(31).verdict->text, lessons::verdicts::answered);
    step = quiz.flourishDone(33);
    EXPECT_EQ(step.highlight, 33);
    EXPECT_EQ(step.noteName, "A");

    step = quiz.pressKey(24);
    EXPECT_EQ(step.verdict->text, lessons::verdicts::answered);
    EXPECT_TRUE(step.askNewNote);
    EXPECT_FALSE(step.sound);

    // A revealed Middle C is not found by pressing it: the press asks a new note.
    newNote(24);
    step = quiz.earButton(false);
    EXPECT_EQ(step.highlight, 24);
    EXPECT_EQ(step.noteName, "C");
    EXPECT_FALSE(step.sound);
    step = quiz.pressKey(24);
    EXPECT_TRUE(step.askNewNote);
    EXPECT_EQ(quiz.score().notesFound, 1);
    EXPECT_EQ(quiz.earButton(true).sound, 24);

    for (int key : {-1, 65, 1000})
        EXPECT_FALSE(quiz.pressKey(key).orvin) << key;
}
