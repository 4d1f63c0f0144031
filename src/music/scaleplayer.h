// Plays ascending major scales, one note at a time, through the sound routines.
#pragma once

#include "music/scalesound.h"

namespace music {

constexpr double scaleNoteSeconds = 0.2;

// Plays start, +2, +4, +5, +7, +9, +11, +12, each for 0.2 s, and returns when the last note has
// been silenced. Does nothing while music is off or when a note would leave 0..127.
void playMajorScale(ScaleSound& sound, int startNote);

// The major scale of the key signature at a list index; nothing outside 0..14.
void playKeySignatureScale(ScaleSound& sound, int index);

} // namespace music
