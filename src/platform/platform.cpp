// Assembles the real platform.
#include "platform/platform.h"
#include "platform/realbackends.h"

namespace platform {

std::unique_ptr<MidiOut> makeRealMidiOutput() {
    // Safe to call from the theme player's thread too: the real output locks every call.
    return makeRealMidiOut();
}

std::unique_ptr<Platform> makeRealPlatform(std::unique_ptr<MidiOut> midiOut) {
    auto p = std::make_unique<Platform>();
    p->midiOut = midiOut ? std::move(midiOut) : makeRealMidiOutput();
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
