// MIDI output ports of the ALSA sequencer and of JACK: listing them, and sending to one.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// Client name of every MIDI port Klavorin creates; ports carrying it are never outputs.
inline constexpr char midiClientName[] = "Klavorin";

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

    // True once the JACK server has gone away. libjack crashes closing a client of a dead
    // server after any failed attempt to reach a server from the process, so such clients
    // are let go unclosed, and JACK is left alone for the rest of the run.
    bool jackServerLost() const;
    void abandonLostJackServer();
    // Set when the JACK server goes away; null when none is reachable or it was abandoned.
    std::shared_ptr<const std::atomic<bool>> jackServerWatch();

    // Full names of the JACK MIDI input ports, of any client, whose short name is `shortName`.
    std::vector<std::string> jackInputsNamed(const std::string& shortName);
    // Full names of the JACK ports connected to the port called `portName`; empty if unknown.
    std::vector<std::string> jackConnections(const std::string& portName);

  private:
    std::vector<MidiPort> list(bool outputs);
    struct Alsa;
    struct Jack;
    std::unique_ptr<Alsa> alsa_;
    std::unique_ptr<Jack> jack_;
};

// One open output port; one of a lost JACK server is let go unclosed when destroyed.
class MidiPortOut {
  public:
    // Null, with *error set to a midiErr code, when the port cannot be opened.
    static std::unique_ptr<MidiPortOut> open(const MidiPort& port, int* error);

    ~MidiPortOut();
    MidiPortOut(const MidiPortOut&) = delete;
    MidiPortOut& operator=(const MidiPortOut&) = delete;

    // Sends one complete message; a midiErr code.
    int send(const std::uint8_t* bytes, std::size_t size);
    MidiApi api() const;

    struct Impl;

  private:
    explicit MidiPortOut(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> d_;
};

} // namespace platform
