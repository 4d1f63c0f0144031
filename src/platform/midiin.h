// MIDI input devices.
#pragma once

#include <string>

namespace platform {

class MidiIn {
  public:
    virtual ~MidiIn() = default;
    virtual int deviceCount() = 0;
    virtual std::string deviceName(int deviceId) = 0;
};

} // namespace platform
