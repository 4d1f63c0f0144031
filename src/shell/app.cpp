#include "shell/app.h"

#include "shell/accessibility.h"
#include "shell/frmaboutproduct.h"
#include "shell/frmsplash.h"
#include "shell/frmtitle.h"
#include "shell/pictures.h"
#include "shell/programfolder.h"

#include "sound/frmsetup.h"

#include <QApplication>

namespace shell {

App::App(platform::Platform& p)
    : platform(p), programFolder(findProgramFolder()),
      writableFolder(findWritableFolder(programFolder)),
      messages(*p.messageBoxes, programFolder.toStdString()),
      output(state, *p.midiOut, *p.clock, messages, log),
      input(state, *p.midiIn, messages), sound{state,  p,     messages,     log,
                                               output, input, programFolder},
      progress(writableFolder + QLatin1Char('/') +
               QLatin1String(progress::ProgressStore::fileName)) {
    installAccessibility();
    progress.report = [this](const QString& text) {
        messages.showErrorBox(text.toStdString(), base::informationCaption);
    };
    // A failed open names the Setup window, which loads it.
    output.enableSetupControls = [this] { frmSetup().enableSetupControls(); };
}

App::~App() {
    for (auto& [code, window] : lessons_)
        delete window.data();
}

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

FrmAboutProduct& App::frmAboutProduct() {
    if (!about_)
        about_ = std::make_unique<FrmAboutProduct>(*this);
    return *about_;
}

sound::FrmSetup& App::frmSetup() {
    if (!setup_)
        setup_ = std::make_unique<sound::FrmSetup>(sound, instrumentNames, applicationIcon());
    return *setup_;
}

void App::setLessons(std::span<const LessonRow> rows) {
    catalogue_ = rows;
    for (const LessonRow& row : rows)
        if (row.make)
            factories_[row.code] = row.make;
}

const LessonRow* App::lesson(int code) const {
    for (const LessonRow& row : catalogue_)
        if (row.code == code)
            return &row;
    return nullptr;
}

void App::setLessonFactory(int code, WindowFactory factory) {
    factories_[code] = std::move(factory);
}

QWidget* App::loadedLessonWindow(int code) const {
    const auto it = lessons_.find(code);
    return it == lessons_.end() ? nullptr : it->second.data();
}

QWidget* App::lessonWindow(int code) {
    if (QWidget* loaded = loadedLessonWindow(code))
        return loaded;
    const auto factory = factories_.find(code);
    if (factory == factories_.end())
        return nullptr;
    QWidget* window = factory->second(*this);
    lessons_[code] = window;
    return window;
}

void App::unloadLessonWindow(int code) {
    const auto it = lessons_.find(code);
    if (it == lessons_.end())
        return;
    QPointer<QWidget> window = it->second;
    lessons_.erase(it);
    if (window) {
        window->hide();
        window->deleteLater();
    }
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
