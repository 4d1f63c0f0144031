#include "lessons/progress/answertracker.h"

#include <algorithm>

namespace lessons {

void AnswerTracker::ask(int key, int setting, int notation, double now) {
    answer_ = {};
    answer_.lesson = lesson_;
    answer_.setting = setting;
    answer_.notation = notation;
    answer_.asked = key;
    askedAt_ = now;
    open_ = true;
}

void AnswerTracker::miss(int key) {
    if (open_)
        answer_.keys.push_back(key);
}

void AnswerTracker::reveal(progress::Reveal how) {
    if (open_ && answer_.reveal == progress::Reveal::none)
        answer_.reveal = how;
}

std::optional<progress::Answer> AnswerTracker::found(int key, double now, qint64 wallMs) {
    if (!open_)
        return std::nullopt;
    open_ = false;
    progress::Answer answer = std::move(answer_);
    answer.keys.push_back(key);
    answer.firstRight = answer.keys.size() == 1 && answer.reveal == progress::Reveal::none;
    answer.seconds = std::max(0.0, now - askedAt_);
    answer.answeredAtMs = wallMs;
    return answer;
}

} // namespace lessons
