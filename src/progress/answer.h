// One judged answer of a lesson, as the progress store keeps it.
#pragma once

#include <QString>
#include <QtGlobal>

#include <vector>

namespace progress {

// The lessons that judge answers; the values are their window codes and are stored.
enum class Lesson { noteTutor = 1, nameNote = 5 };

// How the answer came to be shown before the right key was found.
enum class Reveal { none = 0, guessTimer = 1, learnerAsked = 2 };

struct Answer {
    qint64 answeredAtMs = 0; // UTC, milliseconds since 1970
    Lesson lesson = Lesson::nameNote;
    // Note Tutor: 0 treble, 1 bass. Name That Note: the range option, 0 to 2.
    int setting = 0;
    int notation = 1;        // 1 standard, 2 solfeggio
    int asked = 0;           // key index of the note asked
    std::vector<int> keys;   // every key judged, the right one last
    bool firstRight = false; // found at the first guess, nothing revealed
    double seconds = 0;      // from the question to the right key
    Reveal reveal = Reveal::none;
    int guesses() const { return static_cast<int>(keys.size()); }
};

} // namespace progress
