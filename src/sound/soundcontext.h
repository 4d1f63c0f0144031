// What the sound routines work with: their state, the platform, messages and log.
#pragma once

#include "shell/logfile.h"
#include "shell/messages.h"

#include "sound/soundstate.h"

#include "platform/platform.h"

#include <QString>

namespace sound {

class MidiInput;
class MidiOutput;

struct SoundContext {
    SoundState& state;
    platform::Platform& platform;
    shell::Messages& messages;
    shell::LogFile& log;
    MidiOutput& output;
    MidiInput& input;
    QString programFolder;
};

} // namespace sound
