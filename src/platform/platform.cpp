// Assembles the real platform.
#include "platform/platform.h"
#include "platform/realbackends.h"
#include "platform/serialisedmidiout.h"

namespace platform {

std::unique_ptr<Platform> makeRealPlatform() {
    auto p = std::make_unique<Platform>();
    // The theme's player sends from a thread of its own while start-up lists the devices.
    p->midiOut = makeSerialisedMidiOut(makeRealMidiOut());
    p->sequencer = makeThemeSequencer(*p->midiOut);
    p->messageBoxes = makeQtMessageBoxes();
    p->display = makeScreenDisplay();
    p->clock = makeSteadyClock();
    p->random = makeTwisterRandom();
    p->instanceGuard = makeLocalSocketGuard();
    p->process = makeImmediateExit();
    p->systemRegistry = makeAbsentSystemRegistry();
    p->programs = makeDetachedPrograms();
    p->helpEngine = makeWindowHelpEngine();
    p->registry = makeSettingsRegistry();
    p->midiIn = makeRealMidiIn();
    return p;
}

} // namespace platform
