#include "lessons/guesstime.h"

#include <charconv>
#include <cmath>
#include <string>

namespace lessons {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Length of the run of digits at `at`.
std::size_t digitsAt(std::string_view text, std::size_t at) {
    std::size_t end = at;
    while (end < text.size() && isDigit(text[end]))
        ++end;
    return end - at;
}

} // namespace

double guessTimeValue(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && (text[start] == ' ' || text[start] == '\t'))
        ++start;
    // sign, digits, a decimal point and digits, an exponent: only what makes a number.
    std::size_t end = start;
    if (end < text.size() && (text[end] == '+' || text[end] == '-'))
        ++end;
    const std::size_t whole = digitsAt(text, end);
    end += whole;
    std::size_t fraction = 0;
    if (end < text.size() && text[end] == '.') {
        fraction = digitsAt(text, end + 1);
        if (whole > 0 || fraction > 0)
            end += 1 + fraction;
    }
    if (whole == 0 && fraction == 0)
        return 0;
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t exponent = end + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-'))
            ++exponent;
        if (const std::size_t digits = digitsAt(text, exponent); digits > 0)
            end = exponent + digits;
    }
    std::string number(text.substr(start, end - start));
    if (number.front() == '+')
        number.erase(0, 1);
    double value = 0;
    const auto [ptr, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) { // beyond a double: huge, or tiny
        const bool tiny =
            number.find("e-") != std::string::npos || number.find("E-") != std::string::npos;
        return tiny ? 0 : number.front() == '-' ? -HUGE_VAL : HUGE_VAL;
    }
    return error == std::errc() ? value : 0;
}

int guessInterval(double seconds) {
    const double milliseconds = std::round(seconds * 1000);
    if (!(milliseconds > 0)) // also not a number
        return 0;
    return milliseconds >= longestGuessInterval ? longestGuessInterval
                                                : static_cast<int>(milliseconds);
}

GuessTimeCheck checkGuessTime(bool timerOn, double seconds) {
    if (!timerOn)
        return GuessTimeCheck::accepted;
    if (!(seconds >= 1))
        return GuessTimeCheck::tooShort;
    if (std::round(seconds * 1000) > longestGuessInterval)
        return GuessTimeCheck::tooLong;
    return GuessTimeCheck::accepted;
}

} // namespace lessons
