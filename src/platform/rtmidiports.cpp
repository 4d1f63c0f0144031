// RtMidi output ports: ALSA through a kept RtMidi client, JACK through a kept libjack client.
#include "platform/rtmidiports.h"
#include "platform/jacklog.h"
#include "platform/midiout.h"

#include <QLoggingCategory>

#include <jack/jack.h>
#include <rtmidi/RtMidi.h>

#include <filesystem>
#include <mutex>
#include <vector>

namespace platform {

namespace {

Q_LOGGING_CATEGORY(lcPorts, "klavorin.midiports", QtWarningMsg)

constexpr char outputPortName[] = "Klavorin Output";
constexpr char jackWatchName[] = "Klavorin Ports";
constexpr char alsaSequencerDevice[] = "/dev/snd/seq";

bool isOwnPort(const std::string& name) {
    return name.find(midiClientName) != std::string::npos;
}

// Without a callback RtMidi prints its warnings and throws on its errors.
void recordError(RtMidiError::Type type, const std::string& text, void* failed) {
    qCDebug(lcPorts, "%s", text.c_str());
    if (failed && type != RtMidiError::DEBUG_WARNING)
        *static_cast<bool*>(failed) = true;
}

void markLost(void* lost) {
    static_cast<std::atomic<bool>*>(lost)->store(true);
}

} // namespace

struct MidiPortList::Alsa {
    std::unique_ptr<RtMidiOut> out;
    std::unique_ptr<RtMidiIn> in;
};

// An inactive client is enough to list ports, and hears when the server goes away.
struct MidiPortList::Jack {
    jack_client_t* client = nullptr;
    std::shared_ptr<std::atomic<bool>> lost;
    bool abandoned = false;

    ~Jack() {
        if (client && !lost->load())
            jack_client_close(client);
    }

    bool isLost() const { return client && lost->load(); }

