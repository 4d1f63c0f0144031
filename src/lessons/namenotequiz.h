// Name That Note's rules without its window: the drawing of notes within a range and a set of
// names, the judging of each press and the score. Each handler step returns what the window
// must show and play.
#pragma once

#include "lessons/quizrules.h"

#include "music/notetable.h"

#include <bitset>
#include <optional>
#include <string>

namespace platform {
class Random;
}

namespace lessons {

// The running score; the average stays "0" until a note found is folded into it.
struct NameNoteScore {
    int guesses = 0; // for the current note
    int notesFound = 0;
    int totalGuesses = 0; // of every found note folded so far; saturates rather than overflowing
    std::optional<double> average;
    bool operator==(const NameNoteScore&) const = default;
};

// The guesses of the current note join the total and the average; the counter starts again.
void foldNoteScore(NameNoteScore& score);

// The "#,###.00" look: thousands separated by commas, two decimals rounded half away from
// zero, and no zero before the point (0 gives ".00", 1234.5 gives "1,234.50").
std::string formatAverage(double value);
// The average as its label shows it: "0" while there is none.
std::string averageText(const NameNoteScore& score);

class NameNoteQuiz {
  public:
    static constexpr int wrongGuessLimit = 99;
    static constexpr int flourishLength = 6; // notes rising by semitones to a found answer
    static constexpr int listedNames = 12;   // the names of keys 0 to 11 filter the draw
    using NameFilter = std::bitset<listedNames>;

    // What one handler step changes, in the order the window applies it.
    struct Step {
        std::optional<Verdict> verdict; // the status line; an empty text clears it
        std::optional<bool> orvin;      // imgOrvin shown or hidden
        bool releaseKey = false;        // the red key turns back
        std::optional<std::string> noteName;
        std::optional<int> sound;           // the key whose note starts
        std::optional<int> highlight;       // the key turned red
        std::optional<int> guessLimitCount; // the count to show while the limit's message is up
        std::optional<int> flourish;        // the key found: the flourish plays, then flourishDone
        bool askNewNote = false;            // the window runs the Middle C sequence
    };

    NameNoteQuiz(const music::NoteTable& table, platform::Random& random);

    void load();
    // 0 "Middle C and Higher", 1 "Middle C and Lower", 2 "Entire Keyboard".
    void chooseRange(int index);
    // Draws a note of the range whose name is in `filter` (no name selected: any note).
    Step newNote(NameFilter filter);
    // The ear button: the left button alone hears the note again, any other reveals it.
    Step earButton(bool leftButtonAlone);
    Step pressKey(int key);
    // The flourish of key `key` ended uncut: the key goes red and its name shows.
    Step flourishDone(int key);
    void resetScore();

    int range() const { return range_; }
    int targetNote() const { return targetNote_; }
    int answerNote() const { return answerNote_; }
    bool isAnswerNote(int key) const { return key == answerNote_; }
    bool noteAnswered() const { return noteAnswered_; }
    const NameNoteScore& score() const { return score_; }
    // Counts the draws, so that a wait can tell that a new note was asked meanwhile.
    int drawCount() const { return drawCount_; }

    // New notes are drawn by `draw` in place of the equal chance of every key.
    void setKeyDraw(KeyDraw draw) { keyDraw_ = std::move(draw); }

  private:
    std::string keyName(int key) const;
    void drawNote(NameFilter filter);
    void showNoteName(Step& step, int key, bool show);

    const music::NoteTable& table_;
    platform::Random& random_;
    int range_ = 0;
    KeyDraw keyDraw_;
    int targetNote_ = 0;
    int answerNote_ = 0;
    bool noteAnswered_ = false;
    bool nameShown_ = false;
    NameNoteScore score_;
    int drawCount_ = 0;
};

} // namespace lessons
