#include "shell/navigation.h"

#include "shell/app.h"
#include "shell/frmtitle.h"

#include "sound/midiinput.h"

#include <QPointer>
#include <QWidget>

namespace shell {

namespace {

void showModeless(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

QWidget* windowFor(App& app, int code) {
    return code == mainMenuCode ? &app.frmTitle() : app.lessonWindow(code);
}

void leaveCurrentWindow(App& app) {
    if (const auto code = app.state.currentWindow) {
        const LessonRow* lesson = app.lesson(*code);
        if (lesson && lesson->canBeCurrent)
            if (QWidget* window = app.loadedLessonWindow(*code))
                window->hide();
    }
    sound::closeMidiInput(app.sound);
}

void showLessonFromMain(App& app, int windowCode) {
    QWidget* lesson = app.lessonWindow(windowCode);
    if (!lesson)
        return;
    // Loading may run handlers that unload it again.
    const QPointer<QWidget> target(lesson);
    leaveCurrentWindow(app);
    if (target)
        showModeless(target);
}

bool switchFromLesson(App& app, QWidget* from, int targetCode, bool hideFirst,
                      const std::function<void()>& beforeLeaving) {
    // Loading or showing a window can run handlers that unload `from` or the target.
    const QPointer<QWidget> self(from);
    from->setCursor(Qt::WaitCursor);
    const QPointer<QWidget> target(windowFor(app, targetCode));
    const bool leaving = target && target != self;
    if (leaving && beforeLeaving)
        beforeLeaving();
    if (leaving && self && hideFirst)
        self->hide();
    if (leaving && target)
        showModeless(target);
    else if (leaving && self)
        showModeless(self); // the target went while it loaded
    if (leaving && target && self && !hideFirst)
        self->hide();
    if (self)
        self->unsetCursor();
    return leaving;
}

} // namespace shell
