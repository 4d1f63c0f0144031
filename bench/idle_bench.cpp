// Idle CPU over ten seconds at the main menu and in each lesson, on the real MIDI output and
// input, next to an empty active JACK client in the same process over the same seconds; then
// private memory 5 s after start and after 1,000 notes through each lesson, and the main
// menu's idle CPU once more after those notes.
#include "support/testplatform.h"

#include "lessons/lessonwindows.h"

#include "shell/startup.h"

#include "platform/realbackends.h"

#include <QApplication>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <jack/jack.h>

#include "cputime.h"
#include "idlelessons.h"
#include "procmemory.h"
#include "report.h"
#include "threadticks.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include <pthread.h>

namespace {

using namespace bench;

constexpr int idleMs = 10000;
constexpr int notesPerLesson = 1000;

int processNothing(jack_nframes_t, void*) {
    return 0;
}

// The floor: an empty active JACK client, which any program with a JACK client of its own pays
// while nothing happens. It stays active throughout, so every figure is measured over the same
// seconds as its floor, and the load of a busy machine falls on both alike.
class FloorClient {
  public:
    explicit FloorClient(const char* name = "klavorin-floor") {
        jack_status_t status{};
        client_ = jack_client_open(name, JackNoStartServer, &status);
        active_ = client_ && jack_set_process_callback(client_, processNothing, nullptr) == 0 &&
                  jack_activate(client_) == 0 &&
                  pthread_getcpuclockid(jack_client_thread_id(client_), &clock_) == 0;
    }
    ~FloorClient() {
        if (client_) {
            jack_deactivate(client_);
            jack_client_close(client_);
        }
    }
    FloorClient(const FloorClient&) = delete;
    FloorClient& operator=(const FloorClient&) = delete;

    bool active() const { return active_; }
    // CPU seconds its process thread has used.
    double cpuSeconds() const {
        timespec t{};
        if (!active_ || clock_gettime(clock_, &t) != 0)
            return 0;
        return t.tv_sec + t.tv_nsec / 1e9;
    }

