// The Note Tutor's rules without its window: the mode, the note asked and the judging of each
// press, the clef's range, Sticky Keys and the guess timer's state. Each handler step returns
// what the window must show and play.
#pragma once

#include "lessons/quizrules.h"

#include "music/notetable.h"

#include <optional>

namespace platform {
class Random;
}

namespace lessons {

// What the guess-timer window sets: "Guess Timer On" and the time allowed for a guess, as the
// timer's interval in milliseconds.
struct GuessTimerSetting {
    bool guessTimerOn = false;
    int guessInterval = 0;
};

class NoteTutorQuiz {
  public:
    // A note written on the staff: advancing one step, or in place.
    struct Draw {
        int key = 0;
        bool showName = false;
        bool inPlace = false;
        bool operator==(const Draw&) const = default;
    };

    // What one handler step changes, in the order the window applies it.
    struct Step {
        std::optional<Verdict> verdict; // the verdict line; an empty text clears it
        bool releaseKey = false;        // the red key turns back
        std::optional<bool> orvin;      // imgOrvin shown or hidden
        bool restartTimer = false;      // the timer's interval was set: it counts from now
        std::optional<int> sound;       // the key whose note starts
        std::optional<Draw> draw;
        std::optional<int> highlight; // the key turned red
        bool askNewNote = false;      // the window runs New Note next
        bool played = false;          // a key was played: an open recording takes its note
    };

    // `clefSetting` is the process-wide choice: 0 treble, 1 bass.
    NoteTutorQuiz(const music::NoteTable& table, platform::Random& random, int& clefSetting);

    Step load();
    Step chooseMode(int index); // 0 "Play Keyboard", 1 "Guess Note"
    void switchClef();
    Step newNote();
    Step hearAndSee();
    Step pressKey(int key);
    Step releaseKey() const;
    Step switchStickyKeys();
    // The guess time ran out: the answer is revealed, then, after its wait, timeUpDone.
    Step timeUp() { return hearAndSee(); }
    Step timeUpDone();
    // A note of the demonstration or of a recording: written, red and sounding.
    Step showPlayedNote(int key);
    void stopTimer() { timerEnabled_ = false; }
    // "Guess Timer On" switched: the timer is enabled or disabled, its interval kept.
    Step switchGuessTimer(bool on);
    // "OK" of the guess-timer window: in Guess Note the interval is set and counts from now.
    Step acceptGuessTime(int interval);

    void setGuessTimer(GuessTimerSetting setting) { guessTimer_ = setting; }
    const GuessTimerSetting& guessTimer() const { return guessTimer_; }

    bool guessNote() const { return guessNote_; }
    bool trebleClef() const { return clefSetting_ == 0; }
    bool stickyKeys() const { return stickyKeys_; }
    int targetNote() const { return targetNote_; }
    int shownNote() const { return shownNote_; }
    bool isShownNote(int key) const { return key == shownNote_; }
    // The name of the note on the staff is shown: the question is answered.
    bool nameShown() const { return nameShown_; }
    int timerInterval() const { return timerInterval_; }
    bool timerEnabled() const { return timerEnabled_; }
    // The count runs while the timer is enabled with an interval, and only in Guess Note.
    bool timerCounting() const { return timerEnabled_ && timerInterval_ > 0 && guessNote_; }

    // New notes are drawn by `draw` in place of the equal chance of every key.
    void setKeyDraw(KeyDraw draw) { keyDraw_ = std::move(draw); }

  private:
    std::string keyName(int key) const;
    void setTimerInterval(Step& step, int milliseconds);
    void startGuessTime(Step& step);
    Step& drawn(Step& step, Draw draw);

    const music::NoteTable& table_;
    platform::Random& random_;
    int& clefSetting_;
    KeyDraw keyDraw_;
    GuessTimerSetting guessTimer_;
    bool guessNote_ = false;
    bool stickyKeys_ = true;
    int targetNote_ = 0;
    int shownNote_ = 0;
    bool nameShown_ = false;
    int timerInterval_ = 0;
    bool timerEnabled_ = false;
};

} // namespace lessons
