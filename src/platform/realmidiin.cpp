// The real MIDI input devices: the ALSA and JACK ports other programs and keyboards send from,
// listened to through RtMidi, and Klavorin's own input port.
#include "platform/realbackends.h"
#include "platform/rtmidiports.h"

#include <QLoggingCategory>

#include <jack/jack.h>
#include <jack/midiport.h>
#include <rtmidi/RtMidi.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <new>
#include <optional>
#include <vector>

namespace platform {

namespace {

Q_LOGGING_CATEGORY(lcMidiIn, "klavorin.midiin", QtWarningMsg)

constexpr char ownPortName[] = "Klavorin Input";
// The port of ours that a device is connected to while a lesson listens to it.
constexpr char devicePortName[] = "Klavorin Device Input";
constexpr char alsaSequencerDevice[] = "/dev/snd/seq";

using Bytes = std::vector<unsigned char>;

// Without a callback RtMidi prints its warnings and throws on its errors.
void noteError(RtMidiError::Type type, const std::string& text, void* failed) {
    qCDebug(lcMidiIn, "%s", text.c_str());
    if (failed && type != RtMidiError::DEBUG_WARNING && type != RtMidiError::WARNING)
        *static_cast<bool*>(failed) = true;
}

// A complete short message as packed; none for system exclusive or stray bytes.
std::optional<std::uint32_t> packBytes(const Bytes& bytes) {
    if (bytes.empty() || bytes.size() > 3 || bytes[0] < 0x80 || bytes[0] == 0xF0 ||
        bytes[0] == 0xF7)
        return std::nullopt;
    std::uint32_t packed = bytes[0];
    for (std::size_t i = 1; i < bytes.size(); ++i) {
        if (bytes[i] & 0x80)
            return std::nullopt;
        packed |= static_cast<std::uint32_t>(bytes[i]) << (8 * i);
    }
    return packed;
}

// Where the messages of one open input go, from any of its ports and from the own port.
struct Session {
    std::mutex mutex;
    MidiInCallback callback;
    MidiInHandle handle = 0;
    std::intptr_t instance = 0;
    bool started = false;
    std::chrono::steady_clock::time_point opened = std::chrono::steady_clock::now();

    // Holding the lock while calling is what lets stop() promise no call after it returns.
    void deliver(const Bytes& bytes) {
        std::lock_guard lock(mutex);
        if (!started || !callback)
            return;
        const std::optional<std::uint32_t> packed = packBytes(bytes);
        const std::chrono::duration<double> since = std::chrono::steady_clock::now() - opened;
        try {
            callback(handle, packed ? MidiInKind::data : MidiInKind::error, instance,
                     packed.value_or(0), since.count());
        } catch (...) {
        }
    }

    void stop() {
        std::lock_guard lock(mutex);
        started = false;
        callback = nullptr;
    }
};

// The own port sends to the input opened last, if it is still open.
struct OwnRoute {
    std::mutex mutex;
    std::shared_ptr<Session> session;

    void deliver(const Bytes& bytes) {
        std::shared_ptr<Session> target;
        {
            std::lock_guard lock(mutex);
            target = session;
        }
        if (target)
            target->deliver(bytes);
    }
};

// A JACK input of our own making, for devices and for Klavorin's own port. RtMidi's JACK input
// unregisters its port while the client's process thread may still read it, which crashed now and
// then on close; this one deactivates the client, which stops that thread, before it closes
// anything.
class JackDeviceInput {
  public:
    JackDeviceInput(const JackDeviceInput&) = delete;
    JackDeviceInput& operator=(const JackDeviceInput&) = delete;

    // Connects the source port (its full JACK name) to a new port of ours; nullptr on failure.
    // An empty source connects nothing: Klavorin's own port, which others connect to.
    static std::unique_ptr<JackDeviceInput> open(const std::string& source, const char* portName,
                                                 std::function<void(const Bytes&)>* receive) {
        std::unique_ptr<JackDeviceInput> input(new JackDeviceInput(receive));
        input->client_ = jack_client_open(midiClientName, JackNoStartServer, nullptr);
        if (!input->client_)
            return nullptr;
        input->port_ = jack_port_register(input->client_, portName, JACK_DEFAULT_MIDI_TYPE,
                                          JackPortIsInput, 0);
        if (!input->port_ || jack_set_process_callback(input->client_, process, input.get()) != 0 ||
            jack_activate(input->client_) != 0)
            return nullptr;
        input->active_ = true;
        if (!source.empty() &&
            jack_connect(input->client_, source.c_str(), jack_port_name(input->port_)) != 0)
            return nullptr;
        return input;
    }

