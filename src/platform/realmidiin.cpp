// The real MIDI input devices: the ALSA and JACK ports other programs and keyboards send from,
// and Klavorin's own input port. ALSA is listened to through RtMidi; a JACK device is wired to
// the own JACK port, so a device wired there by the user as well is still heard once.
#include "platform/jackmidiinput.h"
#include "platform/realbackends.h"
#include "platform/rtmidiports.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <rtmidi/RtMidi.h>

#include <chrono>
#include <map>
#include <mutex>
#include <new>
#include <optional>
#include <span>
#include <vector>

namespace platform {

namespace {

Q_LOGGING_CATEGORY(lcMidiIn, "klavorin.midiin", QtWarningMsg)

std::string translated(const char* text) {
    return QCoreApplication::translate("MidiInput", text).toStdString();
}

// The port of ours that an ALSA device is connected to while a lesson listens to it.
constexpr char devicePortName[] = "Klavorin Device Input";

using Bytes = std::vector<unsigned char>;

// A complete short message as packed; none for system exclusive or stray bytes.
std::optional<std::uint32_t> packBytes(const unsigned char* bytes, std::size_t size) {
    if (size == 0 || size > 3 || bytes[0] < 0x80 || bytes[0] == 0xF0 || bytes[0] == 0xF7)
        return std::nullopt;
    std::uint32_t packed = bytes[0];
    for (std::size_t i = 1; i < size; ++i) {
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
        if (started && callback)
            call(packBytes(bytes.data(), bytes.size()), false);
    }
    // Messages of the own JACK port, under one lock; a marked one the synthesiser plays.
    void deliver(std::span<const QueuedMessage> messages) {
        std::lock_guard lock(mutex);
        if (!started || !callback)
            return;
        // Size 4 stands for a longer event, which packs to no message.
        for (const QueuedMessage& message : messages)
            call(packBytes(message.bytes, static_cast<std::size_t>(message.length())),
                 message.isMarked());
    }
    void call(std::optional<std::uint32_t> packed, bool played) {
        const std::chrono::duration<double> since = std::chrono::steady_clock::now() - opened;
        const MidiInKind kind = !packed  ? MidiInKind::error
                                : played ? MidiInKind::played
                                         : MidiInKind::data;
        try {
            callback(handle, kind, instance, packed.value_or(0), since.count());
        } catch (...) {
        }
    }

    void stop() {
        std::lock_guard lock(mutex);
        started = false;
        callback = nullptr;
    }
};

// The own ports send to the input opened last, if it is still open.
struct OwnRoute {
    std::mutex mutex;
    std::shared_ptr<Session> session;

    template <typename Messages> void deliver(const Messages& messages) {
        std::shared_ptr<Session> target;
        {
            std::lock_guard lock(mutex);
            target = session;
        }
        if (target)
            target->deliver(messages);
    }
};

// One RtMidi input client of ALSA: a device's port, or the own port.
struct AlsaListener {
    std::unique_ptr<RtMidiIn> in;
    std::function<void(const Bytes&)> receive;
    bool failed = false; // set by the error callback

    explicit AlsaListener(std::function<void(const Bytes&)> onReceive)
        : receive(std::move(onReceive)) {
        in = std::make_unique<RtMidiIn>(RtMidi::LINUX_ALSA, midiClientName);
        watchRtMidiErrors(*in, &failed);
        in->ignoreTypes(true, true, true); // system exclusive, clock and active sensing
        in->setCallback(onMessage, this);
    }
    AlsaListener(const AlsaListener&) = delete;
    AlsaListener& operator=(const AlsaListener&) = delete;
    ~AlsaListener() {
        in.reset(); // before `receive`, which a last message may still be using
    }

