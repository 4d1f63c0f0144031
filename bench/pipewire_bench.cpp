// The built-in synthesiser on PipeWire through its PulseAudio server (a private one with a null
// sink, started by bench/run-all.sh and named by KLAVORIN_BENCH_PIPEWIRE), next to the same
// program on JACK in the same run:
// - idle CPU at the main menu and in each lesson, two copies of the program at once, one on
//   each server, over the same seconds;
// - a note into the output to its sound on the sink's monitor, after silence (the stream
//   corked) and into a running stream, and the fluidsynth program on the same sink fed the
//   same note.
#include "support/pulsemonitor.h"
#include "support/testplatform.h"

#include "lessons/lessonwindows.h"
#include "platform/midiout.h"
#include "platform/realbackends.h"
#include "platform/synthengine.h"
#include "shell/startup.h"
#include "sound/midipacking.h"

#include <QApplication>
#include <QProcess>
#include <QStandardPaths>

#include "cputime.h"
#include "fluidsynthprogram.h"
#include "idlelessons.h"
#include "report.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using namespace bench;
using namespace std::chrono_literals;
using testing_support::PulseMonitor;
using Clock = std::chrono::steady_clock;

constexpr int idleMs = 10000;
constexpr int notes = 15;
constexpr double heardDbfs = -40.0;
constexpr double quietDbfs = -80.0;

// CPU ticks (1/100 s) the process uses while the event loop idles for `ms`.
double idleTicks(int ms) {
    const double cpu0 = cpuSeconds();
    idleFor(ms);
    return (cpuSeconds() - cpu0) * 100.0;
}

// One copy of the program on the real backends: its idle ticks over 10 s at the main menu and
// in each lesson, one "@idle|where|ticks" line each.
int idleChild(int argc, char** argv) {
    QApplication qapp(argc, argv);
    testing_support::TestPlatform test;
    useRealDevices(test);
    shell::App app(test.platform);
    if (!startUpWithLessons(app) || !app.state.midiOutOk)
        std::printf("@idle|output|0\n");
    idleFor(5000);
    std::printf("@idle|main menu|%.2f\n", idleTicks(idleMs));
    std::fflush(stdout);
    for (const Lesson& lesson : lessonsToVisit) {
        if (!app.lessonWindow(lesson.code))
            continue;
        showLesson(app, lesson.code);
        idleFor(settleMs);
        std::printf("@idle|%s|%.2f\n", lesson.name, idleTicks(idleMs));
        std::fflush(stdout);
        leaveLesson(app);
    }
    return 0;
}

// Starts a copy of this program as an idle child with `env` added to ours.
void startChild(QProcess& child, const char* self, const std::map<QString, QString>& env) {
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : env)
        e.insert(name, value);
    child.setProcessEnvironment(e);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QString::fromLocal8Bit(self), {QStringLiteral("--idle")});
}

// Where, and the ticks there, in the order measured.
std::vector<std::pair<std::string, double>> idleFigures(QProcess& child) {
    child.waitForFinished(180000);
    std::vector<std::pair<std::string, double>> figures;
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.split('|');
        if (parts.size() == 3 && parts[0] == "@idle")
            figures.emplace_back(parts[1].toStdString(), parts[2].toDouble());
    }
    return figures;
}

void measureIdle(const char* self, const std::string& pipewireDir) {
    QProcess onPipeWire, onJack;
    // The JACK copy reaches no PulseAudio server; the PipeWire copy no JACK server, as on a
    // desktop whose JACK programs would run through pw-jack.
    startChild(onPipeWire, self,
               {{"XDG_RUNTIME_DIR", QString::fromStdString(pipewireDir)},
                {"JACK_DEFAULT_SERVER", "klavorin-none"}});
    startChild(onJack, self, {{"PULSE_SERVER", "unix:/nonexistent"}});
    const auto pw = idleFigures(onPipeWire);
    const auto jack = idleFigures(onJack);
    std::printf("idle CPU ticks in %d s, PipeWire (PulseAudio) / JACK, side by side:\n",
                idleMs / 1000);
    for (const auto& [where, ticks] : pw) {
        const auto j = std::find_if(jack.begin(), jack.end(),
                                    [&where = where](const auto& f) { return f.first == where; });
        const double floor = j == jack.end() ? 0 : j->second;
        std::printf("  %-20s %6.2f  %6.1f\n", where.c_str(), ticks, floor);
        reportRow(("idle CPU ticks in 10 s on PipeWire, " + where).c_str(), ticks,
                  "same program on JACK", floor, "ticks");
    }
}