    ~JackDeviceInput() {
        if (!client_ || abandoned_)
            return;
        if (active_)
            jack_deactivate(client_);
        jack_client_close(client_);
    }

    // The server went away: closing would crash libjack, so the client is let go.
    void abandon() { abandoned_ = true; }

  private:
    explicit JackDeviceInput(std::function<void(const Bytes&)>* receive) : receive_(receive) {}

    static int process(jack_nframes_t frames, void* self) {
        auto* input = static_cast<JackDeviceInput*>(self);
        void* buffer = jack_port_get_buffer(input->port_, frames);
        const jack_nframes_t count = jack_midi_get_event_count(buffer);
        for (jack_nframes_t i = 0; i < count; ++i) {
            jack_midi_event_t event;
            if (jack_midi_event_get(&event, buffer, i) != 0 || event.size == 0)
                continue;
            const unsigned char status = event.buffer[0];
            // System exclusive, the timing clock and active sensing, as RtMidi was told to ignore.
            if (status == 0xF0 || status == 0xF8 || status == 0xFE)
                continue;
            try {
                (*input->receive_)(Bytes(event.buffer, event.buffer + event.size));
            } catch (...) {
            }
        }
        return 0;
    }

    std::function<void(const Bytes&)>* receive_;
    jack_client_t* client_ = nullptr;
    jack_port_t* port_ = nullptr;
    bool active_ = false;
    bool abandoned_ = false;
};

// One input client: RtMidi for ALSA, JackDeviceInput for JACK. One
// of a lost JACK server is let go unclosed (see MidiPortList).
struct Listener {
    std::unique_ptr<RtMidiIn> in;
    std::unique_ptr<JackDeviceInput> jack;
    std::shared_ptr<const std::atomic<bool>> serverLost;
    std::function<void(const Bytes&)> receive;
    bool failed = false; // set by noteError

    Listener() = default;
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener() {
        if (jack && serverLost && serverLost->load())
            jack->abandon();
        jack.reset();
        if (in && serverLost && serverLost->load()) {
            try {
                in->cancelCallback();
            } catch (...) {
            }
            (void)in.release();
        }
        in.reset(); // before `receive`, which a last message may still be using
    }

    static void onMessage(double, Bytes* message, void* self) {
        if (!message || !self)
            return;
        try {
            static_cast<Listener*>(self)->receive(*message);
        } catch (...) {
        }
    }

    // Creates the client, ready to open a port. False on failure.
    bool create(MidiApi api) {
        const RtMidi::Api rtApi = api == MidiApi::Jack ? RtMidi::UNIX_JACK : RtMidi::LINUX_ALSA;
        in = std::make_unique<RtMidiIn>(rtApi, midiClientName);
        in->setErrorCallback(noteError, &failed);
        in->ignoreTypes(true, true, true); // system exclusive, clock and active sensing
        in->setCallback(onMessage, this);
        return !failed;
    }
};

int errorCode(const std::exception& e) {
    qCDebug(lcMidiIn, "%s", e.what());
    return dynamic_cast<const std::bad_alloc*>(&e) ? midiErrNoMemory : midiErrNoDriver;
}

std::unique_ptr<Listener> openDevicePort(const MidiPort& port,
                                         std::function<void(const Bytes&)> receive, int* error) {
    if (port.serverLost && port.serverLost->load()) {
        *error = midiErrNoDriver;
        return nullptr;
    }
    auto listener = std::make_unique<Listener>();
    listener->serverLost = port.serverLost;
    listener->receive = std::move(receive);
    if (port.api == MidiApi::Jack) {
        listener->jack = JackDeviceInput::open(port.name, devicePortName, &listener->receive);
        *error = listener->jack ? midiOk : midiErrNoDriver;
        return listener->jack ? std::move(listener) : nullptr;
    }
    try {
        if (!listener->create(port.api)) {
            *error = midiErrNoDriver;
            return nullptr;
        }
        // Found again by name: ports may have come or gone since the list was read.
        const unsigned count = listener->in->getPortCount();
        unsigned index = count;
        for (unsigned i = 0; i < count && index == count; ++i) {
            if (listener->in->getPortName(i) == port.name)
                index = i;
        }
        if (index == count) {
            *error = midiErrBadDeviceId;
            return nullptr;
        }
        listener->failed = false;
        listener->in->openPort(index, devicePortName);
        if (listener->failed || !listener->in->isPortOpen()) {
            *error = midiErrNoDriver;
            return nullptr;
        }
    } catch (const std::exception& e) {
        *error = errorCode(e);
        return nullptr;
    }
    *error = midiOk;
    return listener;
}

class RealMidiIn final : public MidiIn {
  public:
    ~RealMidiIn() override {
        while (!open_.empty())
            close(open_.begin()->first);
    }

