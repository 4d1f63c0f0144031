// MIDI output devices: the built-in synthesiser and the MIDI ports, opened by id.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

using MidiOutHandle = std::intptr_t; // 0 = no device

// Return codes follow the old multimedia API: 0 success, non-zero failure.
constexpr int midiOk = 0;
constexpr int midiErrBadDeviceId = 2;
constexpr int midiErrAllocated = 4;
constexpr int midiErrInvalidHandle = 5;
constexpr int midiErrNoDriver = 6;
constexpr int midiErrNoMemory = 7;
constexpr int midiErrInvalidParam = 11; // malformed message or null pointer

constexpr int midiMapperId = -1;

// Threads: every call may come from any thread, and a handle opened on one thread may be used
// on another (the opening theme's player sends from its own). Calls are serialised: each
// completes before the next begins, and the messages of one thread leave in the order it sent
// them. A message for a JACK port is queued for its process cycle, or refused when the queue is
// full; sending never waits for the device to take it.
class MidiOut {
  public:
    virtual ~MidiOut() = default;
    // Number of output devices, the mapper excluded.
    virtual int deviceCount() = 0;
    // Name of device 0..deviceCount()-1; empty for an unknown index.
    virtual std::string deviceName(int deviceId) = 0;
    // Opens a device (midiMapperId: the first device). On success *handle is non-zero.
    virtual int open(int deviceId, MidiOutHandle* handle) = 0;
    // Sends a packed short message: status in bits 0-7, data 1 in 8-15, data 2 in 16-23.
    virtual int shortMessage(MidiOutHandle handle, std::uint32_t packed) = 0;
    // Silences every sounding note on every channel.
    virtual int reset(MidiOutHandle handle) = 0;
    // Closing 0 or an already closed handle is harmless.
    virtual int close(MidiOutHandle handle) = 0;
};

} // namespace platform
