// The guess time of the guess-timer window: the number read from its text box and the timer
// interval it gives.
#pragma once

#include <string_view>

namespace lessons {

// The longest interval the timer holds, in milliseconds.
inline constexpr int longestGuessInterval = 65535;

// The leading number of the text after leading blanks ("2.5 s" is 2.5); 0 when there is none.
double guessTimeValue(std::string_view text);

// The guess time x 1000, rounded to the nearest millisecond, kept within 0..65535 so that a
// longer time never wraps into a short one.
int guessInterval(double seconds);

enum class GuessTimeCheck { accepted, tooShort, tooLong };

// What "OK" makes of the time: at least 1 s and at most 65.535 s while the timer is on.
GuessTimeCheck checkGuessTime(bool timerOn, double seconds);

} // namespace lessons
