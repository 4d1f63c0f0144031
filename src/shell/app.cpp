#include "shell/app.h"

#include "shell/frmsplash.h"
#include "shell/frmtitle.h"
#include "shell/programfolder.h"

#include <QApplication>

namespace shell {

App::App(platform::Platform& p)
    : platform(p), programFolder(findProgramFolder()),
      writableFolder(findWritableFolder(programFolder)),
      messages(*p.messageBoxes, programFolder.toStdString()),
      output(state, *p.midiOut, *p.clock, messages, log), sound{state, p,      messages,
                                                                log,   output, programFolder} {}

App::~App() = default;

FrmSplash& App::frmSplash() {
    if (!splash_)
        splash_ = std::make_unique<FrmSplash>(*this);
    return *splash_;
}

void App::unloadSplash() {
    splash_.reset();
}

FrmTitle& App::frmTitle() {
    if (!title_)
        title_ = std::make_unique<FrmTitle>(*this);
    return *title_;
}

QWidget* App::loadedLessonWindow(int) const {
    return nullptr;
}

QWidget* App::lessonWindow(int code) {
    return loadedLessonWindow(code);
}

QWidget* App::activeWindow() {
    if (QWidget* active = QApplication::activeWindow())
        return active;
    if (state.currentWindow)
        if (QWidget* lesson = loadedLessonWindow(*state.currentWindow))
            return lesson;
    return title_.get();
}

} // namespace shell
