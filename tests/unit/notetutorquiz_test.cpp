// The Note Tutor's rules: the draw of new notes by clef, the judging of presses, the mode and
// the guess timer's state, without a window.
#include "lessons/notetutorquiz.h"

#include "support/notetutorjudging.h"
#include "support/testplatform.h"

#include "music/notetable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

using lessons::NoteTutorQuiz;
using lessons::Verdict;

namespace {

using Kind = Verdict::Kind;
using Draw = NoteTutorQuiz::Draw;

class NoteTutorQuizTest : public ::testing::Test {
  protected:
    NoteTutorQuizTest() { music::buildNoteNames(table, music::standardNotation); }

    // Asks treble key `key` in "Guess Note" mode.
    void ask(NoteTutorQuiz& q, int key) {
        if (!q.guessNote())
            q.chooseMode(1);
        random.values = {(key - 24 + 0.5) / 29};
        q.newNote();
        ASSERT_EQ(q.targetNote(), key);
    }

    music::NoteTable table;
    testing_support::ScriptedRandom random;
    int clefSetting = 0;
    NoteTutorQuiz quiz{table, random, clefSetting};
};

} // namespace

TEST_F(NoteTutorQuizTest, NewNotesCoverTheirClefRangeAndNeverAskB3) {
    struct Range {
        int clef, first, last;
    };
    for (const Range range : {Range{0, 24, 52}, Range{1, 0, 22}}) {
        SCOPED_TRACE(range.clef);
        if (quiz.trebleClef() != (range.clef == 0))
            quiz.switchClef();
        EXPECT_EQ(clefSetting, range.clef);
        std::set<int> asked;
        std::vector<double> draws{0.0, 0.999999};
        for (int i = 0; i < 1000; ++i)
            draws.push_back(i / 1000.0);
        for (double r : draws) {
            random.values = {r};
            const NoteTutorQuiz::Step step = quiz.newNote();
            const int key = quiz.targetNote();
            ASSERT_EQ(key, range.first +
                               static_cast<int>(std::floor(r * (range.last - range.first + 1))))
                << r;
            ASSERT_EQ(step.sound, key);
            ASSERT_EQ(step.draw, (Draw{key, false, false}));
            ASSERT_EQ(quiz.shownNote(), key);
            asked.insert(key);
        }
        EXPECT_EQ(asked.size(), static_cast<size_t>(range.last - range.first + 1));
        EXPECT_EQ(asked.count(23), 0u);
    }
    EXPECT_EQ(random.reseeds, 2 * 1002);
    EXPECT_FALSE(quiz.nameShown());
}

TEST_F(NoteTutorQuizTest, FaultyRandomDrawsStayInTheClefRange) {
    for (double r : {1.0, 7.5, -0.25, std::numeric_limits<double>::quiet_NaN(),
                     std::numeric_limits<double>::infinity()}) {
        random.values = {r};
        quiz.newNote();
        EXPECT_EQ(quiz.targetNote(), 24) << r;
    }
}

TEST_F(NoteTutorQuizTest, GuessNoteJudgesEachPress) {
    for (const testing_support::NoteTutorJudging& c : testing_support::noteTutorJudging()) {
        SCOPED_TRACE(c.name);
        int clef = 0;
        NoteTutorQuiz q(table, random, clef);
        ask(q, c.asked);
        NoteTutorQuiz::Step step;
        for (int key : c.presses)
            step = q.pressKey(key);
        EXPECT_EQ(step.verdict.value_or(Verdict{"none"}), c.verdict);
        EXPECT_EQ(step.sound, c.sound);
        EXPECT_EQ(step.highlight, c.highlight);
        EXPECT_EQ(step.askNewNote, c.askNewNote);
        EXPECT_EQ(q.nameShown(), c.nameShown);
        // Only a played key is written, and it becomes the note to reveal.
        EXPECT_EQ(step.draw.has_value(), c.highlight.has_value());
        EXPECT_EQ(q.targetNote(), c.highlight.value_or(c.asked));
    }
}

TEST_F(NoteTutorQuizTest, GuessNoteFirstAsksTheLastKeyPlayedOrKeyZero) {
    NoteTutorQuiz::Step step = quiz.chooseMode(1);
    EXPECT_EQ(step.draw, (Draw{0, false, false}));
    EXPECT_TRUE(step.releaseKey);
    EXPECT_FALSE(step.sound);
    quiz.chooseMode(0);
    quiz.pressKey(30);
    EXPECT_TRUE(quiz.nameShown());
    step = quiz.chooseMode(1);
    EXPECT_EQ(step.draw, (Draw{30, false, false}));
    EXPECT_FALSE(quiz.nameShown());
    EXPECT_FALSE(quiz.chooseMode(2).verdict) << "no such mode";
    EXPECT_TRUE(quiz.guessNote());
}

TEST_F(NoteTutorQuizTest, HearAndSeeRevealsInPlaceAndAnswers) {
    ask(quiz, 33);
    const NoteTutorQuiz::Step step = quiz.hearAndSee();
    EXPECT_EQ(step.draw, (Draw{33, true, true}));
    EXPECT_EQ(step.sound, 33);
    EXPECT_EQ(step.highlight, 33);
    EXPECT_EQ(quiz.pressKey(30).verdict->text, lessons::verdicts::answered);
}

