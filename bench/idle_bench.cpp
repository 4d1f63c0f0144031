// Idle CPU over ten seconds and resident memory with the main window shown and the real MIDI
// output open, next to a bare Qt event loop idling as long in the same process before.
#include "support/testplatform.h"

#include "shell/app.h"
#include "shell/frmtitle.h"
#include "shell/startup.h"

#include "platform/realbackends.h"

#include <QApplication>
#include <QFile>
#include <QTimer>

#include "cputime.h"

#include <chrono>
#include <cstdio>

namespace {

constexpr int idleMs = 10000;

struct Memory {
    long rssKb = -1, hwmKb = -1;
};

Memory memory() {
    Memory m;
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return m;
    for (const QByteArray& line : status.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 2)
            continue;
        if (fields[0] == "VmRSS:")
            m.rssKb = fields[1].toLong();
        else if (fields[0] == "VmHWM:")
            m.hwmKb = fields[1].toLong();
    }
    return m;
}

struct Idle {
    double cpuPerWall;
    Memory mem;
};

Idle idleEventLoop() {
    QTimer quit;
    quit.setSingleShot(true);
    QObject::connect(&quit, &QTimer::timeout, qApp, &QCoreApplication::quit);
    const auto wall0 = std::chrono::steady_clock::now();
    const double cpu0 = cpuSeconds();
    quit.start(idleMs);
    QApplication::exec();
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
    return {(cpuSeconds() - cpu0) / wall, memory()};
}

void print(const char* name, const Idle& idle) {
    std::printf("  %-34s %.5f CPU s per wall s  VmRSS %7.1f MiB  VmHWM %7.1f MiB\n", name,
                idle.cpuPerWall, idle.mem.rssKb / 1024.0, idle.mem.hwmKb / 1024.0);
}

} // namespace

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    std::printf("idle over %d s:\n", idleMs / 1000);
    const Idle bare = idleEventLoop();
    print("bare QApplication (floor)", bare);

    testing_support::TestPlatform test;
    test.platform.midiOut = platform::makeRealMidiOut();
    test.platform.display = platform::makeScreenDisplay();
    test.platform.clock = platform::makeSteadyClock();
    shell::App app(test.platform);
    if (!shell::startUp(app))
        std::printf("  (startUp() returned false)\n");
    app.frmTitle().show();
    QApplication::processEvents();
    std::printf("  MIDI output open: %s\n", app.state.midiOutOk ? "yes" : "no");
    const Idle shown = idleEventLoop();
    print("main window, MIDI output open", shown);

    if (bare.cpuPerWall > 0)
        std::printf("  CPU ratio to floor: %.2f\n", shown.cpuPerWall / bare.cpuPerWall);
    else
        std::printf("  CPU above floor: %.5f CPU s per wall s (floor measured 0)\n",
                    shown.cpuPerWall);
    std::printf("  VmRSS ratio to floor: %.2f, VmHWM ratio to floor: %.2f\n",
                double(shown.mem.rssKb) / bare.mem.rssKb, double(shown.mem.hwmKb) / bare.mem.hwmKb);
    return 0;
}
