#include "shell/navigation.h"

#include "shell/app.h"

#include "sound/midiinput.h"

#include <QWidget>

namespace shell {

void leaveCurrentWindow(App& app) {
    if (const auto code = app.state.currentWindow) {
        for (int candidate : {noteTutorCode, keyboardCode, chordCode, nameNoteCode}) {
            if (*code != candidate)
                continue;
            if (QWidget* window = app.loadedLessonWindow(candidate))
                window->hide();
            break;
        }
    }
    sound::closeMidiInput(app.sound);
}

void showLessonFromMain(App& app, int windowCode) {
    leaveCurrentWindow(app);
    if (QWidget* lesson = app.lessonWindow(windowCode)) {
        lesson->show();
        lesson->raise();
        lesson->activateWindow();
    }
}

} // namespace shell
