// The set of platform services the program runs on: real ones, or doubles in tests.
#pragma once

#include "platform/clock.h"
#include "platform/display.h"
#include "platform/instanceguard.h"
#include "platform/messagebox.h"
#include "platform/midiout.h"
#include "platform/process.h"
#include "platform/random.h"
#include "platform/sequencer.h"

#include <memory>

namespace platform {

struct Platform {
    std::unique_ptr<MidiOut> midiOut;
    std::unique_ptr<Sequencer> sequencer;
    std::unique_ptr<MessageBoxes> messageBoxes;
    std::unique_ptr<Display> display;
    std::unique_ptr<Clock> clock;
    std::unique_ptr<Random> random;
    std::unique_ptr<InstanceGuard> instanceGuard;
    std::unique_ptr<Process> process;
};

// The real services of this machine. Needs a QApplication.
std::unique_ptr<Platform> makeRealPlatform();

} // namespace platform