    int deviceCount() override {
        refresh();
        return static_cast<int>(ports_.size());
    }

    std::string deviceName(int deviceId) override {
        if (!listed_)
            refresh();
        if (deviceId < 0 || deviceId >= static_cast<int>(ports_.size()))
            return {};
        return ports_[static_cast<std::size_t>(deviceId)].name;
    }

    int open(int deviceId, MidiInCallback callback, std::intptr_t instance,
             MidiInHandle* handle) override {
        if (!handle || !callback)
            return midiErrInvalidParam;
        *handle = 0;
        try {
            openOwnPort();
            std::vector<MidiPort> ports;
            if (deviceId == midiMapperId) {
                abandonLostJack();
                ports = list_.inputs(); // what is plugged in now, the listing kept as it is
                leaveOutOwnPortSources(ports);
            } else if (deviceId >= 0 && deviceId < static_cast<int>(ports_.size())) {
                ports.push_back(ports_[static_cast<std::size_t>(deviceId)]);
            } else {
                return midiErrBadDeviceId;
            }

            auto session = std::make_shared<Session>();
            session->callback = std::move(callback);
            session->instance = instance;
            session->handle = lastHandle_ + 1;
            Opened opened{session, {}};
            int firstError = midiOk;
            for (const MidiPort& port : ports) {
                int error = midiOk;
                auto listener = openDevicePort(
                    port, [session](const Bytes& bytes) { session->deliver(bytes); }, &error);
                if (listener)
                    opened.ports.push_back(std::move(listener));
                else if (firstError == midiOk)
                    firstError = error;
            }
            // The mapper with nothing plugged in still hears the own port.
            if (opened.ports.empty() && firstError != midiOk)
                return firstError;

            lastHandle_ = session->handle;
            {
                std::lock_guard lock(ownRoute_->mutex);
                ownRoute_->session = session;
            }
            open_.emplace(session->handle, std::move(opened));
            *handle = session->handle;
            return midiOk;
        } catch (const std::exception& e) {
            return errorCode(e);
        }
    }

    int start(MidiInHandle handle) override {
        Session* session = find(handle);
        if (!session)
            return midiErrInvalidHandle;
        std::lock_guard lock(session->mutex);
        session->started = true;
        return midiOk;
    }

    int reset(MidiInHandle handle) override {
        Session* session = find(handle);
        if (!session)
            return midiErrInvalidHandle;
        std::lock_guard lock(session->mutex);
        session->started = false;
        return midiOk;
    }

    int close(MidiInHandle handle) override {
        const auto it = open_.find(handle);
        if (it == open_.end())
            return handle == 0 ? midiOk : midiErrInvalidHandle;
        it->second.session->stop();
        {
            std::lock_guard lock(ownRoute_->mutex);
            if (ownRoute_->session == it->second.session)
                ownRoute_->session.reset();
        }
        try {
            open_.erase(it); // closes the ports; those of a lost JACK server are let go
        } catch (...) {
        }
        return midiOk;
    }

    std::string errorText(int code) override {
        switch (code) {
        case midiOk:
            return "No error.";
        case midiErrBadDeviceId:
            return "The MIDI input device is not present.";
        case midiErrAllocated:
            return "The MIDI input device is in use by another program.";
        case midiErrInvalidHandle:
            return "The MIDI input device is not open.";
        case midiErrNoDriver:
            return "The MIDI system refused to open the device.";
        case midiErrNoMemory:
            return "There is not enough memory to open the MIDI input.";
        case midiErrInvalidParam:
            return "The request to the MIDI input was not valid.";
        default:
            return "Unknown MIDI input error.";
        }
    }

