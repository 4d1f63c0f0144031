#include "lessons/quizrules.h"

#include "platform/random.h"

#include <algorithm>
#include <cmath>

namespace lessons {

namespace verdicts {

Verdict right(std::string_view text) {
    return {std::string(text), Verdict::Kind::right};
}

Verdict wrongKey(std::string_view pressedName, bool fullStop) {
    std::string text = "That is not the correct key, you pressed '";
    text += pressedName;
    text += fullStop ? "'." : "'";
    return {text, Verdict::Kind::wrong};
}

} // namespace verdicts

int drawKey(platform::Random& random, KeyRange range) {
    random.reseed();
    double r = random.next();
    if (!(r >= 0.0 && r < 1.0))
        r = 0.0;
    const int key = static_cast<int>(std::floor(r * range.keyCount + range.firstKey));
    return std::min(key, range.firstKey + range.keyCount - 1);
}

} // namespace lessons
