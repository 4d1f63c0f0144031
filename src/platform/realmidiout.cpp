// The real MIDI output devices: the built-in synthesiser first, then the ALSA and JACK ports.
#include "platform/heldmessages.h"
#include "platform/jackclient.h"
#include "platform/realbackends.h"
#include "platform/rtmidiports.h"
#include "platform/shortmessage.h"
#include "platform/synthengine.h"
#include "platform/synthoutlet.h"

#include <QByteArray>
#include <QLoggingCategory>
#include <QtGlobal>

#include <algorithm>
#include <future>
#include <map>
#include <mutex>
#include <new>
#include <optional>
#include <system_error>
#include <thread>

namespace platform {

namespace {

Q_LOGGING_CATEGORY(lcOut, "klavorin.midiout", QtWarningMsg)

constexpr std::uint8_t controlChange = 0xB0;
constexpr std::uint8_t sustainPedal = 64;
constexpr std::uint8_t allNotesOffController = 123;
constexpr int channelCount = 16;

// Backend failures end as return codes; nothing is thrown past this layer.
template <typename F> int guarded(F&& f) noexcept {
    try {
        return f();
    } catch (const std::bad_alloc&) {
        return midiErrNoMemory;
    } catch (...) {
        return midiErrNoDriver;
    }
}

// What the output sends the synthesiser, held or not; 0 stands for all notes off.
void playOn(SynthEngine& synth, std::uint32_t packed) {
    if (packed == 0)
        synth.allNotesOff();
    else
        synth.send(packed);
}

// Why the synthesiser is silent for want of a SoundFont, said once.
void reportNoSoundFont(const std::string& soundFont) {
    setSynthOutlet(SynthOutlet::elsewhere);
    reportSilentSynthesiser(soundFont.empty()
                                ? "no General MIDI SoundFont is installed"
                                : "the SoundFont \"" + soundFont + "\" does not load");
}

// Loads the SoundFont and starts the audio driver, the slow part of start-up, at once: the
// driver starts on the engine while it is still silent, on a thread of its own. JACK alone
// waits for the SoundFont: libjack locks the server's whole shared graph into memory as a
// client opens, which stalls every thread of the process that maps memory meanwhile, the
// splash's among them.
std::unique_ptr<SynthDevice> startSynthesiser() {
    const std::string soundFont = SynthEngine::findSoundFont();
    auto engine = SynthEngine::isSoundFontFile(soundFont) ? SynthEngine::createUnloaded() : nullptr;
    if (!engine) {
        reportNoSoundFont(soundFont);
        return nullptr;
    }
    auto device = std::make_unique<SynthDevice>(std::move(engine));
    std::promise<bool> loading;
    const std::shared_future<bool> loaded = loading.get_future().share();
    const auto afterLoad = [loaded] { return loaded.get(); };
    // The JACK client, which the port listings open anyway, connects meanwhile too, once the
    // driver's start has chosen the audio path.
    std::future<std::shared_ptr<JackClient>> jack;
    std::future<bool> driver;
    try {
        jack = std::async(std::launch::async, [] { return JackClient::shared(); });
        driver = std::async(std::launch::async, [&] { return device->start(afterLoad); });
    } catch (const std::system_error&) {
    }
    bool ok = false;
    try {
        ok = device->engine().loadSoundFont(soundFont);
    } catch (...) {
    }
    loading.set_value(ok);
    const bool started = driver.valid() ? driver.get() : ok && device->start();
    if (jack.valid())
        jack.wait();
    if (!ok) {
        device->stop();
        reportNoSoundFont(soundFont);
        return nullptr;
    }
    if (!started)
        return nullptr;
    // From here on held messages play.
    qCDebug(lcOut, "synthesiser ready");
    return device;
}

// Every public call holds one lock, so the user-interface thread and a player's thread may
// share the output and its handles.
class RealMidiOut final : public MidiOut {
  public:
    RealMidiOut();
    ~RealMidiOut() override;
    int deviceCount() override;
    std::string deviceName(int deviceId) override;
    int open(int deviceId, MidiOutHandle* handle) override;
    int shortMessage(MidiOutHandle handle, std::uint32_t packed) override;
    int reset(MidiOutHandle handle) override;
    int close(MidiOutHandle handle) override;

  private:
    struct Device {
        std::string name;
        std::optional<MidiPort> port; // none: the synthesiser
    };
    struct Opened {
        std::unique_ptr<MidiPortOut> port; // null: the synthesiser, unless lost
        bool lost = false;                 // its JACK server went away
    };

