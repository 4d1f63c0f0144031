#include "shell/soundswitch.h"

#include "shell/app.h"

#include <QAction>

namespace shell {

void toggleMusic(App& app, QAction* musicItem) {
    if (!musicItem)
        return;
    musicItem->setChecked(!musicItem->isChecked());
    app.state.musicOn = musicItem->isChecked() && app.state.midiOutOk;
}

} // namespace shell
