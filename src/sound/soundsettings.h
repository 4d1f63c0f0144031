// The stored sound settings: output device, input device and instrument.
#pragma once

#include "sound/soundcontext.h"

namespace sound {

// Fills the device lists and restores the stored choices.
void loadSoundSettings(SoundContext& sound);
// Sends the chosen instrument and stores the three settings.
void saveSoundSettings(SoundContext& sound);

} // namespace sound
