// What the sound routines work with: the shared state, the platform, messages and log.
#pragma once

#include "shell/appstate.h"
#include "shell/logfile.h"
#include "shell/messages.h"

#include "platform/platform.h"

#include <QString>

namespace sound {

class MidiInput;
class MidiOutput;

struct SoundContext {
    shell::AppState& state;
    platform::Platform& platform;
    shell::Messages& messages;
    shell::LogFile& log;
    MidiOutput& output;
    MidiInput& input;
    QString programFolder;
};

} // namespace sound
