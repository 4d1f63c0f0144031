// A JACK client of ours with one MIDI output port wired to another program's input port.
#pragma once

#include "platform/jackmessagequeue.h"

#include <jack/types.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace platform {

// Messages reach the process thread through a lock-free queue; it holds them until the
// connection to the destination takes effect, so what is sent right after open() arrives.
// The client is deactivated, which ends its process thread, before anything is freed. One of
// a JACK server that went away must not be destroyed (closing it would crash libjack): its
// owner lets it go.
class JackMidiOutput {
  public:
    // Null, with *error set to a midiErr code, when the destination (a full JACK port name)
    // cannot be reached.
    static std::unique_ptr<JackMidiOutput> open(const std::string& destination, int* error);

    ~JackMidiOutput();
    JackMidiOutput(const JackMidiOutput&) = delete;
    JackMidiOutput& operator=(const JackMidiOutput&) = delete;

    // Queues one complete message; never waits. One thread at a time.
    int send(const std::uint8_t* bytes, std::size_t size);

  private:
    JackMidiOutput();
    static int process(jack_nframes_t frames, void* self);

    JackMessageQueue queue_;
    jack_client_t* client_ = nullptr;
    jack_port_t* port_ = nullptr;
    bool active_ = false;
    // Process thread only: cycles seen connected, and whether the destination has gone since.
    int connectedCycles_ = 0;
    bool disconnected_ = false;
};

} // namespace platform
