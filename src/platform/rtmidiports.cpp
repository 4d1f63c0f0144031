// MIDI ports: ALSA through RtMidi, JACK through libjack clients of our own.
#include "platform/rtmidiports.h"
#include "platform/jacklog.h"
#include "platform/jackmidioutput.h"
#include "platform/midiout.h"

#include <QLoggingCategory>

#include <jack/jack.h>
#include <rtmidi/RtMidi.h>

#include <filesystem>
#include <vector>

namespace platform {

namespace {

Q_LOGGING_CATEGORY(lcPorts, "klavorin.midiports", QtWarningMsg)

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

namespace {

// Our ALSA client of one direction, made on first use.
template <typename RtMidiClient>
void listAlsaPorts(std::unique_ptr<RtMidiClient>& client, std::vector<MidiPort>& ports) {
    if (!client && alsaSequencerPresent()) {
        auto made = std::make_unique<RtMidiClient>(RtMidi::LINUX_ALSA, midiClientName);
        watchRtMidiErrors(*made, nullptr);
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

bool alsaSequencerPresent() {
    std::error_code ec;
    return std::filesystem::exists(alsaSequencerDevice, ec);
}

void watchRtMidiErrors(RtMidi& client, bool* failed) {
    client.setErrorCallback(recordError, failed);
}

int openRtMidiPortNamed(RtMidi& client, const std::string& name, const char* ourPortName,
                        bool& failed) {
    const unsigned count = client.getPortCount();
    unsigned index = count;
    for (unsigned i = 0; i < count && index == count; ++i) {
        if (client.getPortName(i) == name)
            index = i;
    }
    if (index == count)
        return midiErrBadDeviceId;
    failed = false;
    client.openPort(index, ourPortName);
    return failed || !client.isPortOpen() ? midiErrAllocated : midiOk;
}

struct MidiPortOut::Impl {
    MidiApi api = MidiApi::Alsa;
    std::unique_ptr<RtMidiOut> alsa;
    std::unique_ptr<JackMidiOutput> jack;
    std::shared_ptr<const std::atomic<bool>> serverLost;
    bool failed = false; // set by recordError

    ~Impl() {
        // See MidiPortList::jackServerLost().
        if (jack && serverLost && serverLost->load())
            (void)jack.release();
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
    if (port.api == MidiApi::Jack) {
        d->jack = JackMidiOutput::open(port.name, error);
        if (!d->jack)
            return nullptr;
    } else {
        try {
            d->alsa = std::make_unique<RtMidiOut>(RtMidi::LINUX_ALSA, midiClientName);
            watchRtMidiErrors(*d->alsa, &d->failed);
            *error = openRtMidiPortNamed(*d->alsa, port.name, midiOutputPortName, d->failed);
        } catch (const std::exception& e) {
            qCDebug(lcPorts, "%s", e.what());
            *error = midiErrNoDriver;
        }
        if (*error != midiOk)
            return nullptr;
    }
    return std::unique_ptr<MidiPortOut>(new MidiPortOut(std::move(d)));
}

int MidiPortOut::send(const std::uint8_t* bytes, std::size_t size) {
    if (d_->serverLost && d_->serverLost->load())
        return midiErrNoDriver;
    if (d_->jack)
        return d_->jack->send(bytes, size);
    if (!d_->alsa)
        return midiErrNoDriver;
    d_->failed = false;
    try {
        d_->alsa->sendMessage(bytes, size);
    } catch (const std::exception& e) {
        qCDebug(lcPorts, "%s", e.what());
        return midiErrNoDriver;
    }
    return d_->failed ? midiErrNoDriver : midiOk;
}

} // namespace platform
