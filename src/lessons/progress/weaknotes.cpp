#include "lessons/progress/weaknotes.h"

#include "platform/random.h"

#include <algorithm>

namespace lessons {

int drawWeightedKey(platform::Random& random, KeyRange range, const KeyMisses& misses) {
    auto weight = [&](int key) -> long long {
        const bool known = key >= 0 && key < static_cast<int>(misses.size());
        return 1 + (known ? std::max(0, misses[static_cast<size_t>(key)]) : 0);
    };
    long long total = 0;
    for (int i = 0; i < range.keyCount; ++i)
        total += weight(range.firstKey + i);
    random.reseed();
    double r = random.next();
    if (!(r >= 0.0 && r < 1.0))
        r = 0.0;
    const double point = r * static_cast<double>(total);
    long long upTo = 0;
    for (int i = 0; i < range.keyCount; ++i) {
        upTo += weight(range.firstKey + i);
        if (point < static_cast<double>(upTo))
            return range.firstKey + i;
    }
    return range.firstKey + range.keyCount - 1;
}

} // namespace lessons
