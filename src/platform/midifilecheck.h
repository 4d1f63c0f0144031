// Checks a Standard MIDI File before the file player sees it, and measures it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace platform {

// Bounds that no theme of a few seconds comes near; beyond them a file is refused.
inline constexpr std::size_t midiFileMaxBytes = 1 << 20;
inline constexpr int midiFileMaxTracks = 128; // the player's own limit
inline constexpr long midiFileMaxEvents = 100000;
inline constexpr long long midiFileMaxTicks = 1LL << 28; // keeps the player's tick sums in range

struct MidiFileCheck {
    bool valid = false;
    int tracks = 0;
    long events = 0;        // channel, system exclusive and meta events of every track
    long long lastTick = 0; // tick of the latest track end
    // The file as the player is given it: the header and the tracks, without a RIFF wrapper
    // or chunks of other kinds, which the player cannot skip. Empty unless valid.
    std::vector<std::uint8_t> playable;
};

// Takes a Standard MIDI File, bare or wrapped in RIFF (an RMID file's "data" chunk), skips
// chunks of unknown kinds, and walks every track and event the way the file player will, byte
// for byte, refusing what it would misread or choke on: cut-off chunks and events, chunk names
// that are not text, data bytes with the top bit set, running status after a non-channel
// event, time code division, a zero division or tempo, malformed meta events, and files beyond
// the bounds above.
MidiFileCheck checkMidiFile(std::span<const std::uint8_t> bytes);

} // namespace platform
