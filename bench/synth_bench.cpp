// Synthesiser onset: note-on to the first sample above -60 dBFS, rendered offline with the real
// SoundFont at 48 kHz, next to the audio period the driver adds on top.
#include "platform/synthengine.h"

#include "report.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr double sampleRate = 48000.0;
// As configured in the engine: audio.period-size 128, audio.periods 2.
constexpr int periodFrames = 128;
constexpr int periodCount = 2;
constexpr int blockFrames = 16;
constexpr int maxFrames = 48000; // one second: longer counts as silent
const float audibleLevel = std::pow(10.0f, -60.0f / 20.0f);

std::uint32_t noteMessage(int status, int note, int velocity) {
    return static_cast<std::uint32_t>(status | (note << 8) | (velocity << 16));
}

void renderSilence(platform::SynthEngine& engine, int frames) {
    std::vector<float> left(frames), right(frames);
    engine.render(left.data(), right.data(), frames);
}

// Frames rendered after the note-on up to the first audible one; -1 when none within a second.
int onsetFrames(platform::SynthEngine& engine, int note) {
    engine.send(noteMessage(0x90, note, 100));
    float left[blockFrames], right[blockFrames];
    for (int done = 0; done < maxFrames; done += blockFrames) {
        engine.render(left, right, blockFrames);
        for (int i = 0; i < blockFrames; ++i) {
            if (std::fabs(left[i]) > audibleLevel || std::fabs(right[i]) > audibleLevel)
                return done + i;
        }
    }
    return -1;
}

double ms(double frames) {
    return frames * 1000.0 / sampleRate;
}

} // namespace

int main() {
    const std::string soundFont = platform::SynthEngine::findSoundFont();
    if (soundFont.empty()) {
        std::printf("no SoundFont installed: synthesiser onset skipped\n");
        return 0;
    }
    const auto loadStart = std::chrono::steady_clock::now();
    auto engine = platform::SynthEngine::create(soundFont);
    const double loadMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - loadStart)
            .count();
    if (!engine) {
        std::printf("SoundFont %s does not load: synthesiser onset skipped\n", soundFont.c_str());
        return 0;
    }
    std::printf("SoundFont %s loaded in %.1f ms\n", soundFont.c_str(), loadMs);

    std::vector<int> onsets;
    int silent = 0;
    for (int round = 0; round < 3; ++round) {
        for (int note = 36; note <= 96; note += 5) {
            const int frames = onsetFrames(*engine, note);
            engine->send(noteMessage(0x80, note, 0));
            engine->allNotesOff();
            renderSilence(*engine, 24000); // let the release die away
            if (frames < 0)
                ++silent;
            else
                onsets.push_back(frames);
        }
    }
    const double period = periodFrames;
    std::printf("audio period (floor the driver adds): %d frames = %.2f ms; %d periods buffered "
                "= %.2f ms\n",
                periodFrames, ms(period), periodCount, ms(period * periodCount));
    if (onsets.empty()) {
        std::printf("no note became audible within a second (%d tried)\n", silent);
        return 0;
    }
    std::sort(onsets.begin(), onsets.end());
    const auto report = [&](const char* name, int frames) {
        std::printf("  onset %-7s %5d samples = %6.3f ms  (%.2f x period)\n", name, frames,
                    ms(frames), frames / period);
    };
    std::printf("onset, note-on to first sample above -60 dBFS, %zu notes (%d silent):\n",
                onsets.size(), silent);
    report("min", onsets.front());
    report("median", onsets[onsets.size() / 2]);
    report("max", onsets.back());

    // Render cost: CPU time of one period against its duration.
    constexpr int renderedPeriods = 2000;
    std::vector<float> left(periodFrames), right(periodFrames);
    for (int n = 0; n < 8; ++n)
        engine->send(noteMessage(0x90, 48 + 4 * n, 100));
    const auto renderStart = std::chrono::steady_clock::now();
    for (int i = 0; i < renderedPeriods; ++i)
        engine->render(left.data(), right.data(), periodFrames);
    const double renderMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - renderStart)
            .count() /
        renderedPeriods;
    std::printf("render of one period with 8 notes sounding: %.4f ms against %.2f ms of audio "
                "(%.3f x period)\n",
                renderMs, ms(period), renderMs / ms(period));
    reportRow("synth onset, median", ms(onsets[onsets.size() / 2]), "audio period", ms(period),
              "ms");

    // Silence with the effects as before (a fresh engine runs them for its first quarter
    // second), and with them off as they are once everything has died away.
    engine->allNotesOff();
    renderSilence(*engine, 5 * 48000);
    const auto silenceCost = [&](int periods) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < periods; ++i)
            engine->render(left.data(), right.data(), periodFrames);
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                   .count() /
               periods;
    };
    auto fresh = platform::SynthEngine::create(soundFont);
    constexpr int effectPeriods = 48000 / 4 / periodFrames - 4; // before they switch off
    double withEffects = 0;
    if (fresh) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < effectPeriods; ++i)
            fresh->render(left.data(), right.data(), periodFrames);
        withEffects =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count() /
            effectPeriods;
    }
    const double withoutEffects = silenceCost(renderedPeriods);
    std::printf("render of one period of silence: %.5f ms with reverb and chorus (as before), "
                "%.5f ms with them off (effects on now: %s)\n",
                withEffects, withoutEffects, engine->effectsOn() ? "yes" : "no");
    reportRow("render of silence once the sound has died away", withoutEffects,
              "with reverb and chorus", withEffects, "ms/period");

    // Suspending the audio stream in silence: the next note would wait for the driver to
    // start again, on top of the onset.
    auto device = std::make_unique<platform::SynthDevice>(std::move(fresh));
    std::vector<double> restarts;
    if (device->start()) {
        for (int i = 0; i < 5; ++i) {
            device->stop();
            const auto start = std::chrono::steady_clock::now();
            if (!device->start())
                break;
            restarts.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count());
        }
    }
    if (restarts.empty()) {
        std::printf("audio driver restart: no driver starts here\n");
        return 0;
    }
    std::sort(restarts.begin(), restarts.end());
    const double restart = restarts[restarts.size() / 2];
    const double firstNote = restart + ms(onsets[onsets.size() / 2]) + ms(period);
    std::printf("audio driver \"%s\" restart after a suspension: %.2f ms median; first note "
                "after it sounds %.2f ms after the press (limit 10 ms)\n",
                device->driverName().c_str(), restart, firstNote);
    reportRow("first note after a suspended stream", firstNote, "limit", 10.0, "ms");
    return 0;
}