double median(std::vector<double> v) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double msSince(Clock::time_point start, Clock::time_point end) {
    return std::chrono::duration<double, std::milli>(end - start).count();
}

// Note-on to sound on the monitor, `count` times: `send(true)` sends the note-on, `send(false)`
// its note-off; `prepare` runs before each note, once the one before has faded. Notes not heard
// within a second are left out.
std::vector<double> onsets(PulseMonitor& monitor, const std::function<void(bool)>& send,
                           const std::function<void()>& prepare) {
    std::vector<double> ms;
    for (int i = 0; i < notes; ++i) {
        monitor.waitForLevel([](double db) { return db < quietDbfs; }, 3s);
        prepare();
        const Clock::time_point sent = Clock::now();
        send(true);
        Clock::time_point heard{};
        if (monitor.waitForLevel([](double db) { return db > heardDbfs; }, 1s, &heard))
            ms.push_back(msSince(sent, heard));
        std::this_thread::sleep_for(100ms);
        send(false);
    }
    return ms;
}

void measureOnsets(PulseMonitor& monitor) {
    auto out = platform::makeRealMidiOut();
    platform::MidiOutHandle handle = 0;
    if (out->open(0, &handle) != platform::midiOk) {
        std::printf("no built-in synthesiser on PipeWire: onsets skipped\n");
        return;
    }
    const auto send = [&](bool on) {
        out->shortMessage(handle, sound::packMessage(on ? 0x90 : 0x80, 60, on ? 100 : 0));
    };
    // After silence: the release and the hold are over, and the stream is corked. Into a
    // running stream: each note as soon as the one before has faded below -80 dBFS, well
    // before the synthesiser stops rendering.
    int corkedAfterSilence = 0, corkedWhileRunning = 0;
    const auto corked = [] {
        return testing_support::pulseSinkInputs().find("Corked: yes") != std::string::npos;
    };
    const auto afterSilence = onsets(monitor, send, [&] {
        std::this_thread::sleep_for(3s);
        corkedAfterSilence += corked() ? 1 : 0;
    });
    send(true);
    std::this_thread::sleep_for(100ms);
    send(false);
    const auto running = onsets(monitor, send, [&] { corkedWhileRunning += corked() ? 1 : 0; });
    std::printf("stream corked before the note: %d of %d after silence, %d of %d running\n",
                corkedAfterSilence, notes, corkedWhileRunning, notes);
    out->close(handle);

    std::vector<double> fluid;
    FluidsynthProgram program;
    const QString soundFont = QString::fromStdString(platform::SynthEngine::findSoundFont());
    if (program.start({"-a", "pulseaudio", "-r", "48000", "-o", "audio.period-size=128", "-o",
                       "audio.periods=2", soundFont})) {
        std::this_thread::sleep_for(2s);
        fluid = onsets(
            monitor, [&](bool on) { program.say(on ? "noteon 0 60 100\n" : "noteoff 0 60\n"); },
            [] { std::this_thread::sleep_for(1s); });
    }
    const double silent = median(afterSilence), run = median(running), fs = median(fluid);
    std::printf("note-on to sound on the sink's monitor, median of %d (heard %zu / %zu / %zu):\n",
                notes, afterSilence.size(), running.size(), fluid.size());
    std::printf(
        "  after silence %.1f ms, into a running stream %.1f ms, fluidsynth program %.1f ms\n",
        silent, run, fs);
    reportRow("PipeWire: note after silence to sound, median", silent, "into a running stream", run,
              "ms");
    reportRow("PipeWire: note after silence, later than into a running stream", silent - run,
              "limit", 10, "ms");
    reportRow("PipeWire: note to sound, median, the slower of the two", std::max(silent, run),
              "fluidsynth -a pulseaudio", fs, "ms");
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "--idle")
        return idleChild(argc, argv);
    const char* dir = std::getenv("KLAVORIN_BENCH_PIPEWIRE");
    if (!dir) {
        std::printf("KLAVORIN_BENCH_PIPEWIRE names no PipeWire: skipped\n");
        return 0;
    }
    measureIdle(argv[0], dir);
    setenv("XDG_RUNTIME_DIR", dir, 1);
    setenv("JACK_DEFAULT_SERVER", "klavorin-none", 1);
    PulseMonitor monitor;
    if (!monitor.isOpen()) {
        std::printf("no PulseAudio server in %s: onsets skipped\n", dir);
        return 0;
    }
    measureOnsets(monitor);
    return 0;
}
