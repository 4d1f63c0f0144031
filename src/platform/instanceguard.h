// One running instance per user: find, restore and focus a running one.
#pragma once

#include <functional>
#include <string>

namespace platform {

class InstanceGuard {
  public:
    virtual ~InstanceGuard() = default;
    // Asks a running instance with this title to restore and focus its window.
    // True when one runs; this process should then end. False when this process is to be the
    // running instance: it then holds the guard, so that no copy started meanwhile runs too.
    virtual bool activateRunningInstance(const std::string& title) = 0;
    // Becomes the running instance; `onActivate` runs on the UI thread when another asks.
    virtual void becomeRunningInstance(const std::string& title,
                                       std::function<void()> onActivate) = 0;
    // Stops being the running instance, leaving nothing behind: a copy started from now on
    // runs. Called when the program begins to exit; calling it again does nothing.
    virtual void releaseRunningInstance() = 0;
};

} // namespace platform
