#include "sound/midiinput.h"

namespace sound {

void closeMidiInput(SoundContext&) {}

} // namespace sound
