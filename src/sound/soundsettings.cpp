// Until settings are stored, the output keeps the first device and the piano sound.
#include "sound/soundsettings.h"

namespace sound {

void loadSoundSettings(SoundContext&) {}

void saveSoundSettings(SoundContext& sound) {
    sound.state.inputErrorShown = 0;
}

} // namespace sound
