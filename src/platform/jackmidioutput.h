// A MIDI output port on Klavorin's JACK client, wired to another program's input port.
#pragma once

#include "platform/jackclient.h"
#include "platform/jackmessagequeue.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace platform {

// Messages reach the process thread through a lock-free queue; it holds them until the
// connection to the destination takes effect, so what is sent right after open() arrives.
class JackMidiOutput final : public JackPart {
  public:
    // Null, with *error set to a midiErr code, when the destination (a full JACK port name)
    // cannot be reached.
    static std::unique_ptr<JackMidiOutput> open(const std::string& destination, int* error);

    ~JackMidiOutput() override;
    JackMidiOutput(const JackMidiOutput&) = delete;
    JackMidiOutput& operator=(const JackMidiOutput&) = delete;

    // Queues one complete message; never waits. One thread at a time.
    int send(const std::uint8_t* bytes, std::size_t size);

    void process(jack_nframes_t frames) override;
    void silence(jack_nframes_t frames) override;

  private:
    explicit JackMidiOutput(std::shared_ptr<JackClient> client);
    // Clears the buffer unless it is the one last cleared and nothing was written to it since.
    void clear(void* buffer, jack_nframes_t frames);

    std::shared_ptr<JackClient> client_;
    JackMessageQueue queue_;
    jack_port_t* port_ = nullptr;
    bool added_ = false;
    // Process thread only: cycles seen connected, and whether the destination has gone since.
    int connectedCycles_ = 0;
    bool disconnected_ = false;
    // Process thread only: the empty buffer last cleared, null once an event is written to it.
    void* clearedBuffer_ = nullptr;
    jack_nframes_t clearedFrames_ = 0;
};

} // namespace platform
