// Idle CPU over ten seconds at the main menu and in each lesson, on the real MIDI output and
// input, next to an empty active JACK client idling as long in the same process before; then
// private memory 5 s after start and after 1,000 notes through each lesson.
#include "support/testplatform.h"

#include "lessons/frmchord.h"
#include "lessons/frmnamenote.h"
#include "lessons/frmnotetutor.h"
#include "lessons/lessonwindows.h"

#include "shell/app.h"
#include "shell/frmtitle.h"
#include "shell/navigation.h"
#include "shell/startup.h"
#include "shell/windowcodes.h"

#include "platform/realbackends.h"

#include <QApplication>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <jack/jack.h>

#include "cputime.h"
#include "procmemory.h"
#include "report.h"

#include <chrono>
#include <cstdio>
#include <functional>

namespace {

constexpr int idleMs = 10000;
constexpr int notesPerLesson = 1000;

// CPU seconds per wall second while the event loop idles for `ms`.
double idleCpu(int ms) {
    // A loop of its own: the application's quit would first try to close every window.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    const auto wall0 = std::chrono::steady_clock::now();
    const double cpu0 = cpuSeconds();
    loop.exec();
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
    return (cpuSeconds() - cpu0) / wall;
}

int processNothing(jack_nframes_t, void*) {
    return 0;
}

// The floor: what any program with a JACK client of its own pays while nothing happens.
double emptyJackClientCpu(bool* withJack) {
    jack_status_t status{};
    jack_client_t* client = jack_client_open("klavorin-floor", JackNoStartServer, &status);
    *withJack = client && jack_set_process_callback(client, processNothing, nullptr) == 0 &&
                jack_activate(client) == 0;
    const double cpu = idleCpu(idleMs);
    if (client) {
        jack_deactivate(client);
        jack_client_close(client);
    }
    return cpu;
}

struct Lesson {
    int code;
    const char* name;
    // Sounds notes through the lesson's own handlers; returns how many it sounded.
    std::function<int(QWidget*, int)> play;
};

template <typename Window> int pressKeys(QWidget* widget, int step) {
    auto* window = qobject_cast<Window*>(widget);
    if (!window)
        return 0;
    const int key = step % 53; // the playable keys, C2 to E6
    window->PanelWhite_MouseDown(key, 1, 0, 0, 0);
    window->PanelWhite_MouseUp(key, 1, 0, 0, 0);
    return 1;
}

int pressHearAndSee(QWidget* widget, int) {
    auto* window = qobject_cast<lessons::FrmChord*>(widget);
    if (!window)
        return 0;
    window->view_button_MouseDown(1, 0, 0, 0);
    window->view_button_MouseUp(1, 0, 0, 0);
    return 4; // the chord's notes
}

void printMemory(const char* when, const ProcMemory& m) {
    std::printf("  %-42s private %7.1f MiB  locked %6.1f MiB\n", when, m.privateMiB, m.lockedMiB);
}

} // namespace

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    std::printf("idle over %d s, CPU seconds per wall second:\n", idleMs / 1000);
    bool withJack = false;
    const double floor = emptyJackClientCpu(&withJack);
    const char* floorName = withJack ? "empty JACK client" : "bare event loop (no JACK)";
    std::printf("  %-42s %.5f\n", floorName, floor);

    // Real sound devices; the virtual clock makes the lessons' waits between notes instant.
    testing_support::TestPlatform test;
    test.platform.midiOut = platform::makeRealMidiOut();
    test.platform.midiIn = platform::makeRealMidiIn();
    test.platform.display = platform::makeScreenDisplay();
    shell::App app(test.platform);
    lessons::registerLessonWindows(app);
    if (!shell::startUp(app))
        std::printf("  (startUp() returned false)\n");
    QApplication::processEvents();
    std::printf("  MIDI output open: %s\n", app.state.midiOutOk ? "yes" : "no");

    idleCpu(5000);
    const ProcMemory atStart = procMemory();
    const double menu = idleCpu(idleMs);
    std::printf("  %-42s %.5f\n", "main menu", menu);
    reportRow("idle CPU, main menu, 10 s", menu, floorName, floor, "CPU s/s");

    const Lesson lessonsToVisit[] = {
        {shell::noteTutorCode, "Note Tutor", pressKeys<lessons::FrmNoteTutor>},
        {shell::nameNoteCode, "Name That Note", pressKeys<lessons::FrmNameNote>},
        {shell::chordCode, "Chord Encyclopedia", pressHearAndSee},
        {shell::keyboardCode, "Keyboard Basics", nullptr},
    };
    printMemory("5 s after start", atStart);
    struct Growth {
        std::string lesson;
        ProcMemory before, after;
    };
    std::vector<Growth> afterNotes;
    for (const Lesson& lesson : lessonsToVisit) {
        if (!app.lessonWindow(lesson.code)) {
            std::printf("  %-42s (not built yet)\n", lesson.name);
            continue;
        }
        shell::showLessonFromMain(app, lesson.code);
        QWidget* window = app.lessonWindow(lesson.code);
        window->activateWindow();
        QApplication::processEvents();
        const double cpu = idleCpu(idleMs);
        std::printf("  %-42s %.5f\n", lesson.name, cpu);
        reportRow((std::string("idle CPU, ") + lesson.name + ", 10 s").c_str(), cpu, floorName,
                  floor, "CPU s/s");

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
        shell::leaveCurrentWindow(app);
        app.frmTitle().show();
        QApplication::processEvents();
    }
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
