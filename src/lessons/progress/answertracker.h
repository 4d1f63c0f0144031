// One question of a lesson from the moment it is asked until its right key: the keys judged,
// whether the answer was shown first and the time taken.
#pragma once

#include "progress/answer.h"

#include <optional>

namespace lessons {

class AnswerTracker {
  public:
    explicit AnswerTracker(progress::Lesson lesson) : lesson_(lesson) {}

    // A question opens at `now` seconds; one still open is dropped unanswered.
    void ask(int key, int setting, int notation, double now);
    // A wrong key judged while the question is open.
    void miss(int key);
    // The answer was shown; the first way it was shown is kept.
    void reveal(progress::Reveal how);
    // The right key: the answer, and the question closes. None when no question is open.
    std::optional<progress::Answer> found(int key, double now, qint64 wallMs);
    void drop() { open_ = false; }
    bool open() const { return open_; }

  private:
    progress::Lesson lesson_;
    bool open_ = false;
    double askedAt_ = 0;
    progress::Answer answer_;
};

} // namespace lessons