    bool connect() {
        if (client)
            return !lost->load();
        if (abandoned)
            return false;
        routeJackLog();
        jack_status_t status{};
        client = jack_client_open(jackWatchName, JackNoStartServer, &status);
        if (!client)
            return false;
        lost = std::make_shared<std::atomic<bool>>(false);
        jack_on_shutdown(client, markLost, lost.get());
        return true;
    }
};

MidiPortList::MidiPortList() : alsa_(std::make_unique<Alsa>()), jack_(std::make_unique<Jack>()) {}
MidiPortList::~MidiPortList() = default;

bool MidiPortList::jackServerLost() const {
    return jack_->isLost();
}

void MidiPortList::abandonLostJackServer() {
    if (!jack_->isLost())
        return;
    jack_->client = nullptr; // left unclosed on purpose
    jack_->abandoned = true;
}

std::shared_ptr<const std::atomic<bool>> MidiPortList::jackServerWatch() {
    try {
        if (jack_->connect())
            return jack_->lost;
    } catch (const std::exception& e) {
        qCDebug(lcPorts, "JACK: %s", e.what());
    }
    return nullptr;
}

std::vector<std::string> MidiPortList::jackInputsNamed(const std::string& shortName) {
    std::vector<std::string> found;
    try {
        if (!jack_->connect())
            return found;
        const std::string suffix = ":" + shortName;
        const char** names =
            jack_get_ports(jack_->client, nullptr, JACK_DEFAULT_MIDI_TYPE, JackPortIsInput);
        for (const char** n = names; n && *n; ++n) {
            const std::string name = *n;
            if (name.size() > suffix.size() &&
                name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
                found.push_back(name);
        }
        if (names)
            jack_free(names);
    } catch (const std::exception& e) {
        qCDebug(lcPorts, "JACK ports: %s", e.what());
    }
    return found;
}

std::vector<std::string> MidiPortList::jackConnections(const std::string& portName) {
    std::vector<std::string> found;
    try {
        if (portName.empty() || !jack_->connect())
            return found;
        const jack_port_t* port = jack_port_by_name(jack_->client, portName.c_str());
        if (!port)
            return found;
        const char** names = jack_port_get_all_connections(jack_->client, port);
        for (const char** n = names; n && *n; ++n)
            found.emplace_back(*n);
        if (names)
            jack_free(names);
    } catch (const std::exception& e) {
        qCDebug(lcPorts, "JACK connections: %s", e.what());
    }
    return found;
}

namespace {

// Our ALSA client of one direction, made on first use; without the sequencer device RtMidi
// would only fail, after libasound's stderr noise.
template <typename RtMidiClient>
void listAlsaPorts(std::unique_ptr<RtMidiClient>& client, std::vector<MidiPort>& ports) {
    std::error_code ec;
    if (!client && std::filesystem::exists(alsaSequencerDevice, ec)) {
        auto made = std::make_unique<RtMidiClient>(RtMidi::LINUX_ALSA, midiClientName);
        made->setErrorCallback(recordError, nullptr);
        client = std::move(made);
    }
    if (!client)
        return;
    const unsigned count = client->getPortCount();
    for (unsigned i = 0; i < count; ++i) {
        std::string name = client->getPortName(i);
        if (!name.empty() && !isOwnPort(name))
            ports.push_back({MidiApi::Alsa, std::move(name), nullptr});
    }
}

} // namespace

std::vector<MidiPort> MidiPortList::outputs() {
    return list(true);
}

std::vector<MidiPort> MidiPortList::inputs() {
    return list(false);
}

std::vector<MidiPort> MidiPortList::list(bool outputs) {
    std::vector<MidiPort> ports;
    try {
        if (outputs)
            listAlsaPorts(alsa_->out, ports);
        else
            listAlsaPorts(alsa_->in, ports);
    } catch (const std::exception& e) {
        qCDebug(lcPorts, "ALSA ports: %s", e.what());
    }

    try {
        if (jack_->connect()) {
            // The same queries RtMidi makes, so the names match at open: our outputs go to
            // JACK inputs, our inputs listen to JACK outputs.
            const char** names = jack_get_ports(jack_->client, nullptr, JACK_DEFAULT_MIDI_TYPE,
                                                outputs ? JackPortIsInput : JackPortIsOutput);
            for (const char** n = names; n && *n; ++n) {
                if (!isOwnPort(*n))
                    ports.push_back({MidiApi::Jack, *n, jack_->lost});
            }
            if (names)
                jack_free(names);
        }
    } catch (const std::exception& e) {
        qCDebug(lcPorts, "JACK ports: %s", e.what());
    }
    return ports;
}

namespace {

// RtMidi's JACK output frees its ring buffer before it closes its client, so the client's
// process thread can read freed memory while an output is destroyed. JACK outputs are
// therefore never destroyed: a closed one waits here, its client running without a port,
// for the next open. The pool itself is never freed, so no exit-time destructor runs either.
std::mutex jackOutputPoolMutex;
std::vector<RtMidiOut*>& jackOutputPool() {
    static auto* pool = new std::vector<RtMidiOut*>;
    return *pool;
}

std::unique_ptr<RtMidiOut> takeJackOutput() {
    {
        const std::lock_guard lock(jackOutputPoolMutex);
        auto& pool = jackOutputPool();
        if (!pool.empty()) {
            std::unique_ptr<RtMidiOut> out(pool.back());
            pool.pop_back();
            return out;
        }
    }
    return std::make_unique<RtMidiOut>(RtMidi::UNIX_JACK, midiClientName);
}

void returnJackOutput(std::unique_ptr<RtMidiOut> out) {
    try {
        out->closePort();
    } catch (const std::exception& e) {
        qCDebug(lcPorts, "%s", e.what());
    }
    const std::lock_guard lock(jackOutputPoolMutex);
    jackOutputPool().push_back(out.release());
}

} // namespace

struct MidiPortOut::Impl {
    MidiApi api = MidiApi::Alsa;
    std::unique_ptr<RtMidiOut> out;
    std::shared_ptr<const std::atomic<bool>> serverLost;
    bool failed = false; // set by recordError

    ~Impl() {
        if (!out)
            return;
        // See MidiPortList::jackServerLost(); closing would also wait a second for a dead cycle.
        if (serverLost && serverLost->load())
            (void)out.release();
        else if (api == MidiApi::Jack)
            returnJackOutput(std::move(out));
    }
};

MidiPortOut::MidiPortOut(std::unique_ptr<Impl> impl) : d_(std::move(impl)) {}
MidiPortOut::~MidiPortOut() = default;

MidiApi MidiPortOut::api() const {
    return d_->api;
}

std::unique_ptr<MidiPortOut> MidiPortOut::open(const MidiPort& port, int* error) {
    int ignored = 0;
    if (!error)
        error = &ignored;
    if (port.serverLost && port.serverLost->load()) {
        *error = midiErrNoDriver;
        return nullptr;
    }
    auto d = std::make_unique<Impl>();
    d->api = port.api;
    d->serverLost = port.serverLost;
    try {
        d->out = port.api == MidiApi::Jack
                     ? takeJackOutput()
                     : std::make_unique<RtMidiOut>(RtMidi::LINUX_ALSA, midiClientName);
    } catch (const std::exception& e) {
        qCDebug(lcPorts, "%s", e.what());
        *error = midiErrNoDriver;
        return nullptr;
    }
    d->out->setErrorCallback(recordError, &d->failed);

    // Found again by name: ports may have come or gone since the list was read.
    const unsigned count = d->out->getPortCount();
    unsigned index = count;
    for (unsigned i = 0; i < count && index == count; ++i) {
        if (d->out->getPortName(i) == port.name)
            index = i;
    }
    if (index == count) {
        *error = midiErrBadDeviceId;
        return nullptr;
    }
    d->failed = false;
    d->out->openPort(index, outputPortName);
    if (d->failed || !d->out->isPortOpen()) {
        *error = midiErrAllocated;
        return nullptr;
    }
    *error = midiOk;
    return std::unique_ptr<MidiPortOut>(new MidiPortOut(std::move(d)));
}

int MidiPortOut::send(const std::uint8_t* bytes, std::size_t size) {
    // RtMidi's JACK output waits for buffer room that a dead server never frees.
    if (!d_->out || (d_->serverLost && d_->serverLost->load()))
        return midiErrNoDriver;
    d_->failed = false;
    try {
        d_->out->sendMessage(bytes, size);
    } catch (const std::exception& e) {
        qCDebug(lcPorts, "%s", e.what());
        return midiErrNoDriver;
    }
    return d_->failed ? midiErrNoDriver : midiOk;
}

} // namespace platform
