// The real MIDI input devices: the ALSA and JACK ports other programs and keyboards send from.
#include "platform/realbackends.h"
#include "platform/rtmidiports.h"

#include <vector>

namespace platform {

namespace {

class RealMidiIn final : public MidiIn {
  public:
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

  private:
    void refresh() noexcept {
        try {
            if (list_.jackServerLost())
                list_.abandonLostJackServer();
            ports_ = list_.inputs();
        } catch (...) {
            ports_.clear();
        }
        listed_ = true;
    }

    MidiPortList list_;
    std::vector<MidiPort> ports_;
    bool listed_ = false;
};

} // namespace

std::unique_ptr<MidiIn> makeRealMidiIn() {
    return std::make_unique<RealMidiIn>();
}

} // namespace platform
