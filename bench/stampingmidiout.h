// What the press benchmarks share: a MIDI device that stamps note-ons, and the median and 99th
// percentile of a run's samples.
#pragma once

#include "platform/midiout.h"

#include "sound/midipacking.h"

#include "support/testplatform.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using Clock = std::chrono::steady_clock;

// A device that stamps the moment the latest note-on reaches it and counts the note-ons.
class StampingMidiOut final : public platform::MidiOut {
  public:
    Clock::time_point lastNoteOn{};
    int noteOns = 0;
    int deviceCount() override { return 1; }
    std::string deviceName(int id) override { return id == 0 ? "stamping" : ""; }
    int open(int, platform::MidiOutHandle* handle) override {
        *handle = 1;
        return platform::midiOk;
    }
    int shortMessage(platform::MidiOutHandle, std::uint32_t packed) override {
        if ((packed & 0xF0) == sound::noteOnStatus) {
            lastNoteOn = Clock::now();
            ++noteOns;
        }
        return platform::midiOk;
    }
    int reset(platform::MidiOutHandle) override { return platform::midiOk; }
    int close(platform::MidiOutHandle) override { return platform::midiOk; }
};

struct Figures {
    double median, p99; // microseconds
};

inline Figures figures(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    const auto at = [&](double q) {
        const size_t rank = static_cast<size_t>(std::ceil(q * samples.size()));
        return samples[std::clamp<size_t>(rank, 1, samples.size()) - 1];
    };
    return {at(0.5), at(0.99)};
}

// Puts a stamping device in place of the test platform's MIDI output and returns it.
inline StampingMidiOut& installStampingMidiOut(testing_support::TestPlatform& test) {
    auto stamping = std::make_unique<StampingMidiOut>();
    StampingMidiOut& out = *stamping;
    test.platform.midiOut = std::move(stamping);
    return out;
}
