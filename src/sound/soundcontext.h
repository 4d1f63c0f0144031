// What the sound routines work with: their state, the platform, messages and log.
#pragma once

#include "sound/soundstate.h"

#include "base/logfile.h"
#include "base/messages.h"

#include "platform/platform.h"

#include <QString>

namespace sound {

class MidiInput;
class MidiOutput;

struct SoundContext {
    SoundState& state;
    platform::Platform& platform;
    base::Messages& messages;
    base::LogFile& log;
    MidiOutput& output;
    MidiInput& input;
    QString programFolder;
};

} // namespace sound
