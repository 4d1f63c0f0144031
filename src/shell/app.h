// The application object: the process-wide state, the services built on the platform, and the
// windows, each created the first time it is named and kept.
#pragma once

#include "shell/appstate.h"
#include "shell/logfile.h"
#include "shell/messages.h"

#include "sound/midioutput.h"
#include "sound/soundcontext.h"

#include "platform/platform.h"

#include <QPointer>
#include <QString>

#include <memory>

class QWidget;

namespace shell {

class FrmSplash;
class FrmTitle;

class App {
  public:
    explicit App(platform::Platform& platform);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    platform::Platform& platform;
    const QString programFolder;
    const QString writableFolder;
    QString applicationTitle;
    QString helpFile;

    AppState state;
    LogFile log;
    Messages messages;
    sound::MidiOutput output;
    sound::SoundContext sound;

    FrmSplash& frmSplash();
    bool splashLoaded() const { return splash_ != nullptr; }
    void unloadSplash();

    FrmTitle& frmTitle();
    bool titleLoaded() const { return title_ != nullptr; }

    // The lesson window with this code when it is loaded; nullptr otherwise.
    QWidget* loadedLessonWindow(int code) const;
    // The lesson window with this code, loading it on first use; nullptr while that lesson
    // is not part of the program.
    QWidget* lessonWindow(int code);

    // The window the user works in: the active one, else the window of currentWindow.
    QWidget* activeWindow();

  private:
    std::unique_ptr<FrmSplash> splash_;
    std::unique_ptr<FrmTitle> title_;
};

} // namespace shell
