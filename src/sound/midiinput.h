// MIDI input from an external keyboard.
#pragma once

#include "sound/soundcontext.h"

namespace sound {

// Stops and closes the input device; harmless when none is open.
void closeMidiInput(SoundContext& sound);

} // namespace sound
