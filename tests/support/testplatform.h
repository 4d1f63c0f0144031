// Test doubles of every platform service, and a platform assembled from them.
#pragma once

#include "platform/platform.h"

#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

namespace testing_support {

// A MIDI output that records every call with the virtual time at which it happened.
class RecordingMidiOut final : public platform::MidiOut {
  public:
    struct Event {
        enum Kind { Open, Message, Reset, Close } kind;
        platform::MidiOutHandle handle;
        std::uint32_t packed; // Message: the packed value; Open: the device id
        double time;
    };

    std::vector<std::string> devices{"Built-in Synthesiser"};
    int openResult = platform::midiOk; // returned by open() when the id is valid
    std::vector<Event> events;
    platform::Clock* clock = nullptr; // time stamps, when set

    int deviceCount() override { return static_cast<int>(devices.size()); }
    std::string deviceName(int id) override;
    int open(int deviceId, platform::MidiOutHandle* handle) override;
    int shortMessage(platform::MidiOutHandle handle, std::uint32_t packed) override;
    int reset(platform::MidiOutHandle handle) override;
    int close(platform::MidiOutHandle handle) override;

    // The packed messages only, in order.
    std::vector<std::uint32_t> messages() const;
    int resetCount() const;
    void clear() { events.clear(); }

  private:
    double now() const;
    platform::MidiOutHandle nextHandle_ = 100;
};

class ScriptedSequencer final : public platform::Sequencer {
  public:
    std::vector<std::string> commands;
    std::map<std::string, int> results;                // by command; 0 when absent
    std::deque<std::string> positionReplies;           // answers to "status sq position"
    std::function<void(const std::string&)> onCommand; // called with each command, when set
    int sendCommand(const std::string& command, std::string* reply) override;
};

class RecordingMessageBoxes final : public base::MessageBoxes {
  public:
    struct Box {
        std::string text, caption;
        base::MessageIcon icon;
    };
    std::vector<Box> boxes;
    std::function<void()> onShow; // runs while the box would be up
    void show(const std::string& text, const std::string& caption,
              base::MessageIcon icon) override {
        boxes.push_back({text, caption, icon});
        if (onShow)
            onShow();
    }
};

class FixedDisplay final : public platform::Display {
  public:
    int dpiX = 96, dpiY = 96;
    int logicalDpiX() override { return dpiX; }
    int logicalDpiY() override { return dpiY; }
};

// Virtual time: waits advance it at once, after processing the pending window events.
class VirtualClock final : public platform::Clock {
  public:
    double now = 1000.0;
    double seconds() override { return now; }
    void processEventsFor(double maxSeconds) override;
    void sleepMilliseconds(int ms) override { now += ms / 1000.0; }
    void sleepWhilePainting(int ms) override;
};

class ScriptedRandom final : public platform::Random {
  public:
    std::deque<double> values; // drawn in order; 0 once empty
    int reseeds = 0;
    void reseed() override { ++reseeds; }
    double next() override;
};

class FakeInstanceGuard final : public platform::InstanceGuard {
  public:
    bool anotherRunning = false;
    std::vector<std::string> activated;
    std::function<void()> onActivate;
    bool activateRunningInstance(const std::string& title) override;
    void becomeRunningInstance(const std::string& title, std::function<void()> cb) override;
    bool released = false;
    std::function<void()> onRelease; // called at each release, when set
    void releaseRunningInstance() override {
        released = true;
        if (onRelease)
            onRelease();
    }
};

class RecordingProcess final : public platform::Process {
  public:
    bool ended = false;
    int exitCode = -1;
    void end(int code) override {
        ended = true;
        exitCode = code;
    }
};

// A registry of values in a map, keyed by root, key and value name.
class MapSystemRegistry final : public platform::SystemRegistry {
  public:
    using Key = std::tuple<platform::RegistryRoot, std::string, std::string>;
    std::map<Key, platform::RegistryValue> values;
    void setString(const std::string& key, const std::string& name, const std::string& text);
    bool readValue(platform::RegistryRoot root, const std::string& keyName,
                   const std::string& valueName, platform::RegistryValue& value) override;
};

class RecordingPrograms final : public platform::Programs {
  public:
    std::vector<std::string> started; // every path asked for, started or not
    bool result = true;
    bool startDetached(const std::string& path) override {
        started.push_back(path);
        return result;
    }
};

class RecordingHelpEngine final : public platform::HelpEngine {
  public:
    struct Call {
        QWidget* owner;
        std::string helpFile;
        unsigned command;
        unsigned long data;
    };
    std::vector<Call> calls;
    bool showHelp(QWidget* owner, const std::string& helpFile, unsigned command,
                  unsigned long data) override {
        calls.push_back({owner, helpFile, command, data});
        return true;
    }
};

// The settings store in memory: text values by key path and value name.
class MemoryRegistry final : public platform::SettingsRegistry {
  public:
    std::map<std::pair<std::string, std::string>, std::string> values;
    int openRootResult = platform::registryOk;
    int createKeyResult = platform::registryOk;
    std::vector<std::string> createdKeys;
    int openRoot(int rootSelector) override {
        return rootSelector == 0 ? openRootResult : platform::registryErrBadRoot;
    }
    int createKey(const std::string& keyPath) override {
        createdKeys.push_back(keyPath);
        return createKeyResult;
    }
    int writeValue(const std::string& keyPath, const std::string& valueName,
                   const std::string& text) override {
        values[{keyPath, valueName}] = text;
        return platform::registryOk;
    }
    std::string readValue(const std::string& keyPath, const std::string& valueName) override;
};

// MIDI input devices whose messages the test sends, from a thread of its own like a backend.
class FakeMidiIn final : public platform::MidiIn {
  public:
    struct Opened {
        int deviceId;
        std::intptr_t instance;
    };

