// Time and waiting: seconds from a clock that never wraps, and waits that keep windows alive.
#pragma once

namespace platform {

class Clock {
  public:
    virtual ~Clock() = default;
    // Seconds since an arbitrary origin; never decreases.
    virtual double seconds() = 0;
    // Processes window events for at most `maxSeconds`, sleeping while there are none.
    virtual void processEventsFor(double maxSeconds) = 0;
    // Sleeps without processing window events.
    virtual void sleepMilliseconds(int ms) = 0;
    // Sleeps while windows go on painting and timers firing; user input waits until after.
    virtual void sleepWhilePainting(int ms) { sleepMilliseconds(ms); }
};

} // namespace platform
