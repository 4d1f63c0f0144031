#include "lessons/notetutorquiz.h"

#include "lessons/guesstime.h"

#include <algorithm>

namespace lessons {

namespace {

constexpr KeyRange trebleRange{24, 29}; // C4 to E6
constexpr KeyRange bassRange{0, 23};    // C2 to Bb3: B3 is never asked

Verdict cleared() {
    return {};
}

} // namespace

NoteTutorQuiz::NoteTutorQuiz(const music::NoteTable& table, platform::Random& random,
                             int& clefSetting)
    : table_(table), random_(random), clefSetting_(clefSetting) {}

std::string NoteTutorQuiz::keyName(int key) const {
    return music::isTableIndex(key) ? table_[key].name : std::string();
}

void NoteTutorQuiz::setTimerInterval(Step& step, int milliseconds) {
    timerInterval_ = std::max(0, milliseconds);
    step.restartTimer = true;
}

// The staff ignores keys without a record, so they change neither the shown note nor its name.
NoteTutorQuiz::Step& NoteTutorQuiz::drawn(Step& step, Draw draw) {
    step.draw = draw;
    if (music::isTableIndex(draw.key)) {
        shownNote_ = draw.key;
        nameShown_ = draw.showName && !table_[draw.key].name.empty();
    }
    return step;
}

void NoteTutorQuiz::startGuessTime(Step& step) {
    setTimerInterval(step, std::clamp(guessTimer_.guessInterval, 0, longestGuessInterval));
}

NoteTutorQuiz::Step NoteTutorQuiz::load() {
    Step step = chooseMode(0);
    nameShown_ = false;
    return step;
}

NoteTutorQuiz::Step NoteTutorQuiz::chooseMode(int index) {
    Step step;
    if (index != 0 && index != 1)
        return step;
    step.verdict = cleared();
    guessNote_ = index == 1;
    if (guessTimer_.guessTimerOn && guessNote_)
        startGuessTime(step);
    else
        step.orvin = false;
    // Off, the box keeps the count off: a kept interval never reveals a note.
    timerEnabled_ = guessNote_ && guessTimer_.guessTimerOn;
    if (guessNote_) {
        drawn(step, {targetNote_, false, false});
        step.releaseKey = true;
    }
    return step;
}

void NoteTutorQuiz::switchClef() {
    clefSetting_ = trebleClef() ? 1 : 0;
}

NoteTutorQuiz::Step NoteTutorQuiz::newNote() {
    Step step;
    step.verdict = cleared();
    step.releaseKey = true;
    if (guessTimer_.guessTimerOn && guessNote_) {
        timerEnabled_ = true;
        step.orvin = false;
        startGuessTime(step);
    }
    targetNote_ = drawKey(keyDraw_, random_, trebleClef() ? trebleRange : bassRange);
    step.sound = targetNote_;
    return drawn(step, {targetNote_, false, false});
}

NoteTutorQuiz::Step NoteTutorQuiz::hearAndSee() {
    Step step;
    step.sound = targetNote_;
    step.highlight = targetNote_;
    return drawn(step, {targetNote_, true, true});
}

NoteTutorQuiz::Step NoteTutorQuiz::pressKey(int key) {
    Step step;
    if (!isKeyIndex(key))
        return step;
    step.verdict = cleared();
    if (guessNote_) {
        if (isShownNote(key)) {
            if (nameShown_ && key == middleCKey) {
                step.askNewNote = true;
                return step;
            }
            step.verdict = verdicts::right(verdicts::correct);
        } else {
            if (!nameShown_) {
                step.sound = key;
                const std::string pressed = keyName(key);
                if (pressed != keyName(shownNote_))
                    step.verdict = verdicts::wrongKey(pressed, true);
                else
                    step.verdict = verdicts::nearly(verdicts::wrongOctave);
            } else {
                step.verdict = verdicts::right(verdicts::answered);
                step.askNewNote = key == middleCKey;
            }
            // A wrong key is neither written nor red, and the timer runs on.
            return step;
        }
    }
    drawn(step, {key, true, false});
    setTimerInterval(step, 0);
    timerEnabled_ = false;
    step.sound = key;
    step.played = true;
    step.highlight = key;
    targetNote_ = key;
    return step;
}

// Asked of a copy, so the answer is the press's own.
std::uint64_t NoteTutorQuiz::soundingKeys() const {
    std::uint64_t keys = 0;
    for (int key = 0; key < 64 && isKeyIndex(key); ++key) {
        NoteTutorQuiz probe = *this;
        if (probe.pressKey(key).sound == key)
            keys |= std::uint64_t{1} << key;
    }
    return keys;
}

NoteTutorQuiz::Step NoteTutorQuiz::releaseKey() const {
    Step step;
    step.releaseKey = !stickyKeys_;
    return step;
}

NoteTutorQuiz::Step NoteTutorQuiz::switchStickyKeys() {
    stickyKeys_ = !stickyKeys_;
    return releaseKey();
}

NoteTutorQuiz::Step NoteTutorQuiz::timeUpDone() {
    Step step;
    setTimerInterval(step, 0);
    step.orvin = true;
    return step;
}

NoteTutorQuiz::Step NoteTutorQuiz::switchGuessTimer(bool on) {
    guessTimer_.guessTimerOn = on;
    timerEnabled_ = on;
    return {};
}

NoteTutorQuiz::Step NoteTutorQuiz::acceptGuessTime(int interval) {
    Step step;
    if (guessNote_)
        setTimerInterval(step, std::clamp(interval, 0, longestGuessInterval));
    return step;
}

NoteTutorQuiz::Step NoteTutorQuiz::showPlayedNote(int key) {
    Step step;
    if (!isKeyIndex(key))
        return step;
    drawn(step, {key, true, false});
    step.highlight = key;
    step.sound = key;
    return step;
}

} // namespace lessons
