// The demonstration melody of the Note Tutor: its MIDI notes in the order they are played.
#pragma once

#include <array>

namespace sound {

inline constexpr std::array<int, 54> demoMelody = {
    76, 75, 76, 75, 76, 71, 74, 72, 69, 45, 52, 57, 60, 64, 69, 71, 40, 56,
    62, 72, 71, 69, 45, 52, 57, 71, 72, 74, 76, 48, 55, 60, 67, 77, 76, 74,
    43, 55, 59, 65, 76, 74, 72, 45, 52, 57, 64, 74, 72, 71, 40, 52, 64, 76};

} // namespace sound
