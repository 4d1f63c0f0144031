// The judging of presses in the Note Tutor's "Guess Note", one row a case: the quiz's test and
// the window's test both run every row.
#pragma once

#include "lessons/quizrules.h"

#include "sound/midipacking.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace testing_support {

// What both quiz lessons say after a right answer, and on a press once it was given.
inline constexpr const char* correctText =
    "Correct, press the Note Button or Middle C for a new note!";
inline constexpr const char* answeredText =
    "Your answer was correct, press the Note Button or Middle C for a new note.";

struct NoteTutorJudging {
    const char* name;
    int asked; // a treble key
    const char* askedName;
    std::vector<int> presses;
    lessons::Verdict verdict;        // of the last press; an empty text clears the line
    std::optional<int> sound;        // the key the last press sounds
    std::optional<int> highlight;    // the key the last press turns red
    bool askNewNote;                 // the last press asks a new note: E5 (key 40) in the window
    bool nameShown;                  // after the presses, before a new note is asked
    std::vector<std::uint32_t> midi; // what the window sends, presses and releases
};

// Key 33 is A4 (note 69), 30 F#4, 45 A5, 21 A3, 24 Middle C; a new note asked is E5 (76).
inline const std::vector<NoteTutorJudging>& noteTutorJudging() {
    using Kind = lessons::Verdict::Kind;
    using sound::noteOffMessage;
    using sound::noteOnMessage;
    const lessons::Verdict correct{correctText, Kind::right};
    const lessons::Verdict answered{answeredText, Kind::right};
    static const std::vector<NoteTutorJudging> cases = {
        {"right key",
         33,
         "A",
         {33},
         correct,
         33,
         33,
         false,
         true,
         {noteOnMessage(69), noteOffMessage(69)}},
        {"wrong name",
         33,
         "A",
         {30},
         {"That is not the correct key, you pressed 'F#'.", Kind::wrong},
         30,
         {},
         false,
         false,
         {noteOnMessage(66), noteOffMessage(66)}},
        {"wrong octave",
         33,
         "A",
         {45},
         {"Correct note but it is in the wrong octave.", Kind::nearly},
         45,
         {},
         false,
         false,
         {noteOnMessage(81), noteOffMessage(81)}},
        {"wrong, then right",
         33,
         "A",
         {21, 33},
         correct,
         33,
         33,
         false,
         true,
         {noteOnMessage(57), noteOffMessage(57), noteOnMessage(69), noteOffMessage(69)}},
        {"any key after the answer is silent",
         33,
         "A",
         {33, 30},
         answered,
         {},
         {},
         false,
         true,
         {noteOnMessage(69), noteOffMessage(69), noteOffMessage(69)}},
        {"Middle C before the answer",
         33,
         "A",
         {24},
         {"That is not the correct key, you pressed 'C'.", Kind::wrong},
         24,
         {},
         false,
         false,
         {noteOnMessage(60), noteOffMessage(60)}},
        {"Middle C after the answer asks a new note",
         33,
         "A",
         {33, 24},
         answered,
         {},
         {},
         true,
         true,
         {noteOnMessage(69), noteOffMessage(69), noteOnMessage(76), noteOffMessage(76)}},
        {"asked Middle C, first press",
         24,
         "C",
         {24},
         correct,
         24,
         24,
         false,
         true,
         {noteOnMessage(60), noteOffMessage(60)}},
        {"asked Middle C, second press asks a new note",
         24,
         "C",
         {24, 24},
         {},
         {},
         {},
         true,
         true,
         {noteOnMessage(60), noteOffMessage(60), noteOnMessage(76), noteOffMessage(76)}},
    };
    return cases;
}

} // namespace testing_support
