// The sequencer that plays the opening theme, driven by command strings.
#pragma once

#include <string>

namespace platform {

class Sequencer {
  public:
    virtual ~Sequencer() = default;
    // Carries out one command ("open ... alias sq", "play sq from 0", "status sq position",
    // "close sq"); returns 0 on success. A reply, where one is wanted, goes to *reply.
    virtual int sendCommand(const std::string& command, std::string* reply) = 0;
};

} // namespace platform