  private:
    jack_client_t* client_ = nullptr;
    clockid_t clock_{};
    bool active_ = false;
};

// CPU seconds per wall second while the event loop idles: the program's, the floor clients'
// threads left out, the floor client's, and the twin's, a second empty client when there is one.
struct Idle {
    double program = 0;
    double floor = 0;
    double twin = 0;
};

Idle idleCpu(int ms, const FloorClient& floor, const FloorClient* twin = nullptr) {
    const auto wall0 = std::chrono::steady_clock::now();
    const double cpu0 = cpuSeconds();
    const double floor0 = floor.cpuSeconds();
    const double twin0 = twin ? twin->cpuSeconds() : 0;
    idleFor(ms);
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
    const double floorCpu = floor.cpuSeconds() - floor0;
    const double twinCpu = twin ? twin->cpuSeconds() - twin0 : 0;
    return {(cpuSeconds() - cpu0 - floorCpu - twinCpu) / wall, floorCpu / wall, twinCpu / wall};
}

void printMemory(const char* when, const ProcMemory& m) {
    std::printf("  %-42s private %7.1f MiB  locked %6.1f MiB\n", when, m.privateMiB, m.lockedMiB);
}

} // namespace

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    std::printf("idle over %d s, CPU seconds per wall second, next to the floor's:\n",
                idleMs / 1000);
    const FloorClient floorClient;
    const char* floorName =
        floorClient.active() ? "empty JACK client" : "bare event loop (no JACK)";
    // Without JACK the floor is the bare event loop, before the program starts.
    const double bareLoop = floorClient.active() ? 0 : idleCpu(idleMs, floorClient).program;
    auto measureIdle = [&](const std::string& where) {
        const Idle idle = idleCpu(idleMs, floorClient);
        const double floor = floorClient.active() ? idle.floor : bareLoop;
        std::printf("  %-42s %.5f  %s %.5f\n", where.c_str(), idle.program, floorName, floor);
        reportRow(("idle CPU, " + where + ", 10 s").c_str(), idle.program, floorName, floor,
                  "CPU s/s");
    };

    testing_support::TestPlatform test;
    useRealDevices(test);
    shell::App app(test.platform);
    if (!startUpWithLessons(app))
        std::printf("  (startUp() returned false)\n");
    QApplication::processEvents();
    std::printf("  MIDI output open: %s\n", app.state.midiOutOk ? "yes" : "no");

    idleFor(5000);
    const ProcMemory atStart = procMemory();
    measureIdle("main menu");

    // KLAVORIN_IDLE_ROUNDS=N: N consecutive main-menu measurements, each with the threads
    // that spent ticks in it, and nothing else. A second empty client beside the floor shows
    // how far two threads that do the same part in one round.
    if (const int rounds = qEnvironmentVariableIntValue("KLAVORIN_IDLE_ROUNDS"); rounds > 0) {
        const FloorClient twin("klavorin-floor-twin");
        struct Ratios {
            std::vector<double> all;
            int within = 0;
            double add(double value, double floor) {
                const double ratio = floor > 0 ? value / floor : 0;
                all.push_back(ratio);
                within += ratio <= 1.2;
                return ratio;
            }
            void summarise(const char* what, int rounds) {
                std::sort(all.begin(), all.end());
                std::printf("  %s: %d of %d rounds within 1.2 x; median %.2f x, worst %.2f x\n",
                            what, within, rounds, all[all.size() / 2], all.back());
            }
        } program, empty;
        for (int round = 1; round <= rounds; ++round) {
            const auto before = threadTicks();
            const Idle idle = idleCpu(idleMs, floorClient, twin.active() ? &twin : nullptr);
            const double ratio = program.add(idle.program, idle.floor);
            const double twinRatio = empty.add(idle.twin, idle.floor);
            std::printf("  round %2d: %.5f  floor %.5f  %.2f x  twin %.2f x  ticks: %s\n", round,
                        idle.program, idle.floor, ratio, twinRatio,
                        busyThreads(before, threadTicks()).c_str());
            std::fflush(stdout);
        }
        program.summarise("program", rounds);
        reportRow("idle CPU, main menu, rounds within 1.2 x the floor", program.within, "rounds",
                  rounds, "");
        if (twin.active()) {
            empty.summarise("second empty client", rounds);
            reportRow("idle CPU, a second empty client, rounds within 1.2 x the floor",
                      empty.within, "rounds", rounds, "");
        }
        return 0;
    }

    printMemory("5 s after start", atStart);
    // Every lesson idles before any of them plays: notes played in one would otherwise still
    // sound, or leave the synthesiser busy, in the next one's measurement.
    for (const Lesson& lesson : lessonsToVisit) {
        if (!app.lessonWindow(lesson.code)) {
            std::printf("  %-42s (not built yet)\n", lesson.name);
            continue;
        }
        showLesson(app, lesson.code);
        idleFor(settleMs);
        measureIdle(lesson.name);
        leaveLesson(app);
    }

    struct Growth {
        std::string lesson;
        ProcMemory before, after;
    };
    std::vector<Growth> afterNotes;
    for (const Lesson& lesson : lessonsToVisit) {
        if (!app.lessonWindow(lesson.code))
            continue;
        QWidget* window = showLesson(app, lesson.code);
        const ProcMemory beforeNotes = procMemory();
        for (int played = 0, step = 0; played < notesPerLesson; ++step) {
            const int sounded = lesson.play ? lesson.play(window, step) : 0;
            if (sounded == 0) {
                app.output.noteOn(static_cast<std::int16_t>(36 + step % 53));
                app.output.noteOff();
            }
            played += sounded == 0 ? 1 : sounded;
            QApplication::processEvents();
            if (step % 25 == 0)
                QTest::qWait(10); // the audio thread renders what was played
        }
        QTest::qWait(500);
        afterNotes.push_back({lesson.name, beforeNotes, procMemory()});
        leaveLesson(app);
    }
    // What the note bursts leave behind that still costs once nobody plays.
    idleFor(settleMs);
    measureIdle("main menu after the lessons' notes");
    for (const Growth& g : afterNotes) {
        const std::string when = "after 1,000 notes in " + g.lesson;
        printMemory(when.c_str(), g.after);
        reportRow(("private memory, " + when).c_str(), g.after.privateMiB, "5 s after start",
                  atStart.privateMiB, "MiB");
        reportRow(("private memory growth over 1,000 notes, " + g.lesson).c_str(),
                  g.after.privateMiB - g.before.privateMiB, "limit", 1.0, "MiB");
    }
    reportRow("locked memory, 5 s after start", atStart.lockedMiB, "none", 0, "MiB");
    return 0;
}
