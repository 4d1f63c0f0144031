// Ending the process.
#pragma once

namespace platform {

class Process {
  public:
    virtual ~Process() = default;
    // Ends the process with the exit code; open files are flushed and closed.
    virtual void end(int exitCode) = 0;
};

} // namespace platform