    static void onMessage(double, Bytes* message, void* self) {
        if (!message || !self)
            return;
        try {
            static_cast<AlsaListener*>(self)->receive(*message);
        } catch (...) {
        }
    }
};

int errorCode(const std::exception& e) {
    qCDebug(lcMidiIn, "%s", e.what());
    return dynamic_cast<const std::bad_alloc*>(&e) ? midiErrNoMemory : midiErrNoDriver;
}

std::unique_ptr<AlsaListener> openAlsaPort(const std::string& name,
                                           std::function<void(const Bytes&)> receive, int* error) {
    try {
        auto listener = std::make_unique<AlsaListener>(std::move(receive));
        *error = listener->failed
                     ? midiErrNoDriver
                     : openRtMidiPortNamed(*listener->in, name, devicePortName, listener->failed);
        if (*error == midiErrAllocated)
            *error = midiErrNoDriver; // ALSA has no device in use by another program
        return *error == midiOk ? std::move(listener) : nullptr;
    } catch (const std::exception& e) {
        *error = errorCode(e);
        return nullptr;
    }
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
            } else if (deviceId >= 0 && deviceId < static_cast<int>(ports_.size())) {
                ports.push_back(ports_[static_cast<std::size_t>(deviceId)]);
            } else {
                return midiErrBadDeviceId;
            }

            auto session = std::make_shared<Session>();
            session->callback = std::move(callback);
            session->instance = instance;
            session->handle = lastHandle_ + 1;
            Opened opened{session, {}, {}};
            int firstError = midiOk;
            bool reached = false;
            for (const MidiPort& port : ports) {
                const int error = port.api == MidiApi::Jack ? wireToOwnPort(port, opened)
                                                            : listenToAlsa(port, opened);
                reached |= error == midiOk;
                if (error != midiOk && firstError == midiOk)
                    firstError = error;
            }
            // The mapper with nothing plugged in still hears the own port.
            if (!reached && firstError != midiOk) {
                unwire(opened);
                return firstError;
            }

            lastHandle_ = session->handle;
            relayNone();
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
        relayNone(handle);
        std::lock_guard lock(session->mutex);
        session->started = false;
        return midiOk;
    }

    int close(MidiInHandle handle) override {
        const auto it = open_.find(handle);
        if (it == open_.end())
            return handle == 0 ? midiOk : midiErrInvalidHandle;
        relayNone(handle);
        it->second.session->stop();
        {
            std::lock_guard lock(ownRoute_->mutex);
            if (ownRoute_->session == it->second.session)
                ownRoute_->session.reset();
        }
        try {
            unwire(it->second);
            open_.erase(it); // closes its ALSA ports
        } catch (...) {
        }
        return midiOk;
    }

    std::string errorText(int code) override {
        switch (code) {
        case midiOk:
            return translated(QT_TRANSLATE_NOOP("MidiInput", "No error."));
        case midiErrBadDeviceId:
            return translated(
                QT_TRANSLATE_NOOP("MidiInput", "The MIDI input device is not present."));
        case midiErrAllocated:
            return translated(QT_TRANSLATE_NOOP(
                "MidiInput", "The MIDI input device is in use by another program."));
        case midiErrInvalidHandle:
            return translated(QT_TRANSLATE_NOOP("MidiInput", "The MIDI input device is not open."));
        case midiErrNoDriver:
            return translated(
                QT_TRANSLATE_NOOP("MidiInput", "The MIDI system refused to open the device."));
        case midiErrNoMemory:
            return translated(QT_TRANSLATE_NOOP(
                "MidiInput", "There is not enough memory to open the MIDI input."));
        case midiErrInvalidParam:
            return translated(
                QT_TRANSLATE_NOOP("MidiInput", "The request to the MIDI input was not valid."));
        default:
            return translated(QT_TRANSLATE_NOOP("MidiInput", "Unknown MIDI input error."));
        }
    }

    int openOwnPort() override {
        try {
            if (!ownAlsa_ && alsaSequencerPresent())
                ownAlsa_ = openOwnAlsaPort();
            abandonLostJack();
            // One of a server that went away gives way to one on the server that is there now.
            if (ownJack_ && ownJack_->isLost()) {
                ownJack_.reset();
                wiredCount_.clear(); // those connections went with the server
                for (auto& entry : open_)
                    entry.second.wired.clear();
            }
            if (!ownJack_ && list_.jackServerWatch()) {
                const std::shared_ptr<OwnRoute> route = ownRoute_;
                ownJack_ = JackMidiInput::open(
                    ownInputPortName,
                    [route](std::span<const QueuedMessage> messages) { route->deliver(messages); });
            }
        } catch (const std::exception& e) {
            return errorCode(e);
        }
        return ownAlsa_ || ownJack_ ? midiOk : midiErrNoDriver;
    }

