// Where the MIDI input's keys go while a lesson window listens: that window's key handlers,
// for as long as the window is there. A window that has notes relayed takes the presses and
// releases the synthesiser already plays through handlers of its own, and one that holds what
// its presses show until the keys handed on together are all in gets told when they are.
#pragma once

#include "sound/midiinput.h"

#include <QPointer>

namespace lessons {

template <typename Window> sound::MidiKeyTarget midiKeyTarget(Window& window, int windowCode) {
    const QPointer<Window> listener(&window);
    sound::MidiKeyTarget target{
        windowCode,
        [listener](int key, bool played) {
            if (!listener)
                return;
            if constexpr (requires { listener->holdShownChanges(); })
                listener->holdShownChanges();
            if constexpr (requires { listener->playedKeyPressed(key); }) {
                if (played)
                    return listener->playedKeyPressed(key);
            }
            listener->PanelWhite_MouseDown(key, 0, 0, 0, 0);
        },
        [listener](int key, bool played) {
            if (!listener)
                return;
            if constexpr (requires { listener->externalKeyReleased(key, played); })
                listener->externalKeyReleased(key, played);
            else
                listener->externalKeyReleased(key);
        }};
    if constexpr (requires { window.showHeldChanges(); }) {
        target.done = [listener] {
            if (listener)
                listener->showHeldChanges();
        };
    }
    return target;
}

} // namespace lessons
