// Starting other programs.
#pragma once

#include <string>

namespace platform {

class Programs {
  public:
    virtual ~Programs() = default;
    // Starts the program file at `path` on its own, without arguments; the path is run as the
    // program itself, never through a shell. False when it cannot be started.
    virtual bool startDetached(const std::string& path) = 0;
};

} // namespace platform
