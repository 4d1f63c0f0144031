// The set of platform services the program runs on: real ones, or doubles in tests.
#pragma once

#include "platform/clock.h"
#include "platform/display.h"
#include "platform/helpengine.h"
#include "platform/instanceguard.h"
#include "platform/midiin.h"
#include "platform/midiout.h"
#include "platform/process.h"
#include "platform/programs.h"
#include "platform/random.h"
#include "platform/registry.h"
#include "platform/sequencer.h"
#include "platform/systemregistry.h"

#include "base/messagebox.h"

#include <memory>

namespace platform {

struct Platform {
    std::unique_ptr<MidiOut> midiOut;
    std::unique_ptr<Sequencer> sequencer; // plays through midiOut, so it is destroyed first
    std::unique_ptr<base::MessageBoxes> messageBoxes;
    std::unique_ptr<Display> display;
    std::unique_ptr<Clock> clock;
    std::unique_ptr<Random> random;
    std::unique_ptr<InstanceGuard> instanceGuard;
    std::unique_ptr<Process> process;
    std::unique_ptr<SystemRegistry> systemRegistry;
    std::unique_ptr<Programs> programs;
    std::unique_ptr<HelpEngine> helpEngine;
    std::unique_ptr<SettingsRegistry> registry;
    std::unique_ptr<MidiIn> midiIn;
};

// The real MIDI output devices. Needs no QApplication, so that the program can make it first
// and the synthesiser starts while the rest of the program is set up.
std::unique_ptr<MidiOut> makeRealMidiOutput();
// The real services of this machine, with `midiOut` from makeRealMidiOutput() when given.
// Needs a QApplication.
std::unique_ptr<Platform> makeRealPlatform(std::unique_ptr<MidiOut> midiOut = nullptr);

} // namespace platform
