#include "support/testplatform.h"

#include <QCoreApplication>

#include <thread>

namespace testing_support {

std::string RecordingMidiOut::deviceName(int id) {
    return id >= 0 && id < deviceCount() ? devices[id] : std::string();
}

double RecordingMidiOut::now() const {
    return clock ? clock->seconds() : 0.0;
}

int RecordingMidiOut::open(int deviceId, platform::MidiOutHandle* handle) {
    *handle = 0;
    events.push_back({Event::Open, 0, static_cast<std::uint32_t>(deviceId), now()});
    if (devices.empty() || deviceId < -1 || deviceId >= deviceCount())
        return platform::midiErrBadDeviceId;
    if (openResult != platform::midiOk)
        return openResult;
    *handle = nextHandle_++;
    events.back().handle = *handle;
    return platform::midiOk;
}

int RecordingMidiOut::shortMessage(platform::MidiOutHandle handle, std::uint32_t packed) {
    events.push_back({Event::Message, handle, packed, now()});
    return handle ? platform::midiOk : platform::midiErrInvalidHandle;
}

int RecordingMidiOut::reset(platform::MidiOutHandle handle) {
    events.push_back({Event::Reset, handle, 0, now()});
    return handle ? platform::midiOk : platform::midiErrInvalidHandle;
}

int RecordingMidiOut::close(platform::MidiOutHandle handle) {
    events.push_back({Event::Close, handle, 0, now()});
    return handle ? platform::midiOk : platform::midiErrInvalidHandle;
}

std::vector<std::uint32_t> RecordingMidiOut::messages() const {
    std::vector<std::uint32_t> out;
    for (const auto& e : events)
        if (e.kind == Event::Message)
            out.push_back(e.packed);
    return out;
}

int RecordingMidiOut::resetCount() const {
    int n = 0;
    for (const auto& e : events)
        n += e.kind == Event::Reset;
    return n;
}

int ScriptedSequencer::sendCommand(const std::string& command, std::string* reply) {
    commands.push_back(command);
    if (onCommand)
        onCommand(command);
    if (reply) {
        reply->clear();
        if (command == "status sq position" && !positionReplies.empty()) {
            *reply = positionReplies.front();
            positionReplies.pop_front();
        }
    }
    const auto it = results.find(command);
    return it == results.end() ? 0 : it->second;
}

void VirtualClock::processEventsFor(double maxSeconds) {
    QCoreApplication::processEvents();
    if (maxSeconds > 0)
        now += maxSeconds;
}

void VirtualClock::sleepWhilePainting(int ms) {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    now += ms / 1000.0;
}

double ScriptedRandom::next() {
    if (values.empty())
        return 0.0;
    const double v = values.front();
    values.pop_front();
    return v;
}

bool FakeInstanceGuard::activateRunningInstance(const std::string& title) {
    activated.push_back(title);
    return anotherRunning;
}

void FakeInstanceGuard::becomeRunningInstance(const std::string&, std::function<void()> cb) {
    onActivate = std::move(cb);
}

void MapSystemRegistry::setString(const std::string& key, const std::string& name,
                                  const std::string& text) {
    platform::RegistryValue value{platform::registryString, {text.begin(), text.end()}};
    value.data.push_back(0); // the registry stores the terminating NUL
    values[{platform::RegistryRoot::LocalMachine, key, name}] = value;
}

bool MapSystemRegistry::readValue(platform::RegistryRoot root, const std::string& keyName,
                                  const std::string& valueName, platform::RegistryValue& value) {
    const auto it = values.find({root, keyName, valueName});
    if (it == values.end())
        return false;
    value = it->second;
    return true;
}

std::string MemoryRegistry::readValue(const std::string& keyPath, const std::string& valueName) {
    const auto it = values.find({keyPath, valueName});
    return it == values.end() ? std::string(platform::registryValueAbsent) : it->second;
}

int FakeMidiIn::open(int deviceId, platform::MidiInCallback callback, std::intptr_t instance,
                     platform::MidiInHandle* handle) {
    opens.push_back({deviceId, instance});
    *handle = 0;
    if (openResult != platform::midiOk)
        return openResult;
    std::lock_guard lock(mutex_);
    callback_ = std::move(callback);
    instance_ = instance;
    started_ = false;
    handle_ = *handle = ++lastHandle_;
    return platform::midiOk;
}

int FakeMidiIn::start(platform::MidiInHandle handle) {
    std::lock_guard lock(mutex_);
    if (handle == 0 || handle != handle_)
        return platform::midiErrInvalidHandle;
    if (startResult == platform::midiOk)
        started_ = true;
    return startResult;
}

int FakeMidiIn::reset(platform::MidiInHandle handle) {
    std::lock_guard lock(mutex_);
    if (handle == 0 || handle != handle_)
        return platform::midiErrInvalidHandle;
    started_ = false;
    return platform::midiOk;
}

int FakeMidiIn::close(platform::MidiInHandle handle) {
    std::lock_guard lock(mutex_);
    if (handle == 0)
        return platform::midiOk;
    if (handle != handle_)
        return platform::midiErrInvalidHandle;
    handle_ = 0;
    started_ = false;
    callback_ = nullptr;
    return platform::midiOk;
}

bool FakeMidiIn::isOpen() const {
    std::lock_guard lock(mutex_);
    return handle_ != 0;
}

void FakeMidiIn::relayNotes(platform::MidiInHandle handle, const platform::RelayedNotes& rule) {
    std::lock_guard lock(mutex_);
    if (handle != 0 && handle == handle_)
        relays.push_back(rule);
}

void FakeMidiIn::sendFromThread(const std::vector<std::uint32_t>& messages,
                                platform::MidiInKind kind) {
    std::thread sender([&] {
        double seconds = 0;
        for (std::uint32_t packed : messages) {
            std::lock_guard lock(mutex_); // held while calling, as the real backend does
            if (started_ && callback_)
                callback_(handle_, kind, instance_, packed, seconds);
            seconds += 0.001;
        }
    });
    sender.join();
}

TestPlatform::TestPlatform() {
    auto m = std::make_unique<RecordingMidiOut>();
    auto s = std::make_unique<ScriptedSequencer>();
    auto b = std::make_unique<RecordingMessageBoxes>();
    auto d = std::make_unique<FixedDisplay>();
    auto c = std::make_unique<VirtualClock>();
    auto r = std::make_unique<ScriptedRandom>();
    auto g = std::make_unique<FakeInstanceGuard>();
    auto p = std::make_unique<RecordingProcess>();
    auto sr = std::make_unique<MapSystemRegistry>();
    auto pr = std::make_unique<RecordingPrograms>();
    auto h = std::make_unique<RecordingHelpEngine>();
    auto reg = std::make_unique<MemoryRegistry>();
    auto in = std::make_unique<FakeMidiIn>();
    midiOut = m.get();
    sequencer = s.get();
    messageBoxes = b.get();
    display = d.get();
    clock = c.get();
    random = r.get();
    instanceGuard = g.get();
    process = p.get();
    systemRegistry = sr.get();
    programs = pr.get();
    helpEngine = h.get();
    registry = reg.get();
    midiIn = in.get();
    midiOut->clock = clock;
    platform.midiOut = std::move(m);
    platform.sequencer = std::move(s);
    platform.messageBoxes = std::move(b);
    platform.display = std::move(d);
    platform.clock = std::move(c);
    platform.random = std::move(r);
    platform.instanceGuard = std::move(g);
    platform.process = std::move(p);
    platform.systemRegistry = std::move(sr);
    platform.programs = std::move(pr);
    platform.helpEngine = std::move(h);
    platform.registry = std::move(reg);
    platform.midiIn = std::move(in);
}

} // namespace testing_support
