// A JACK client of ours with one MIDI input port, to which other programs' ports are wired.
#pragma once

#include "platform/jackmessagequeue.h"

#include <jack/types.h>

#include <semaphore.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace platform {

// The process thread only queues what arrives (no allocation, no lock) and wakes a thread of
// the input's own, which hands each message on in arrival order. System exclusive, the
// timing clock and active sensing are left out. The client is deactivated, which ends its
// process thread, before anything is freed. One of a JACK server that went away must not be
// destroyed (closing it would crash libjack): its owner lets it go.
class JackMidiInput {
  public:
    using Bytes = std::vector<unsigned char>;
    using Receive = std::function<void(const Bytes&)>;

    // Null on failure. `receive` runs on the input's own thread.
    static std::unique_ptr<JackMidiInput> open(const char* portName, Receive receive);

    ~JackMidiInput();
    JackMidiInput(const JackMidiInput&) = delete;
    JackMidiInput& operator=(const JackMidiInput&) = delete;

    // The full name of our port.
    std::string portName() const;
    // Wires the port called `source` (a full name) to ours; a midiErr code. *made tells
    // whether this call made the connection, false when it was there already.
    int connectFrom(const std::string& source, bool* made);
    void disconnectFrom(const std::string& source);

  private:
    explicit JackMidiInput(Receive receive);
    static int process(jack_nframes_t frames, void* self);
    void drain();

    Receive receive_;
    JackMessageQueue queue_;
    sem_t ready_;
    std::atomic<bool> stopping_ = false;
    std::thread drainer_;
    jack_client_t* client_ = nullptr;
    jack_port_t* port_ = nullptr;
    bool active_ = false;
};

} // namespace platform