    // Only the input the own port sends to has notes relayed.
    void relayNotes(MidiInHandle handle, const RelayedNotes& rule) override {
        if (ownJack_ && !jackLost() && handle != 0 && handle == ownHandle())
            ownJack_->relayNotes(rule);
    }

  private:
    struct Opened {
        std::shared_ptr<Session> session;
        std::vector<std::unique_ptr<AlsaListener>> ports;
        std::vector<std::string> wired; // JACK sources this input wired to the own port
    };

    std::unique_ptr<AlsaListener> openOwnAlsaPort() {
        const std::shared_ptr<OwnRoute> route = ownRoute_;
        try {
            auto listener = std::make_unique<AlsaListener>(
                [route](const Bytes& bytes) { route->deliver(bytes); });
            listener->in->openVirtualPort(ownInputPortName);
            return listener->failed ? nullptr : std::move(listener);
        } catch (const std::exception& e) {
            qCDebug(lcMidiIn, "own port: %s", e.what());
            return nullptr;
        }
    }

    int listenToAlsa(const MidiPort& port, Opened& opened) {
        const std::shared_ptr<Session> session = opened.session;
        int error = midiOk;
        auto listener = openAlsaPort(
            port.name, [session](const Bytes& bytes) { session->deliver(bytes); }, &error);
        if (listener)
            opened.ports.push_back(std::move(listener));
        return error;
    }

    // A connection that is there already, made by the user or by another open input, is
    // left as it is: JACK connects two ports once, so nothing is heard twice.
    int wireToOwnPort(const MidiPort& port, Opened& opened) {
        if (!ownJack_ || jackLost() || (port.serverLost && port.serverLost->load()))
            return midiErrNoDriver;
        bool made = false;
        const int error = ownJack_->connectFrom(port.name, &made);
        if (error != midiOk)
            qCDebug(lcMidiIn, "wiring \"%s\" to the own port: error %d", port.name.c_str(), error);
        const auto ours = wiredCount_.find(port.name);
        if (made || (error == midiOk && ours != wiredCount_.end())) {
            ++wiredCount_[port.name];
            opened.wired.push_back(port.name);
        }
        return error;
    }

    // Undoes the connections of `opened` that no other open input still needs.
    void unwire(Opened& opened) {
        for (const std::string& source : opened.wired) {
            const auto it = wiredCount_.find(source);
            if (it == wiredCount_.end() || --it->second > 0)
                continue;
            wiredCount_.erase(it);
            if (ownJack_ && !jackLost())
                ownJack_->disconnectFrom(source);
        }
        opened.wired.clear();
    }

    MidiInHandle ownHandle() {
        std::lock_guard lock(ownRoute_->mutex);
        return ownRoute_->session ? ownRoute_->session->handle : 0;
    }

    // Stops the relay, for the input the own port sends to, or (0) whichever that is.
    void relayNone(MidiInHandle handle = 0) {
        if (ownJack_ && !jackLost() && (handle == 0 || handle == ownHandle()))
            ownJack_->relayNotes({});
    }

    Session* find(MidiInHandle handle) {
        const auto it = open_.find(handle);
        return it == open_.end() ? nullptr : it->second.session.get();
    }

    bool jackLost() const { return ownJack_ && ownJack_->isLost(); }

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
    std::unique_ptr<AlsaListener> ownAlsa_;
    std::unique_ptr<JackMidiInput> ownJack_;
    std::map<std::string, int> wiredCount_; // by source: open inputs wiring it
    MidiInHandle lastHandle_ = 0;
    std::map<MidiInHandle, Opened> open_;
};

} // namespace

std::unique_ptr<MidiIn> makeRealMidiIn() {
    return std::make_unique<RealMidiIn>();
}

} // namespace platform
