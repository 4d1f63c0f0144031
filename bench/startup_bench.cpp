// Start-up cost to the main window shown, phase by phase, on the real backends.
// Message boxes and the instance guard are doubles so that nothing waits for a person.
#include "support/testplatform.h"

#include "shell/app.h"
#include "shell/frmsplash.h"
#include "shell/frmtitle.h"
#include "shell/startup.h"

#include "music/notetable.h"
#include "platform/realbackends.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>

namespace {

std::unique_ptr<testing_support::TestPlatform> realPlatform() {
    auto test = std::make_unique<testing_support::TestPlatform>();
    test->platform.midiOut = platform::makeRealMidiOut();
    test->platform.display = platform::makeScreenDisplay();
    test->platform.clock = platform::makeSteadyClock();
    return test;
}

struct Phases {
    QElapsedTimer timer;
    double total = 0;
    void mark(const char* name) {
        const double ms = timer.nsecsElapsed() / 1e6;
        total += ms;
        std::printf("  %-36s %8.2f ms\n", name, ms);
        timer.restart();
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    {
        std::printf("phases (first run in this process):\n");
        auto test = realPlatform();
        Phases p;
        p.timer.start();
        shell::App app(test->platform);
        p.mark("program folder and services");
        shell::measureDisplay(app);
        p.mark("display measurement");
        app.frmSplash().show();
        QApplication::processEvents();
        p.mark("splash loaded and shown");
        music::buildNoteNames(app.state.noteTable, app.state.notation);
        p.mark("tables");
        shell::loadHiddenWindows(app);
        p.mark("hidden windows (main menu)");
        app.unloadSplash();
        app.output.openMidiOutput();
        p.mark("MIDI output (device discovery, open)");
        app.frmTitle().show();
        QApplication::processEvents();
        p.mark("main window shown");
        std::printf("  %-36s %8.2f ms\n", "sum", p.total);
    }
    {
        auto test = realPlatform();
        shell::App app(test->platform);
        QElapsedTimer t;
        t.start();
        shell::startUp(app);
        QApplication::processEvents();
        std::printf("startUp() whole, second run in this process: %.2f ms\n",
                    t.nsecsElapsed() / 1e6);
    }
    return 0;
}
