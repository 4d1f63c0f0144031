// A MIDI output that may be called from several threads: one call at a time reaches the device.
#pragma once

#include "platform/midiout.h"

#include <memory>

namespace platform {

// The theme's file player sends from its own thread while the interface lists the devices.
std::unique_ptr<MidiOut> makeSerialisedMidiOut(std::unique_ptr<MidiOut> device);

} // namespace platform
