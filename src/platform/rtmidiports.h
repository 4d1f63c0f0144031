// MIDI ports of the ALSA sequencer and of JACK: listing them, and sending to one.
#pragma once

#include "platform/jackclient.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class RtMidi;

namespace platform {

enum class MidiApi { Alsa, Jack };

struct MidiPort {
    MidiApi api = MidiApi::Alsa;
    std::string name;
    // JACK only: becomes true when the server the port was listed on goes away.
    std::shared_ptr<const std::atomic<bool>> serverLost;
};

// Lists the output ports of every API that works here; cheap enough to call on each refresh.
class MidiPortList {
  public:
    MidiPortList();
    ~MidiPortList();
    MidiPortList(const MidiPortList&) = delete;
    MidiPortList& operator=(const MidiPortList&) = delete;

    // ALSA ports, then JACK ports, Klavorin's own left out.
    std::vector<MidiPort> outputs();
    // The ports that send MIDI, in the same order and with Klavorin's own left out.
    std::vector<MidiPort> inputs();

    // True once the JACK server of the last listing has gone away; the next listing looks for
    // a server again, after abandonLostJackServer() (see JackClient).
    bool jackServerLost() const;
    void abandonLostJackServer();
    // Set when the JACK server goes away; null when none is reachable.
    std::shared_ptr<const std::atomic<bool>> jackServerWatch();

  private:
    std::vector<MidiPort> list(bool outputs);
    struct Alsa;
    struct Jack;
    std::unique_ptr<Alsa> alsa_;
    std::unique_ptr<Jack> jack_;
};

// Without the ALSA sequencer's device RtMidi's ALSA API would only fail, after libasound's
// stderr noise.
bool alsaSequencerPresent();
// Routes an RtMidi client's messages to the log instead of stderr and exceptions; *failed, when
// given, is set on any of them but a debug warning.
void watchRtMidiErrors(RtMidi& client, bool* failed);
// Opens the port called `name` on the client, as a port of ours called `ourPortName`, found
// again by name since ports may have come or gone since the list was read; a midiErr code.
int openRtMidiPortNamed(RtMidi& client, const std::string& name, const char* ourPortName,
                        bool& failed);

// One open output port; one of a lost JACK server is let go unclosed when destroyed.
class MidiPortOut {
  public:
    // Null, with *error set to a midiErr code, when the port cannot be opened.
    static std::unique_ptr<MidiPortOut> open(const MidiPort& port, int* error);

    ~MidiPortOut();
    MidiPortOut(const MidiPortOut&) = delete;
    MidiPortOut& operator=(const MidiPortOut&) = delete;

    // Sends one complete message without waiting; a midiErr code. One thread at a time.
    int send(const std::uint8_t* bytes, std::size_t size);
    MidiApi api() const;

    struct Impl;

  private:
    explicit MidiPortOut(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> d_;
};

} // namespace platform
