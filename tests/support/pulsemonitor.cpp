#include "support/pulsemonitor.h"

#include <pulse/simple.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace testing_support {

namespace {

constexpr int blockFrames = 128;

} // namespace

PulseMonitor::PulseMonitor(const char* sink) {
    const pa_sample_spec spec{PA_SAMPLE_FLOAT32NE, 48000, 2};
    pa_buffer_attr attr{};
    attr.maxlength = static_cast<std::uint32_t>(-1);
    attr.fragsize = blockFrames * 2 * sizeof(float);
    const std::string monitor = std::string(sink) + ".monitor";
    stream_ = pa_simple_new(nullptr, "klavorin-tests", PA_STREAM_RECORD, monitor.c_str(), "monitor",
                            &spec, nullptr, &attr, nullptr);
    if (stream_)
        thread_ = std::thread(&PulseMonitor::record, this);
}

PulseMonitor::~PulseMonitor() {
    stopping_.store(true);
    if (thread_.joinable())
        thread_.join();
    if (stream_)
        pa_simple_free(stream_);
}

void PulseMonitor::record() {
    std::array<float, blockFrames * 2> block{};
    while (!stopping_.load()) {
        if (pa_simple_read(stream_, block.data(), sizeof block, nullptr) < 0)
            return;
        float peak = 0.0f;
        for (float sample : block)
            peak = std::max(peak, std::fabs(sample));
        {
            const std::lock_guard lock(mutex_);
            level_ = peak > 0.0f ? 20.0 * std::log10(peak) : -200.0;
            levelAt_ = Clock::now();
        }
        changed_.notify_all();
    }
}

bool PulseMonitor::waitForLevel(const std::function<bool(double)>& wanted,
                                std::chrono::milliseconds timeout, Clock::time_point* at) {
    std::unique_lock lock(mutex_);
    Clock::time_point seen{};
    const bool met = changed_.wait_for(lock, timeout, [&] {
        // Each block is judged once, as it arrives.
        if (levelAt_ == seen)
            return false;
        seen = levelAt_;
        return wanted(level_);
    });
    if (met && at)
        *at = levelAt_;
    return met;
}

std::string pulseSinkInputs() {
    std::string text;
    if (FILE* pipe = popen("pactl list sink-inputs 2>/dev/null", "r")) {
        std::array<char, 512> buffer{};
        while (std::fgets(buffer.data(), buffer.size(), pipe))
            text += buffer.data();
        pclose(pipe);
    }
    return text;
}

} // namespace testing_support
