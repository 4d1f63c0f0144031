// Listens to the monitor of the private PipeWire's null sink through its PulseAudio server, and
// keeps the level of what the sink plays.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

struct pa_simple;

namespace testing_support {

// The null sink that support/pipewire-server.sh creates.
inline constexpr char nullSinkName[] = "klavorin_null";

class PulseMonitor {
  public:
    using Clock = std::chrono::steady_clock;

    // Records the monitor of `sink` on the server of XDG_RUNTIME_DIR; isOpen() tells whether
    // it does.
    explicit PulseMonitor(const char* sink = nullSinkName);
    ~PulseMonitor();
    PulseMonitor(const PulseMonitor&) = delete;
    PulseMonitor& operator=(const PulseMonitor&) = delete;

    bool isOpen() const { return stream_ != nullptr; }
    // Waits on a condition, not a loop: true once the level of a block of 2.7 ms (in dBFS)
    // satisfies `wanted` within `timeout`; `at`, when given, gets the time that block arrived.
    bool waitForLevel(const std::function<bool(double)>& wanted, std::chrono::milliseconds timeout,
                      Clock::time_point* at = nullptr);

  private:
    void record();

    pa_simple* stream_ = nullptr;
    std::atomic<bool> stopping_{false};
    std::mutex mutex_;
    std::condition_variable changed_;
    double level_ = -200.0;
    Clock::time_point levelAt_{};
    std::thread thread_;
};

// The server's sink inputs as `pactl list sink-inputs` prints them; empty when it fails.
std::string pulseSinkInputs();

} // namespace testing_support
