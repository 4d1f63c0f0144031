// CPU seconds per wall second while a major scale plays through the real MIDI output, next to
// waiting as long with waitSeconds alone.
#include "support/testplatform.h"

#include "shell/app.h"

#include "music/scaleplayer.h"
#include "platform/realbackends.h"

#include <QApplication>

#include "cputime.h"

#include <chrono>
#include <cstdio>

namespace {

struct Run {
    double wall, cpuPerWall;
};

template <typename F> Run measure(F&& work) {
    const auto wall0 = std::chrono::steady_clock::now();
    const double cpu0 = cpuSeconds();
    work();
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
    return {wall, (cpuSeconds() - cpu0) / wall};
}

} // namespace

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    testing_support::TestPlatform test;
    test.platform.midiOut = platform::makeRealMidiOut();
    test.platform.clock = platform::makeSteadyClock();
    shell::App app(test.platform);
    app.output.openMidiOutput();
    app.state.musicOn = true;
    std::printf("MIDI output open: %s\n", app.state.midiOutOk ? "yes" : "no");

    const double scaleSeconds = 9 * music::scaleNoteSeconds;
    const Run wait = measure([&] { app.output.waitSeconds(scaleSeconds); });
    const Run scale = measure([&] { music::playMajorScale(app.output, 60); });
    std::printf("major scale from 60:     %.4f CPU s per wall s over %.3f s\n", scale.cpuPerWall,
                scale.wall);
    std::printf("waitSeconds(%.1f) alone: %.4f CPU s per wall s over %.3f s (floor)\n",
                scaleSeconds, wait.cpuPerWall, wait.wall);
    if (wait.cpuPerWall > 0)
        std::printf("ratio to floor: %.2f\n", scale.cpuPerWall / wait.cpuPerWall);
    else
        std::printf("above floor: %.4f CPU s per wall s (floor measured 0)\n", scale.cpuPerWall);
    return 0;
}