    void refresh();
    bool listingLost() const;
    void abandonLostJackClients();
    SynthDevice* synth();
    bool synthLoading() const;
    bool synthOffered();
    bool synthPlays();
    int sendToSynth(std::uint32_t packed);

    std::mutex mutex_;
    bool synthTried_ = false;
    std::unique_ptr<SynthDevice> synth_; // once it has played: offered for the whole run
    std::future<std::unique_ptr<SynthDevice>> synthStarting_;
    // Declared after the synthesiser: the thread playing held messages ends before it goes.
    HeldMessages held_;
    std::thread heldPlayer_;
    MidiPortList ports_;
    std::vector<Device> devices_;
    bool listed_ = false;
    MidiOutHandle lastHandle_ = 0;
    std::map<MidiOutHandle, Opened> open_; // last: ports close before the rest goes
};

// The synthesiser starts on a thread of its own at once, so that the windows are built
// meanwhile. Until it is there it is listed when its SoundFont is, and it opens at once; what
// is sent to it meanwhile is held (see HeldMessages).
RealMidiOut::RealMidiOut() {
    // Set here, before the thread: libjack would otherwise try to start a server of its own.
    if (!qEnvironmentVariableIsSet("JACK_NO_START_SERVER"))
        qputenv("JACK_NO_START_SERVER", "1");
    // The stream role the synthesiser's PulseAudio output would set on its thread, a setenv
    // that crashes a getenv running at the same time on another.
    if (!qEnvironmentVariableIsSet("PULSE_PROP_media.role"))
        qputenv("PULSE_PROP_media.role", "music");
    try {
        setSynthOutlet(SynthOutlet::choosing);
        std::promise<SynthEngine*> started;
        std::shared_future<SynthEngine*> engine = started.get_future().share();
        synthStarting_ = std::async(std::launch::async, [started = std::move(started)]() mutable {
            std::unique_ptr<SynthDevice> device;
            try {
                device = startSynthesiser();
            } catch (...) {
            }
            started.set_value(device ? &device->engine() : nullptr);
            return device;
        });
        heldPlayer_ = std::thread([this, engine] {
            SynthEngine* synth = engine.get();
            held_.playOut(synth ? [synth](std::uint32_t packed) { playOn(*synth, packed); }
                                : HeldMessages::Play());
        });
    } catch (const std::system_error&) {
        setSynthOutlet(SynthOutlet::unknown);
        // no thread to be had: synth() starts it when first needed, and nothing is held
        held_.stop();
        held_.playOut({});
    }
}

RealMidiOut::~RealMidiOut() {
    held_.stop();
    if (heldPlayer_.joinable())
        heldPlayer_.join();
    const std::lock_guard lock(mutex_);
    try {
        if (synthStarting_.valid())
            synth_ = synthStarting_.get();
        abandonLostJackClients();
    } catch (...) {
    }
}

bool RealMidiOut::synthLoading() const {
    return !synthTried_ && synthStarting_.valid() &&
           synthStarting_.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

// While it loads, the synthesiser is offered if its SoundFont is there.
bool RealMidiOut::synthOffered() {
    return synthLoading() ? SynthEngine::isSoundFontFile(SynthEngine::findSoundFont())
                          : synth() != nullptr;
}

// Loading the SoundFont is the costly part, so it happens once and is kept.
SynthDevice* RealMidiOut::synth() {
    if (!synthTried_) {
        synthTried_ = true;
        synth_ = synthStarting_.valid() ? synthStarting_.get() : startSynthesiser();
    }
    return synth_.get();
}

// A synthesiser whose audio output went with its JACK server starts again, on whatever
// output works now.
bool RealMidiOut::synthPlays() {
    SynthDevice* device = synth();
    return device && (device->isRunning() || device->start());
}

// Clients of a JACK server that went away are let go (see JackClient); the next listing and
// the next open look for a server again.
void RealMidiOut::abandonLostJackClients() {
    if (!ports_.jackServerLost() && !(synth_ && synth_->jackServerLost()))
        return;
    for (auto& [handle, opened] : open_) {
        if (opened.port && opened.port->api() == MidiApi::Jack) {
            opened.port.reset();
            opened.lost = true;
        }
    }
    if (synth_ && synth_->driverName() == "jack")
        synth_->abandonJackDriver();
    ports_.abandonLostJackServer();
}

// Some listed port belongs to a JACK server that has gone: the list must be read again.
bool RealMidiOut::listingLost() const {
    return std::any_of(devices_.begin(), devices_.end(), [](const Device& device) {
        return device.port && device.port->serverLost && device.port->serverLost->load();
    });
}

void RealMidiOut::refresh() {
    abandonLostJackClients();
    // Ports first: the JACK watch must be connected before the synthesiser's JACK client is.
    std::vector<MidiPort> ports = ports_.outputs();
    std::vector<Device> devices;
    if (synthOffered())
        devices.push_back({synthDeviceName, std::nullopt});
    for (MidiPort& port : ports) {
        std::string name = port.name;
        devices.push_back({std::move(name), std::move(port)});
    }
    devices_ = std::move(devices);
    listed_ = true;
}

int RealMidiOut::deviceCount() {
    const std::lock_guard lock(mutex_);
    return guarded([&] {
        refresh();
        return static_cast<int>(devices_.size());
    });
}

std::string RealMidiOut::deviceName(int deviceId) {
    const std::lock_guard lock(mutex_);
    try {
        if (!listed_)
            refresh();
        if (deviceId < 0 || deviceId >= static_cast<int>(devices_.size()))
            return {};
        return devices_[static_cast<std::size_t>(deviceId)].name;
    } catch (...) {
        return {};
    }
}

int RealMidiOut::open(int deviceId, MidiOutHandle* handle) {
    if (!handle)
        return midiErrInvalidParam;
    *handle = 0;
    const std::lock_guard lock(mutex_);
    return guarded([&] {
        const int id = deviceId == midiMapperId ? 0 : deviceId;
        // The synthesiser, first in every listing, opens before the first one, which connects
        // to the JACK server: the theme that opens it at start need not wait for that.
        const Device synthesiser{synthDeviceName, std::nullopt};
        const bool unlisted = !listed_ && id == 0 && synthOffered();
        if (!unlisted && (!listed_ || listingLost()))
            refresh();
        if (!unlisted && (id < 0 || id >= static_cast<int>(devices_.size())))
            return midiErrBadDeviceId;
        const Device& device = unlisted ? synthesiser : devices_[static_cast<std::size_t>(id)];
        abandonLostJackClients();
        if (!device.port && !synthLoading() && !synthPlays())
            return midiErrNoDriver;
        Opened opened;
        if (device.port) {
            int rc = midiErrNoDriver;
            opened.port = MidiPortOut::open(*device.port, &rc);
            if (!opened.port)
                return rc != midiOk ? rc : midiErrNoDriver;
        }
        const MidiOutHandle h = ++lastHandle_;
        open_.emplace(h, std::move(opened));
        *handle = h;
        return midiOk;
    });
}

int RealMidiOut::shortMessage(MidiOutHandle handle, std::uint32_t packed) {
    const std::lock_guard lock(mutex_);
    return guarded([&] {
        const auto it = open_.find(handle);
        if (it == open_.end())
            return midiErrInvalidHandle;
        const ShortMessage m = unpackShortMessage(packed);
        if (m.size == 0)
            return midiErrInvalidParam;
        if (it->second.lost)
            return midiErrNoDriver;
        if (!it->second.port)
            return sendToSynth(packed);
        return it->second.port->send(m.bytes, static_cast<std::size_t>(m.size));
    });
}

int RealMidiOut::reset(MidiOutHandle handle) {
    const std::lock_guard lock(mutex_);
    return guarded([&] {
        const auto it = open_.find(handle);
        if (it == open_.end())
            return midiErrInvalidHandle;
        if (it->second.lost)
            return midiErrNoDriver;
        if (!it->second.port)
            return sendToSynth(0);
        // Pedal up first: All Notes Off leaves notes the sustain pedal holds sounding.
        for (int channel = 0; channel < channelCount; ++channel) {
            const auto status = static_cast<std::uint8_t>(controlChange | channel);
            const std::uint8_t pedalUp[] = {status, sustainPedal, 0};
            const std::uint8_t notesOff[] = {status, allNotesOffController, 0};
            for (const std::uint8_t* message : {pedalUp, notesOff}) {
                if (const int rc = it->second.port->send(message, 3); rc != midiOk)
                    return rc;
            }
        }
        return midiOk;
    });
}

// 0: all notes off. A synthesiser that did not start after all fails the handles opened
// while it loaded.
int RealMidiOut::sendToSynth(std::uint32_t packed) {
    if (held_.hold(packed))
        return midiOk;
    SynthDevice* device = synth();
    if (!device)
        return midiErrNoDriver;
    playOn(device->engine(), packed);
    return midiOk;
}

int RealMidiOut::close(MidiOutHandle handle) {
    const std::lock_guard lock(mutex_);
    return guarded([&] { return open_.erase(handle) ? midiOk : midiErrInvalidHandle; });
}

} // namespace

std::unique_ptr<MidiOut> makeRealMidiOut() {
    return std::make_unique<RealMidiOut>();
}

} // namespace platform
