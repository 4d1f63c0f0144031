// What the keyboard quizzes share: Middle C's role, the verdict texts and the random key draw.
#pragma once

#include <QtGlobal>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class Random;
}

namespace lessons {

// After a correct answer, Middle C asks a new note.
constexpr int middleCKey = 24;

// The keys of the on-screen keyboard, 0 to 64.
constexpr bool isKeyIndex(int key) {
    return key >= 0 && key < 65;
}

// A verdict line: its text and how it reads.
struct Verdict {
    enum class Kind { right, nearly, wrong };
    std::string text;
    Kind kind = Kind::right;
    bool operator==(const Verdict&) const = default;
};

namespace verdicts {
// English texts; a verdict made of one carries its translation.
inline constexpr std::string_view correct =
    QT_TRANSLATE_NOOP("Verdicts", "Correct, press the Note Button or Middle C for a new note!");
inline constexpr std::string_view answered = QT_TRANSLATE_NOOP(
    "Verdicts", "Your answer was correct, press the Note Button or Middle C for a new note.");
inline constexpr std::string_view wrongOctave =
    QT_TRANSLATE_NOOP("Verdicts", "Correct note but it is in the wrong octave.");

Verdict right(std::string_view text);
Verdict nearly(std::string_view text);
// "That is not the correct key, you pressed '<name>'", with or without a closing full stop.
Verdict wrongKey(std::string_view pressedName, bool fullStop);
} // namespace verdicts

// Keys firstKey .. firstKey + keyCount - 1.
struct KeyRange {
    int firstKey;
    int keyCount;
};

// Re-seeds from the clock and draws a key of `range` with equal chance; a faulty generator
// value counts as 0, so the key never leaves the range.
int drawKey(platform::Random& random, KeyRange range);

// Another rule for drawing a key of a range; an empty one is drawKey.
using KeyDraw = std::function<int(platform::Random&, KeyRange)>;
inline int drawKey(const KeyDraw& draw, platform::Random& random, KeyRange range) {
    return draw ? draw(random, range) : drawKey(random, range);
}

} // namespace lessons
