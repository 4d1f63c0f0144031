#include "lessons/namenotequiz.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace lessons {

namespace {

constexpr KeyRange ranges[3] = {{24, 29}, {0, 23}, {0, 53}};
constexpr int lastDraw = 101; // a filter that matches nothing takes this draw as it is

} // namespace

void foldNoteScore(NameNoteScore& score) {
    const long long total = static_cast<long long>(score.totalGuesses) + score.guesses;
    score.totalGuesses = static_cast<int>(std::min<long long>(total, INT_MAX));
    if (score.notesFound != 0)
        score.average = static_cast<double>(score.totalGuesses) / score.notesFound;
    score.guesses = 0;
}

std::string formatAverage(double value) {
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value > 0 ? "inf" : "-inf";
    // Rounded on the value's 15 significant digits, as a decimal display would: 2.675 shows
    // 2.68 although the double lies just below it.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", std::abs(value) * 100);
    const double cents = std::round(std::strtod(buffer, nullptr));
    std::snprintf(buffer, sizeof buffer, "%.0f", cents);
    std::string digits = buffer;
    while (digits.size() < 3)
        digits.insert(digits.begin(), '0');
    std::string whole = digits.substr(0, digits.size() - 2);
    if (whole == "0")
        whole.clear();
    for (auto at = static_cast<long>(whole.size()) - 3; at > 0; at -= 3)
        whole.insert(static_cast<size_t>(at), 1, ',');
    const std::string sign = value < 0 && cents != 0 ? "-" : "";
    return sign + whole + '.' + digits.substr(digits.size() - 2);
}

std::string averageText(const NameNoteScore& score) {
    return score.average ? formatAverage(*score.average) : "0";
}

NameNoteQuiz::NameNoteQuiz(const music::NoteTable& table, platform::Random& random)
    : table_(table), random_(random) {}

std::string NameNoteQuiz::keyName(int key) const {
    return music::isTableIndex(key) ? table_[key].name : std::string();
}

void NameNoteQuiz::load() {
    noteAnswered_ = false;
    score_ = {};
    range_ = 0;
}

void NameNoteQuiz::chooseRange(int index) {
    if (index >= 0 && index < 3)
        range_ = index;
}

void NameNoteQuiz::showNoteName(Step& step, int key, bool show) {
    step.noteName = show ? keyName(key) : std::string();
    nameShown_ = !step.noteName->empty();
    answerNote_ = key;
}

void NameNoteQuiz::drawNote(NameFilter filter) {
    ++drawCount_;
    bool noFilter = true;
    for (int tries = 1;; ++tries) {
        noteAnswered_ = false;
        targetNote_ = drawKey(keyDraw_, random_, ranges[range_]);
        bool done = false;
        const std::string name = keyName(targetNote_);
        for (int i = 0; i < listedNames; ++i) {
            if (!filter.test(static_cast<size_t>(i)))
                continue;
            noFilter = false;
            if (keyName(i) == name)
                done = true;
        }
        if (done || noFilter || tries >= lastDraw)
            return;
    }
}

NameNoteQuiz::Step NameNoteQuiz::newNote(NameFilter filter) {
    Step step;
    step.orvin = false;
    if (!noteAnswered_)
        score_.guesses = 0; // guesses on a note never found are dropped
    step.releaseKey = true;
    foldNoteScore(score_);
    drawNote(filter);
    showNoteName(step, targetNote_, false);
    step.sound = targetNote_;
    step.verdict = Verdict{};
    return step;
}

NameNoteQuiz::Step NameNoteQuiz::earButton(bool leftButtonAlone) {
    Step step;
    if (leftButtonAlone) {
        step.sound = targetNote_;
        return step;
    }
    // A found note keeps its guesses; only an unfound one is given away for nothing.
    if (!noteAnswered_)
        score_.guesses = 0;
    step.highlight = answerNote_;
    showNoteName(step, answerNote_, true);
    return step;
}

NameNoteQuiz::Step NameNoteQuiz::pressKey(int key) {
    Step step;
    if (!isKeyIndex(key))
        return step;
    step.orvin = false;
    if (!isAnswerNote(key) || noteAnswered_) {
        // While the flourish of a found note plays its name is not shown yet: still found.
        if (!nameShown_ && !noteAnswered_) {
            step.sound = key;
            step.verdict = verdicts::wrongKey(keyName(key), false);
            if (++score_.guesses > wrongGuessLimit) {
                step.guessLimitCount = score_.guesses;
                score_.guesses = 0;
            }
        } else {
            step.verdict = verdicts::right(verdicts::answered);
            step.askNewNote = key == middleCKey;
        }
    } else if (nameShown_ && key == middleCKey) {
        step.askNewNote = true;
    } else {
        step.verdict = verdicts::right(verdicts::correct);
        noteAnswered_ = true;
        ++score_.guesses;
        ++score_.notesFound;
        step.orvin = true;
        step.flourish = key;
    }
    return step;
}

NameNoteQuiz::Step NameNoteQuiz::flourishDone(int key) {
    Step step;
    step.highlight = key;
    showNoteName(step, key, true);
    return step;
}

void NameNoteQuiz::resetScore() {
    score_ = {};
}

} // namespace lessons
