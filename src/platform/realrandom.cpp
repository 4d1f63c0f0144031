// Uniform random numbers from a Mersenne Twister seeded from the clock.
#include "platform/realbackends.h"

#include <chrono>
#include <random>

namespace platform {

namespace {

class TwisterRandom final : public Random {
  public:
    TwisterRandom() { reseed(); }

    void reseed() override {
        // Mixing in a counter keeps a re-seed at an unchanged clock from repeating the draws.
        const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
        std::seed_seq seq{static_cast<std::uint64_t>(ticks), ++reseeds_};
        engine_.seed(seq);
    }

    double next() override { return std::generate_canonical<double, 53>(engine_); }

  private:
    std::mt19937_64 engine_;
    std::uint64_t reseeds_ = 0;
};

} // namespace

std::unique_ptr<Random> makeTwisterRandom() {
    return std::make_unique<TwisterRandom>();
}

} // namespace platform
