// Packing of the short MIDI messages the program sends, all on channel 1.
#pragma once

#include <cstdint>

namespace sound {

constexpr std::uint32_t packMessage(int status, int data1, int data2) {
    return static_cast<std::uint32_t>(status & 0xFF) |
           (static_cast<std::uint32_t>(data1 & 0xFF) << 8) |
           (static_cast<std::uint32_t>(data2 & 0xFF) << 16);
}

constexpr int noteOnStatus = 0x90;
constexpr int noteOffStatus = 0x80;
constexpr int programChangeStatus = 0xC0;
constexpr int noteVelocity = 100;

constexpr std::uint32_t noteOnMessage(int note) {
    return packMessage(noteOnStatus, note, noteVelocity);
}
constexpr std::uint32_t noteOffMessage(int note) {
    return packMessage(noteOffStatus, note, noteVelocity);
}
constexpr std::uint32_t programChangeMessage(int program) {
    return packMessage(programChangeStatus, program, 0);
}

} // namespace sound
