// Factories of the real backends; only platform.cpp and backend tests use them.
#pragma once

#include "platform/platform.h"

namespace platform {

std::unique_ptr<MidiOut> makeRealMidiOut();
// Plays through the mapper of `output`, which must be safe to call from the player's thread
// and outlive the sequencer.
std::unique_ptr<Sequencer> makeThemeSequencer(MidiOut& output);
std::unique_ptr<base::MessageBoxes> makeQtMessageBoxes();
std::unique_ptr<Display> makeScreenDisplay();
std::unique_ptr<Clock> makeSteadyClock();
std::unique_ptr<Random> makeTwisterRandom();
std::unique_ptr<InstanceGuard> makeLocalSocketGuard();
std::unique_ptr<Process> makeImmediateExit();
std::unique_ptr<SystemRegistry> makeAbsentSystemRegistry();
std::unique_ptr<Programs> makeDetachedPrograms();
std::unique_ptr<HelpEngine> makeWindowHelpEngine();
// The user's settings of the program, or those of the file at `filePath` when one is given.
std::unique_ptr<SettingsRegistry> makeSettingsRegistry(const std::string& filePath = {});
std::unique_ptr<MidiIn> makeRealMidiIn();

} // namespace platform
