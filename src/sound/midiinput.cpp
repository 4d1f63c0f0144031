#include "sound/midiinput.h"

namespace sound {

void openMidiInput(SoundContext&) {}

void closeMidiInput(SoundContext&) {}

} // namespace sound
