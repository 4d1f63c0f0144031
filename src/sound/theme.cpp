// The theme player is not wired to a MIDI file player yet: start-up goes on silently.
#include "sound/theme.h"

namespace sound {

void playTheme(SoundContext&, const char*) {}

void waitForThemeEnd(SoundContext&) {}

} // namespace sound
