// Serialises every call of a MIDI output behind one lock.
#include "platform/serialisedmidiout.h"

#include <mutex>

namespace platform {

namespace {

class SerialisedMidiOut final : public MidiOut {
  public:
    explicit SerialisedMidiOut(std::unique_ptr<MidiOut> device) : device_(std::move(device)) {}

    int deviceCount() override {
        std::lock_guard lock(mutex_);
        return device_->deviceCount();
    }
    std::string deviceName(int deviceId) override {
        std::lock_guard lock(mutex_);
        return device_->deviceName(deviceId);
    }
    int open(int deviceId, MidiOutHandle* handle) override {
        std::lock_guard lock(mutex_);
        return device_->open(deviceId, handle);
    }
    int shortMessage(MidiOutHandle handle, std::uint32_t packed) override {
        std::lock_guard lock(mutex_);
        return device_->shortMessage(handle, packed);
    }
    int reset(MidiOutHandle handle) override {
        std::lock_guard lock(mutex_);
        return device_->reset(handle);
    }
    int close(MidiOutHandle handle) override {
        std::lock_guard lock(mutex_);
        return device_->close(handle);
    }

  private:
    std::mutex mutex_;
    std::unique_ptr<MidiOut> device_;
};

} // namespace

std::unique_ptr<MidiOut> makeSerialisedMidiOut(std::unique_ptr<MidiOut> device) {
    return std::make_unique<SerialisedMidiOut>(std::move(device));
}

} // namespace platform
