// The state of the sound routines, one member per named variable.
#pragma once

#include "sound/soundsettingsvalue.h"

#include "platform/midiout.h"

namespace sound {

struct SoundState {
    bool musicOn = false;
    bool midiOutOk = false;
    platform::MidiOutHandle midiOutHandle = 0;
    int midiOutDeviceId = 0;
    // The input device the next open uses; the mapper until an input is chosen.
    int midiInDeviceId = platform::midiMapperId;
    int lastNote = 0;
    bool inputErrorShown = false;
    // What the Setup window shows and edits, and the save stores.
    SoundSettings soundSettings;
};

} // namespace sound
