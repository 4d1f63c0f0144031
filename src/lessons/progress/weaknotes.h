// "Practise my weak notes": new notes drawn weighted by the notes' recent misses.
#pragma once

#include "lessons/quizrules.h"

#include <array>

namespace lessons {

// The rule: each key of the lesson's range weighs 1 + the number of the lesson's last
// `weakNotesWindow` answers that asked it and were not found at the first guess. With no
// misses every key weighs 1 and the draw is exactly the equal-chance draw of drawKey.
constexpr int weakNotesWindow = 200;
using KeyMisses = std::array<int, 65>;

// Re-seeds from the clock and draws one value r as drawKey does, then takes the key whose
// share of the summed weights holds r.
int drawWeightedKey(platform::Random& random, KeyRange range, const KeyMisses& misses);

} // namespace lessons
