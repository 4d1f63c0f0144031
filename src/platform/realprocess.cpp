// Ends the process at once, as the program's exit requires: no further handlers run.
#include "platform/realbackends.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {

class ImmediateExit final : public Process {
  public:
    void end(int exitCode) override {
        std::fflush(nullptr);
        std::_Exit(exitCode);
    }
};

} // namespace

std::unique_ptr<Process> makeImmediateExit() {
    return std::make_unique<ImmediateExit>();
}

} // namespace platform
