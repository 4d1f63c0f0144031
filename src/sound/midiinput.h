// MIDI input from an external keyboard.
#pragma once

#include "sound/soundcontext.h"

namespace sound {

// Opens and starts the chosen input device for the lesson window that became active.
void openMidiInput(SoundContext& sound);
// Stops and closes the input device; harmless when none is open.
void closeMidiInput(SoundContext& sound);

} // namespace sound
