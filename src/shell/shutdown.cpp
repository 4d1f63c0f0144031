#include "shell/shutdown.h"

#include "shell/app.h"
#include "shell/frmtitle.h"
#include "shell/navigation.h"

#include "sound/midiinput.h"
#include "sound/midipacking.h"

#include <QApplication>

namespace shell {

namespace {

// The first steps of an exit; false when one is already under way.
bool beginExit(App& app) {
    if (app.state.exiting)
        return false;
    app.state.exiting = true;
    // A copy started from now on runs: this one no longer answers it.
    app.platform.instanceGuard->releaseRunningInstance();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    app.output.resetAndSend(sound::programChangeStatus, 0, 0);
    return true;
}

void finishExit(App& app) {
    sound::closeMidiInput(app.sound);
    if (app.titleLoaded())
        app.frmTitle().hide();
    leaveCurrentWindow(app);
    closeSoundAndEnd(app);
}

} // namespace

void exitProgram(App& app) {
    // The one-second wait processes events: a second Exit during it must not start over.
    if (!beginExit(app))
        return;
    app.output.waitSeconds(1.0);
    finishExit(app);
}

void exitProgramAtOnce(App& app) {
    // Also cuts short the wait of an exit under way.
    beginExit(app);
    finishExit(app);
}

void closeSoundAndEnd(App& app) {
    app.platform.sequencer->sendCommand("close sq", nullptr);
    app.output.closeMidiOutput();
    QApplication::restoreOverrideCursor();
    // The process ends at once: nothing would remove the guard's socket afterwards.
    app.platform.instanceGuard->releaseRunningInstance();
    app.platform.process->end(0);
}

} // namespace shell
