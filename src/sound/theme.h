// The opening theme played under the splash window.
#pragma once

#include "sound/soundcontext.h"

namespace sound {

// Starts the theme from the program folder; returns while it plays on.
void playTheme(SoundContext& sound, const char* fileName);
// Waits for the theme to end (about ten seconds at most) and closes the sequencer.
void waitForThemeEnd(SoundContext& sound);

} // namespace sound
