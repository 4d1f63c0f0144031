// Assembles the real platform.
#include "platform/platform.h"
#include "platform/realbackends.h"

namespace platform {

std::unique_ptr<Platform> makeRealPlatform() {
    auto p = std::make_unique<Platform>();
    p->midiOut = makeRealMidiOut();
    p->sequencer = makeThemeSequencer();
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
