// The sequencer that plays the opening theme, driven by command strings.
#pragma once

#include <string>

namespace platform {

// Result codes of the old media control interface that the commands answer with.
constexpr int sequencerOk = 0;
constexpr int sequencerErrUnrecognisedKeyword = 259;
constexpr int sequencerErrUnrecognisedCommand = 261;
constexpr int sequencerErrHardware = 262;
constexpr int sequencerErrNotOpen = 263; // no device open under that alias
constexpr int sequencerErrFileNotFound = 275;
constexpr int sequencerErrDuplicateAlias = 289;
constexpr int sequencerErrInvalidFile = 296; // not a Standard MIDI File we can play
constexpr int sequencerErrNoMidiDevice = 343;

class Sequencer {
  public:
    virtual ~Sequencer() = default;
    // Carries out one command; returns 0 on success. A reply, where one is wanted, goes to
    // *reply. The commands:
    //   open "<file>" type sequencer alias <alias>   loads a Standard MIDI File
    //   play <alias> from 0                          starts it and returns at once
    //   status <alias> position                      replies the position in tenths of a second
    //                                                since the start; "0" once playing has
    //                                                stopped or when nothing is open
    //   close <alias>                                stops and silences it
    virtual int sendCommand(const std::string& command, std::string* reply) = 0;
};

} // namespace platform
