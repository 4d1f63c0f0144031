// MIDI input devices: listing them, and opening one with a callback that runs on a backend
// thread.
#pragma once

#include "platform/midiout.h"

#include <cstdint>
#include <functional>
#include <string>

namespace platform {

using MidiInHandle = std::intptr_t; // 0 = no device

// What a callback reports: a complete short message, or bytes that form none (packed 0);
// `played`: a complete short message that the built-in synthesiser already plays.
enum class MidiInKind { data, error, played };

// Note-ons the built-in synthesiser plays as they arrive at the own port, before the callback
// hears of them: a note-on of any channel with a velocity, of note lowestNote + i for bit i of
// `keys`, is played as a note-on of that note at `velocity` on channel 1, and so is its
// note-off. `once`: only the first such note-on, until the next rule.
struct RelayedNotes {
    std::uint64_t keys = 0;
    int lowestNote = 0;
    int velocity = 0;
    bool once = false;
};

// Called on a backend thread with the handle, the kind, the instance data given to open(), the
// packed message (status in bits 0-7, data 1 in 8-15, data 2 in 16-23) and the seconds since
// the input was opened.
using MidiInCallback =
    std::function<void(MidiInHandle handle, MidiInKind kind, std::intptr_t instance,
                       std::uint32_t packed, double seconds)>;

class MidiIn {
  public:
    virtual ~MidiIn() = default;
    // Number of input devices, the mapper excluded; lists them afresh.
    virtual int deviceCount() = 0;
    // Name of device 0..deviceCount()-1 of the last listing; empty for an unknown index.
    virtual std::string deviceName(int deviceId) = 0;

    // Opens a device of the last listing; midiMapperId listens to every input present now.
    // Nothing is delivered before start(). On success *handle is non-zero.
    virtual int open(int deviceId, MidiInCallback callback, std::intptr_t instance,
                     MidiInHandle* handle) = 0;
    virtual int start(MidiInHandle handle) = 0;
    // Stops delivering until the next start().
    virtual int reset(MidiInHandle handle) = 0;
    // Once it returns, the callback of the handle is never called again. Closing 0 or an
    // already closed handle is harmless.
    virtual int close(MidiInHandle handle) = 0;
    // The notes played ahead of the callback while the handle is open and started; none
    // before this is called, and none where the synthesiser renders elsewhere.
    virtual void relayNotes(MidiInHandle, const RelayedNotes&) {}
    // A line of text describing a return code.
    virtual std::string errorText(int code) = 0;

    // Offers Klavorin's own input port, which other programs connect to; what arrives there
    // goes to the most recently opened input. Kept until the MidiIn goes; calling it again
    // only adds the systems that were not reachable before.
    virtual int openOwnPort() = 0;
};

} // namespace platform
