// The close box, the waits and the View-menu moves shared by the keyboard lesson windows.
#include "lessons/lessonwindow.h"

#include "shell/app.h"
#include "shell/frmtitle.h"
#include "shell/largefonts.h"
#include "shell/navigation.h"
#include "shell/pictures.h"
#include "shell/windowcaption.h"

#include "sound/midiinput.h"

#include "base/layout.h"

#include <QPointer>

namespace lessons {

LessonWindow::LessonWindow(shell::App& app, int windowCode) : MenuWindow(app, windowCode) {}

void LessonWindow::Form_Activate() {
    activationHandled();
    if (closing_)
        return;
    unsetCursor();
    app_.state.currentWindow = windowCode_;
    setWindowTitle(shell::windowCaption(app_.lesson(windowCode_)));
    lessonActivated();
    if (app_.titleLoaded())
        app_.frmTitle().hide();
}

void LessonWindow::showEvent(QShowEvent* event) {
    // Shown again while a closed window still waits on its last note: it stays loaded.
    if (closing_ && waitDepth_ > 0)
        closing_ = false;
    MenuWindow::showEvent(event);
}

void LessonWindow::Form_QueryUnload() {
    shell::FrmTitle& title = app_.frmTitle();
    title.show();
    title.raise();
    title.activateWindow();
}

void LessonWindow::Form_Unload() {
    if (closing_)
        return;
    closing_ = true;
    // Left by its close box: the input goes with it, whether or not a deactivation follows.
    sound::closeMidiInput(app_.sound);
    stopForClose();
    Form_QueryUnload();
    if (waitDepth_ > 0) {
        // A handler of ours waits in a nested event loop: unload once it is over.
        hide();
        return;
    }
    app_.unloadLessonWindow(windowCode_);
}

bool LessonWindow::waitSeconds(double seconds) {
    if (closing_ || waitCut())
        return false;
    const QPointer<LessonWindow> self(this);
    shell::App& app = app_;
    ++waitDepth_;
    app.output.waitSeconds(seconds);
    if (!self)
        return false;
    --waitDepth_;
    if (closing_) {
        if (waitDepth_ == 0)
            app.unloadLessonWindow(windowCode_);
        return false;
    }
    return !waitCut();
}

void LessonWindow::switchTo(int targetCode, bool hideFirst) {
    shell::switchFromLesson(app_, this, targetCode, hideFirst, [this] {
        leavingWindow();
        sound::closeMidiInput(app_.sound);
    });
}

void LessonWindow::loadLargeFontLayout() {
    if (const shell::LessonRow* row = app_.lesson(windowCode_); row && row->largeFontLayout)
        shell::loadLargeFontLayout(app_, row->largeFontLayout, this);
}

QWidget* LessonWindow::makeClientArea(int widthTwips, int heightTwips) {
    setWindowIcon(shell::applicationIcon());
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(base::twipsToPixels(widthTwips), base::twipsToPixels(heightTwips));
    setCentralWidget(client);
    return client;
}

} // namespace lessons
