// The real MIDI output devices: the built-in synthesiser first, then the ALSA and JACK ports.
#include "platform/realbackends.h"
#include "platform/rtmidiports.h"
#include "platform/shortmessage.h"
#include "platform/synthengine.h"
#include "platform/synthoutlet.h"

#include <QByteArray>
#include <QtGlobal>

#include <algorithm>
#include <future>
#include <map>
#include <mutex>
#include <new>
#include <optional>
#include <system_error>

namespace platform {

namespace {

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

// Loads the SoundFont and starts the audio driver: the slow part of start-up.
std::unique_ptr<SynthDevice> startSynthesiser() {
    const std::string soundFont = SynthEngine::findSoundFont();
    auto engine = SynthEngine::create(soundFont);
    if (!engine) {
        setSynthOutlet(SynthOutlet::elsewhere);
        reportSilentSynthesiser(soundFont.empty()
                                    ? "no General MIDI SoundFont is installed"
                                    : "the SoundFont \"" + soundFont + "\" does not load");
        return nullptr;
    }
    auto device = std::make_unique<SynthDevice>(std::move(engine));
    if (!device->start())
        return nullptr;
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
    bool synthPlays();

    std::mutex mutex_;
    bool synthTried_ = false;
    std::unique_ptr<SynthDevice> synth_; // once it has played: offered for the whole run
    std::future<std::unique_ptr<SynthDevice>> synthStarting_;
    MidiPortList ports_;
    std::vector<Device> devices_;
    bool listed_ = false;
    MidiOutHandle lastHandle_ = 0;
    std::map<MidiOutHandle, Opened> open_; // last: ports close before the rest goes
};

// The synthesiser starts on a thread of its own at once, so that the windows are built
// meanwhile; the first listing of the devices waits for it only if it is not done yet.
RealMidiOut::RealMidiOut() {
    // Set here, before the thread: libjack would otherwise try to start a server of its own.
    if (!qEnvironmentVariableIsSet("JACK_NO_START_SERVER"))
        qputenv("JACK_NO_START_SERVER", "1");
    try {
        setSynthOutlet(SynthOutlet::choosing);
        synthStarting_ = std::async(std::launch::async, startSynthesiser);
    } catch (const std::system_error&) {
        setSynthOutlet(SynthOutlet::unknown);
        // no thread to be had: synth() starts it when first needed
    }
}

RealMidiOut::~RealMidiOut() {
    const std::lock_guard lock(mutex_);
    try {
        if (synthStarting_.valid())
            synth_ = synthStarting_.get();
        abandonLostJackClients();
    } catch (...) {
    }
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
    if (synth())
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
        if (!listed_ || listingLost())
            refresh();
        const int id = deviceId == midiMapperId ? 0 : deviceId;
        if (id < 0 || id >= static_cast<int>(devices_.size()))
            return midiErrBadDeviceId;
        const Device& device = devices_[static_cast<std::size_t>(id)];
        abandonLostJackClients();
        if (!device.port && !synthPlays())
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
        if (!it->second.port) {
            synth_->engine().send(packed);
            return midiOk;
        }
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
        if (!it->second.port) {
            synth_->engine().allNotesOff();
            return midiOk;
        }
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

int RealMidiOut::close(MidiOutHandle handle) {
    const std::lock_guard lock(mutex_);
    return guarded([&] { return open_.erase(handle) ? midiOk : midiErrInvalidHandle; });
}

} // namespace

std::unique_ptr<MidiOut> makeRealMidiOut() {
    return std::make_unique<RealMidiOut>();
}

} // namespace platform