// Keys 60..64 have no record: they sound, but the staff and its name stay as they were.
TEST_F(NoteTutorQuizTest, KeysWithoutANameNeitherAnswerNorMoveTheShownNote) {
    ask(quiz, 33);
    EXPECT_EQ(quiz.pressKey(64).verdict->text, "That is not the correct key, you pressed ''.");
    quiz.chooseMode(0);
    const NoteTutorQuiz::Step step = quiz.pressKey(62);
    EXPECT_EQ(step.sound, 62);
    EXPECT_EQ(quiz.shownNote(), 33);
    EXPECT_FALSE(quiz.nameShown());
    for (int key : {-1, 65, 99})
        EXPECT_FALSE(quiz.pressKey(key).sound) << key;
}

TEST_F(NoteTutorQuizTest, TheTimerRunsWhileGuessingWithAnInterval) {
    quiz.chooseMode(1); // "Guess Timer On" unchecked: no count
    EXPECT_FALSE(quiz.timerEnabled());
    EXPECT_EQ(quiz.timerInterval(), 0);

    quiz.setGuessTimer({true, 5000});
    ask(quiz, 33);
    EXPECT_EQ(quiz.timerInterval(), 5000);
    quiz.pressKey(30); // a wrong key does not stop it
    EXPECT_EQ(quiz.timerInterval(), 5000);
    EXPECT_TRUE(quiz.timerEnabled());
    quiz.pressKey(33); // the right key does
    EXPECT_EQ(quiz.timerInterval(), 0);
    EXPECT_FALSE(quiz.timerEnabled());

    ask(quiz, 40);
    EXPECT_EQ(quiz.timeUp().draw, (Draw{40, true, true}));
    const NoteTutorQuiz::Step done = quiz.timeUpDone();
    EXPECT_EQ(done.orvin, true);
    EXPECT_EQ(quiz.timerInterval(), 0);

    quiz.setGuessTimer({true, std::numeric_limits<int>::max()});
    ask(quiz, 41);
    EXPECT_EQ(quiz.timerInterval(), 65535) << "the longest the timer holds";
    EXPECT_EQ(quiz.chooseMode(0).orvin, false);
    EXPECT_FALSE(quiz.timerEnabled());
}

TEST_F(NoteTutorQuizTest, StickyKeysDecideTheRelease) {
    EXPECT_TRUE(quiz.stickyKeys());
    EXPECT_FALSE(quiz.releaseKey().releaseKey);
    EXPECT_TRUE(quiz.switchStickyKeys().releaseKey);
    EXPECT_TRUE(quiz.releaseKey().releaseKey);
    EXPECT_FALSE(quiz.switchStickyKeys().releaseKey);
}

TEST_F(NoteTutorQuizTest, TheGuessTimerWindowSwitchesAndSetsTheTimer) {
    quiz.acceptGuessTime(4000); // Play Keyboard: OK leaves the interval alone
    EXPECT_EQ(quiz.timerInterval(), 0);
    quiz.switchGuessTimer(true);
    EXPECT_TRUE(quiz.timerEnabled());
    quiz.chooseMode(1);
    EXPECT_TRUE(quiz.acceptGuessTime(4000).restartTimer);
    EXPECT_EQ(quiz.timerInterval(), 4000);
    EXPECT_TRUE(quiz.acceptGuessTime(100000).restartTimer);
    EXPECT_EQ(quiz.timerInterval(), 65535);
    // Unchecked: stopped, the interval kept; choosing Guess Note again starts no count.
    quiz.switchGuessTimer(false);
    EXPECT_FALSE(quiz.timerEnabled());
    EXPECT_EQ(quiz.timerInterval(), 65535);
    quiz.chooseMode(0);
    quiz.chooseMode(1);
    EXPECT_FALSE(quiz.timerEnabled());
    EXPECT_FALSE(quiz.timerCounting());
    // Checked again in Play Keyboard: enabled, but the kept interval counts only in Guess Note.
    quiz.chooseMode(0);
    quiz.switchGuessTimer(true);
    EXPECT_TRUE(quiz.timerEnabled());
    EXPECT_FALSE(quiz.timerCounting());
    quiz.chooseMode(1);
    EXPECT_TRUE(quiz.timerEnabled());
}

TEST_F(NoteTutorQuizTest, OnlyPlayedKeysAreMarkedForTheRecording) {
    EXPECT_TRUE(quiz.pressKey(24).played);
    quiz.chooseMode(1);
    random.values = {0.5};
    EXPECT_FALSE(quiz.newNote().played);
    EXPECT_FALSE(quiz.pressKey(quiz.targetNote() + 1).played); // wrong: sounds, not played
    EXPECT_TRUE(quiz.pressKey(quiz.targetNote()).played);
    EXPECT_FALSE(quiz.hearAndSee().played);
    EXPECT_FALSE(quiz.showPlayedNote(40).played);
}
