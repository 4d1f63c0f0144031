// The application object: the process-wide state, the services built on the platform, and the
// windows, each created the first time it is named and kept.
#pragma once

#include "shell/appstate.h"

#include "sound/instrumentnames.h"
#include "sound/midiinput.h"
#include "sound/midioutput.h"
#include "sound/soundcontext.h"

#include "base/logfile.h"
#include "base/messages.h"

#include "platform/platform.h"
#include "progress/progressstore.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <map>
#include <memory>

class QWidget;

namespace sound {
class FrmSetup;
}

namespace shell {

class FrmAboutProduct;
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
    std::string language = "en"; // the language the windows speak, chosen at start-up

    AppState state;
    base::LogFile log;
    base::Messages messages;
    sound::MidiOutput output;
    sound::MidiInput input;
    sound::SoundContext sound;
    sound::InstrumentNames instrumentNames; // filled by buildInstrumentNames at start-up
    progress::ProgressStore progress;       // the judged answers, opened on first use

    FrmSplash& frmSplash();
    bool splashLoaded() const { return splash_ != nullptr; }
    void unloadSplash();

    FrmTitle& frmTitle();
    bool titleLoaded() const { return title_ != nullptr; }

    FrmAboutProduct& frmAboutProduct();
    bool aboutLoaded() const { return about_ != nullptr; }

    sound::FrmSetup& frmSetup();
    bool setupLoaded() const { return setup_ != nullptr; }

    // Lesson windows are made by the lessons layer, which registers a factory per code.
    using WindowFactory = std::function<QWidget*(App&)>;
    void setLessonFactory(int code, WindowFactory factory);

    // The lesson window with this code when it is loaded; nullptr otherwise.
    QWidget* loadedLessonWindow(int code) const;
    // The lesson window with this code, loading it on first use; nullptr when no factory.
    QWidget* lessonWindow(int code);
    // Hides the window and destroys it once the running handlers have returned; the next
    // lessonWindow() loads it afresh.
    void unloadLessonWindow(int code);

    // The window the user works in: the active one, else the window of currentWindow.
    QWidget* activeWindow();

  private:
    std::unique_ptr<FrmSplash> splash_;
    std::unique_ptr<FrmTitle> title_;
    std::unique_ptr<FrmAboutProduct> about_;
    std::unique_ptr<sound::FrmSetup> setup_;
    std::map<int, WindowFactory> factories_;
    std::map<int, QPointer<QWidget>> lessons_;
};

} // namespace shell
