// MIDI ports: ALSA through RtMidi, JACK through libjack clients of our own.
#include "platform/rtmidiports.h"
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

} // namespace

struct MidiPortList::Alsa {
    std::unique_ptr<RtMidiOut> out;
    std::unique_ptr<RtMidiIn> in;
};

// The program's JACK client lists the ports, and hears when the server goes away.
struct MidiPortList::Jack {
    std::shared_ptr<JackClient> client;

    bool isLost() const { return client && client->isLost(); }

    bool connect() {
        if (!client)
            client = JackClient::shared();
        return client && !client->isLost();
    }
};

MidiPortList::MidiPortList() : alsa_(std::make_unique<Alsa>()), jack_(std::make_unique<Jack>()) {}
MidiPortList::~MidiPortList() = default;

bool MidiPortList::jackServerLost() const {
    return jack_->isLost();
}

void MidiPortList::abandonLostJackServer() {
    if (jack_->isLost())
        jack_->client.reset();
}

std::shared_ptr<const std::atomic<bool>> MidiPortList::jackServerWatch() {
    try {
        if (jack_->connect())
            return jack_->client->lostFlag();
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
            // Our outputs go to JACK inputs, our inputs listen to JACK outputs.
            const auto lost = jack_->client->lostFlag();
            for (std::string& name : jack_->client->ports(
                     JACK_DEFAULT_MIDI_TYPE, outputs ? JackPortIsInput : JackPortIsOutput)) {
                if (!isOwnPort(name))
                    ports.push_back({MidiApi::Jack, std::move(name), lost});
            }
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
