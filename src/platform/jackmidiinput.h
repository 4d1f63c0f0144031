// A MIDI input port on Klavorin's JACK client, to which other programs' ports are wired.
#pragma once

#include "platform/jackclient.h"
#include "platform/jackmessagequeue.h"

#include <semaphore.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <thread>

namespace platform {

// The process thread only queues what arrives (no allocation, no lock) and wakes a thread of
// the input's own once a cycle, which hands the messages on in arrival order, as many at once
// as are there. System exclusive, the timing clock and active sensing are left out. Notes its
// client's relay plays on the synthesiser in the arrival cycle are handed on marked.
class JackMidiInput final : public JackPart {
  public:
    using Receive = std::function<void(std::span<const QueuedMessage>)>;

    // Null on failure. `receive` runs on the input's own thread.
    static std::unique_ptr<JackMidiInput> open(const char* portName, Receive receive);

    ~JackMidiInput() override;
    JackMidiInput(const JackMidiInput&) = delete;
    JackMidiInput& operator=(const JackMidiInput&) = delete;

    // The full name of our port.
    std::string portName() const;
    // Wires the port called `source` (a full name) to ours; a midiErr code. *made tells
    // whether this call made the connection, false when it was there already.
    int connectFrom(const std::string& source, bool* made);
    void disconnectFrom(const std::string& source);
    // Which note-ons the relay plays on the synthesiser from now on.
    void relayNotes(const RelayedNotes& rule) { client_->noteRelay().setRule(rule); }
    // True once the server of the port has gone.
    bool isLost() const { return client_->isLost(); }

    void process(jack_nframes_t frames) override;
    void silence(jack_nframes_t) override {}

  private:
    JackMidiInput(std::shared_ptr<JackClient> client, Receive receive);
    void drain();

    Receive receive_;
    JackMessageQueue queue_;
    sem_t ready_;
    std::atomic<bool> stopping_ = false;
    std::thread drainer_;
    std::shared_ptr<JackClient> client_;
    jack_port_t* port_ = nullptr;
    bool added_ = false;
};

} // namespace platform
