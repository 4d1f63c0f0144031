#include "shell/navigation.h"

#include "shell/app.h"
#include "shell/frmtitle.h"

#include "sound/midiinput.h"

#include <QPointer>
#include <QWidget>

namespace shell {

namespace {

QWidget* windowFor(App& app, int code) {
    return code == mainMenuCode ? &app.frmTitle() : app.lessonWindow(code);
}

void showModeless(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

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
    if (QWidget* lesson = app.lessonWindow(windowCode))
        showModeless(lesson);
}

void switchFromLesson(App& app, QWidget* from, int targetCode, bool hideFirst) {
    // Showing a window can run handlers that unload `from`.
    const QPointer<QWidget> self(from);
    from->setCursor(Qt::WaitCursor);
    if (hideFirst)
        from->hide();
    if (QWidget* target = windowFor(app, targetCode))
        showModeless(target);
    if (self && !hideFirst)
        self->hide();
    if (self)
        self->unsetCursor();
}

} // namespace shell
