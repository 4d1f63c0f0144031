#include "shell/shutdown.h"

#include "shell/app.h"
#include "shell/frmtitle.h"
#include "shell/navigation.h"

#include "sound/midiinput.h"
#include "sound/midipacking.h"

#include <QApplication>

namespace shell {

void exitProgram(App& app) {
    // The one-second wait processes events: a second Exit during it must not start over.
    if (app.state.exiting)
        return;
    app.state.exiting = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    app.output.resetAndSend(sound::programChangeStatus, 0, 0);
    app.output.waitSeconds(1.0);
    sound::closeMidiInput(app.sound);
    if (app.titleLoaded())
        app.frmTitle().hide();
    leaveCurrentWindow(app);
    closeSoundAndEnd(app);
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