    int openOwnPort() override {
        try {
            std::error_code ec;
            if (!ownAlsa_ && std::filesystem::exists(alsaSequencerDevice, ec))
                ownAlsa_ = openVirtual(MidiApi::Alsa, nullptr);
            abandonLostJack();
            if (!ownJack_) {
                if (auto watch = list_.jackServerWatch()) {
                    // Ours is the one that was not there before; JACK may rename the client.
                    const std::vector<std::string> before = list_.jackInputsNamed(ownPortName);
                    ownJack_ = openVirtual(MidiApi::Jack, std::move(watch));
                    if (ownJack_)
                        ownJackName_ = newName(before, list_.jackInputsNamed(ownPortName));
                }
            }
        } catch (const std::exception& e) {
            return errorCode(e);
        }
        return ownAlsa_ || ownJack_ ? midiOk : midiErrNoDriver;
    }

  private:
    struct Opened {
        std::shared_ptr<Session> session;
        std::vector<std::unique_ptr<Listener>> ports;
    };

    std::unique_ptr<Listener> openVirtual(MidiApi api,
                                          std::shared_ptr<const std::atomic<bool>> watch) {
        auto listener = std::make_unique<Listener>();
        listener->serverLost = std::move(watch);
        const std::shared_ptr<OwnRoute> route = ownRoute_;
        listener->receive = [route](const Bytes& bytes) { route->deliver(bytes); };
        if (api == MidiApi::Jack) {
            listener->jack = JackDeviceInput::open({}, ownPortName, &listener->receive);
            return listener->jack ? std::move(listener) : nullptr;
        }
        try {
            if (!listener->create(api))
                return nullptr;
            listener->in->openVirtualPort(ownPortName);
            if (listener->failed)
                return nullptr;
        } catch (const std::exception& e) {
            qCDebug(lcMidiIn, "own port: %s", e.what());
            return nullptr;
        }
        return listener;
    }

    // The single name in `after` that is not in `before`; empty when it is not that simple.
    static std::string newName(const std::vector<std::string>& before,
                               const std::vector<std::string>& after) {
        std::string found;
        for (const std::string& name : after) {
            if (std::find(before.begin(), before.end(), name) != before.end())
                continue;
            if (!found.empty())
                return {};
            found = name;
        }
        return found;
    }

    // What is connected to the own port reaches us through it already; heard twice otherwise.
    void leaveOutOwnPortSources(std::vector<MidiPort>& ports) {
        if (!ownJack_ || ownJackName_.empty())
            return;
        const std::vector<std::string> sources = list_.jackConnections(ownJackName_);
        if (sources.empty())
            return;
        std::erase_if(ports, [&](const MidiPort& port) {
            return port.api == MidiApi::Jack &&
                   std::find(sources.begin(), sources.end(), port.name) != sources.end();
        });
    }

    Session* find(MidiInHandle handle) {
        const auto it = open_.find(handle);
        return it == open_.end() ? nullptr : it->second.session.get();
    }

    void abandonLostJack() {
        if (list_.jackServerLost())
            list_.abandonLostJackServer();
    }

    void refresh() noexcept {
        try {
            abandonLostJack();
            ports_ = list_.inputs();
        } catch (...) {
            ports_.clear();
        }
        listed_ = true;
    }

    MidiPortList list_;
    std::vector<MidiPort> ports_;
    bool listed_ = false;
    std::shared_ptr<OwnRoute> ownRoute_ = std::make_shared<OwnRoute>();
    std::unique_ptr<Listener> ownAlsa_;
    std::unique_ptr<Listener> ownJack_;
    std::string ownJackName_; // full name of ownJack_'s port; empty if it could not be told
    MidiInHandle lastHandle_ = 0;
    std::map<MidiInHandle, Opened> open_;
};

} // namespace

std::unique_ptr<MidiIn> makeRealMidiIn() {
    return std::make_unique<RealMidiIn>();
}

} // namespace platform
