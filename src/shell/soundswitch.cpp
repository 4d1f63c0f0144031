#include "shell/soundswitch.h"

#include "shell/app.h"

#include "sound/midiinput.h"

#include <QAction>

namespace shell {

void toggleMusic(App& app, QAction* musicItem) {
    if (!musicItem)
        return;
    musicItem->setChecked(!musicItem->isChecked());
    app.state.musicOn = musicItem->isChecked() && app.state.midiOutOk;
    // The window playing the keys sets it again with its next step.
    sound::relayPresses(app.sound, 0, false);
}

} // namespace shell
