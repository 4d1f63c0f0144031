// Pseudo-random numbers in [0, 1).
#pragma once

namespace platform {

class Random {
  public:
    virtual ~Random() = default;
    // Re-seeds from the clock; a re-seed at an unchanged clock never repeats the last draws.
    virtual void reseed() = 0;
    virtual double next() = 0;
};

} // namespace platform
