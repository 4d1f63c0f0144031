// Where the MIDI input's keys go while a lesson window listens: that window's key handlers,
// for as long as the window is there.
#pragma once

#include "sound/midiinput.h"

#include <QPointer>

namespace lessons {

template <typename Window> sound::MidiKeyTarget midiKeyTarget(Window& window, int windowCode) {
    const QPointer<Window> listener(&window);
    return {windowCode,
            [listener](int key) {
                if (listener)
                    listener->PanelWhite_MouseDown(key, 0, 0, 0, 0);
            },
            [listener](int key) {
                if (listener)
                    listener->externalKeyReleased(key);
            }};
}

} // namespace lessons
