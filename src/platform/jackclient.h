// Klavorin's one JACK client: every port of ours on a JACK server is served by its one process
// callback, and the port lists are read through it.
#pragma once

#include "platform/jacknoterelay.h"

#include <jack/types.h>

#include <semaphore.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

// Client name of every MIDI port Klavorin creates; ports carrying it are never offered.
inline constexpr char midiClientName[] = "Klavorin";
// JACK names a client's socket after the client alone, so two clients of one name on two
// servers of one machine take each other's: KLAVORIN_JACK_CLIENT_NAME, when set, names ours.
inline constexpr char jackClientNameVariable[] = "KLAVORIN_JACK_CLIENT_NAME";

// The ports the client registers before it starts, and keeps.
inline constexpr char ownInputPortName[] = "Klavorin Input";
inline constexpr char midiOutputPortName[] = "Klavorin Output"; // sends to an output device
inline constexpr char synthLeftPortName[] = "Synthesiser Left";
inline constexpr char synthRightPortName[] = "Synthesiser Right";

// One user of the client's process cycle, with ports of its own on the client.
class JackPart {
  public:
    virtual ~JackPart() = default;
    // On JACK's process thread: no allocation, no lock, no wait.
    virtual void process(jack_nframes_t frames) = 0;
    // Also on the process thread, while the part is being removed: clears what the part's
    // output ports hold, so that nothing written before goes out again.
    virtual void silence(jack_nframes_t frames) = 0;
};

class JackClient {
  public:
    // The client of the running server, opened and activated on first use; null when no
    // server answers. Once its server has gone, the next call tries a new client, so the
    // program plays again on a server that has come back.
    static std::shared_ptr<JackClient> shared();
    // Held while any JACK client of this process opens: libjack's set-up of a new client is not
    // safe against another thread doing the same.
    static std::mutex& openMutex();

    // Closed only while its server still runs: libjack crashes closing a client of a server
    // that went away once the process has failed to reach a server, so such a client is left
    // unclosed, and so are its ports.
    ~JackClient();
    JackClient(const JackClient&) = delete;
    JackClient& operator=(const JackClient&) = delete;

    // Becomes true when the server goes away; shared so that a port keeps it after a listing.
    std::shared_ptr<const std::atomic<bool>> lostFlag() const { return lost_; }
    bool isLost() const { return lost_->load(); }

    jack_nframes_t sampleRate() const;

    // Requests to the server. libjack mixes up the answers to two threads asking at once on
    // one client, so each request holds the client's lock.

    // The full names of the other programs' ports of `type` with `flags`, ours left out.
    std::vector<std::string> ports(const char* type, unsigned long flags) const;
    bool hasPort(const std::string& fullName) const;
    // A port of ours called `name`, or "name 2", "name 3", ... when that one is in use.
    // libjack walks a client's list of ports on a thread of its own whenever latencies change,
    // and crashes when another thread registers or unregisters a port meanwhile; so ports are
    // never unregistered: a returned one is disconnected and kept for the next user, and the
    // usual ones are registered before the client starts.
    jack_port_t* takePort(const std::string& name, const char* type, unsigned long flags);
    void returnPort(jack_port_t* port);
    // jack_connect's result: 0, EEXIST when the ports are connected already, else an error.
    int connect(const std::string& source, const std::string& destination);
    void disconnect(const std::string& source, const std::string& destination);

    // `part` runs from the next cycle on, after the parts added before it or, `first`, ahead
    // of them; false when the client's table is full.
    bool add(JackPart* part, bool first = false);
    // Returns once no cycle runs `part` and its output ports have been silenced.
    void remove(JackPart* part);

    // Shared by the own input and the synthesiser's output on this client.
    JackNoteRelay& noteRelay() { return noteRelay_; }

  private:
    static constexpr int maxParts = 16;
    struct PartList {
        JackPart* parts[maxParts] = {};
        JackPart* removing = nullptr; // silenced rather than run
        int count = 0;
    };

    explicit JackClient(jack_client_t* client);
    static int process(jack_nframes_t frames, void* self);
    static void onShutdown(void* lost);
    // Publishes `next` and frees the list it replaces once no cycle can be using it.
    void publish(std::unique_ptr<PartList> next);
    // Waits until every cycle started by now has ended, with one more after it if `andNext`;
    // false when they did not end within a second although the server is still there.
    bool waitForCycles(bool andNext);

    struct KeptPort {
        jack_port_t* port;
        std::string name, type;
        unsigned long flags;
        bool inUse;
    };
    jack_port_t* registerKept(const std::string& name, const char* type, unsigned long flags);

    jack_client_t* client_;
    mutable std::mutex requestMutex_;
    std::vector<KeptPort> ports_; // guarded by requestMutex_
    std::shared_ptr<std::atomic<bool>> lost_ = std::make_shared<std::atomic<bool>>(false);
    std::mutex partsMutex_; // writers of the list only; the process thread never takes it
    std::atomic<PartList*> parts_;
    std::atomic<std::uint64_t> cyclesStarted_{0};
    std::atomic<std::uint64_t> cyclesEnded_{0};
    std::atomic<int> waiters_{0};
    sem_t cycleEnded_;
    bool active_ = false;
    JackNoteRelay noteRelay_;
};

} // namespace platform
