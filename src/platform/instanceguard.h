// One running instance per user: find, restore and focus a running one.
#pragma once

#include <functional>
#include <string>

namespace platform {

class InstanceGuard {
  public:
    virtual ~InstanceGuard() = default;
    // Asks a running instance with this title to restore and focus its window.
    // True when one answered; this process should then end.
    virtual bool activateRunningInstance(const std::string& title) = 0;
    // Becomes the running instance; `onActivate` runs on the UI thread when another asks.
    virtual void becomeRunningInstance(const std::string& title,
                                       std::function<void()> onActivate) = 0;
    // Stops being the running instance, leaving nothing behind; called before the process ends.
    virtual void releaseRunningInstance() = 0;
};

} // namespace platform