    std::vector<std::string> devices;
    int openResult = platform::midiOk;
    int startResult = platform::midiOk;
    std::string errorTextOf = "Test error text.";
    std::vector<Opened> opens; // every open asked for
    int ownPortOffers = 0;
    std::vector<platform::RelayedNotes> relays; // every rule set for the open input

    int deviceCount() override { return static_cast<int>(devices.size()); }
    std::string deviceName(int id) override {
        return id >= 0 && id < deviceCount() ? devices[id] : std::string();
    }
    int open(int deviceId, platform::MidiInCallback callback, std::intptr_t instance,
             platform::MidiInHandle* handle) override;
    int start(platform::MidiInHandle handle) override;
    int reset(platform::MidiInHandle handle) override;
    int close(platform::MidiInHandle handle) override;
    std::string errorText(int code) override {
        return errorTextOf + " (" + std::to_string(code) + ")";
    }
    int openOwnPort() override {
        ++ownPortOffers;
        return platform::midiOk;
    }
    void relayNotes(platform::MidiInHandle handle, const platform::RelayedNotes& rule) override;

    // True while an input is open, whether started or not.
    bool isOpen() const;
    // Sends the messages in order from another thread to the started input, and waits for it.
    void sendFromThread(const std::vector<std::uint32_t>& messages,
                        platform::MidiInKind kind = platform::MidiInKind::data);

  private:
    mutable std::mutex mutex_;
    platform::MidiInCallback callback_;
    platform::MidiInHandle handle_ = 0;
    platform::MidiInHandle lastHandle_ = 0;
    std::intptr_t instance_ = 0;
    bool started_ = false;
};

// A platform of doubles with typed access to each.
struct TestPlatform {
    TestPlatform();
    platform::Platform platform;
    RecordingMidiOut* midiOut;
    ScriptedSequencer* sequencer;
    RecordingMessageBoxes* messageBoxes;
    FixedDisplay* display;
    VirtualClock* clock;
    ScriptedRandom* random;
    FakeInstanceGuard* instanceGuard;
    RecordingProcess* process;
    MapSystemRegistry* systemRegistry;
    RecordingPrograms* programs;
    RecordingHelpEngine* helpEngine;
    MemoryRegistry* registry;
    FakeMidiIn* midiIn;
};

} // namespace testing_support
