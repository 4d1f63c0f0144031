// CPU seconds per wall second while a major scale plays through the real MIDI output, next to
// the idle floor: an empty active JACK client waiting as long with waitSeconds.
#include "support/testplatform.h"

#include "shell/app.h"

#include "music/scaleplayer.h"
#include "platform/realbackends.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include "cputime.h"
#include "report.h"

#include <jack/jack.h>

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
    const double scaleSeconds = 9 * music::scaleNoteSeconds;
    // The floor, measured before Klavorin's own clients exist: an empty active JACK client,
    // as any JACK program has, idling as long as the scale takes.
    jack_status_t status{};
    jack_client_t* client = jack_client_open("klavorin-floor", JackNoStartServer, &status);
    if (client) {
        jack_set_process_callback(
            client, [](jack_nframes_t, void*) { return 0; }, nullptr);
        jack_activate(client);
    }
    const Run wait = measure([&] {
        QEventLoop loop;
        QTimer::singleShot(static_cast<int>(scaleSeconds * 1000), &loop, &QEventLoop::quit);
        loop.exec();
    });
    const bool withJack = client != nullptr;
    if (client) {
        jack_deactivate(client);
        jack_client_close(client);
    }

    testing_support::TestPlatform test;
    test.platform.midiOut = platform::makeRealMidiOut();
    test.platform.clock = platform::makeSteadyClock();
    shell::App app(test.platform);
    app.output.openMidiOutput();
    app.state.musicOn = true;
    std::printf("MIDI output open: %s\n", app.state.midiOutOk ? "yes" : "no");

    const Run scale = measure([&] { music::playMajorScale(app.output, 60); });
    std::printf("major scale from 60:     %.4f CPU s per wall s over %.3f s\n", scale.cpuPerWall,
                scale.wall);
    std::printf("idle %.1f s, empty JACK client%s: %.4f CPU s per wall s over %.3f s "
                "(floor)\n",
                scaleSeconds, withJack ? "" : " (no JACK)", wait.cpuPerWall, wait.wall);
    reportRow("CPU while a scale plays", scale.cpuPerWall,
              withJack ? "idle, empty JACK client" : "idle, no JACK", wait.cpuPerWall, "CPU s/s");
    if (wait.cpuPerWall > 0)
        std::printf("ratio to floor: %.2f\n", scale.cpuPerWall / wait.cpuPerWall);
    else
        std::printf("above floor: %.4f CPU s per wall s (floor measured 0)\n", scale.cpuPerWall);
    return 0;
}
