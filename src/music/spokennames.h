// Note names as a screen reader speaks them: "C sharp 4", "E flat 4", "Do sharp 4".
#pragma once

#include <string>
#include <string_view>

namespace music {

// The octave of a MIDI note, Middle C (60) in octave 4.
constexpr int octaveOf(int note) {
    return note / 12 - 1;
}

// `name` is a pitch-class name of either notation ("C#", "Eb", "So#"); a final "#" is read
// "sharp" and a final "b" after the letter or syllable "flat".
std::string spokenNoteName(std::string_view name, int octave);

// The standard name of MIDI note `note` spoken with its octave: 61 is "C sharp 4".
std::string spokenNoteName(int note);

} // namespace music
