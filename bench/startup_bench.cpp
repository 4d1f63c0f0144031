// Start-up on the real backends, each run a process of its own timed from the first line of its
// `main`: the splash's first paint next to a bare window's first paint in a process that sets
// up its application the same way; the whole start-up with the theme's wait excluded; the
// time to the theme's first note next to the SoundFont's load time. Before them, the cost of
// each phase of start-up in this process. Message boxes are doubles, so that nothing waits for a
// person.
#include "support/testplatform.h"

#include "lessons/lessonwindows.h"
#include "shell/app.h"
#include "shell/applicationsetup.h"
#include "shell/frmsplash.h"
#include "shell/frmtitle.h"
#include "shell/shutdown.h"
#include "shell/startup.h"

#include "music/notetable.h"
#include "platform/librarymessages.h"
#include "platform/platform.h"
#include "platform/realbackends.h"
#include "platform/synthengine.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLoggingCategory>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

#include "report.h"

namespace {

constexpr int childRuns = 3;

// The real output, noting when the first note-on reaches it (from the theme's player thread).
class FirstNoteOut final : public platform::MidiOut {
  public:
    FirstNoteOut(std::unique_ptr<platform::MidiOut> device, const QElapsedTimer& since)
        : device_(std::move(device)), since_(since) {}
    int deviceCount() override { return device_->deviceCount(); }
    std::string deviceName(int id) override { return device_->deviceName(id); }
    int open(int id, platform::MidiOutHandle* handle) override { return device_->open(id, handle); }
    int shortMessage(platform::MidiOutHandle handle, std::uint32_t packed) override {
        const int rc = device_->shortMessage(handle, packed);
        if ((packed & 0xF0) == 0x90 && ((packed >> 16) & 0x7F) != 0 && firstNoteNs_ < 0)
            firstNoteNs_ = since_.nsecsElapsed();
        return rc;
    }
    int reset(platform::MidiOutHandle handle) override { return device_->reset(handle); }
    int close(platform::MidiOutHandle handle) override { return device_->close(handle); }
    double firstNoteMs() const { return firstNoteNs_ < 0 ? -1.0 : firstNoteNs_ / 1e6; }

  private:
    std::unique_ptr<platform::MidiOut> device_;
    const QElapsedTimer& since_;
    std::atomic<qint64> firstNoteNs_{-1};
};

// When the synthesiser was ready to play (its SoundFont loaded and its audio driver started),
// from the output's log line: messages sent to it before are held until then.
std::atomic<qint64> synthReadyNs{-1};
const QElapsedTimer* sinceStart = nullptr;
QtMessageHandler passOn = nullptr;

void noteSynthReady(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (context.category && std::strcmp(context.category, "klavorin.midiout") == 0) {
        if (text.startsWith(QLatin1String("synthesiser ready")) && synthReadyNs < 0)
            synthReadyNs = sinceStart->nsecsElapsed();
        return;
    }
    if (passOn)
        passOn(type, context, text);
}

// The real clock, adding up the time start-up spends in the theme's wait.
class WaitMeasuringClock final : public platform::Clock {
  public:
    double seconds() override { return clock_->seconds(); }
    void processEventsFor(double maxSeconds) override { clock_->processEventsFor(maxSeconds); }
    void sleepMilliseconds(int ms) override { clock_->sleepMilliseconds(ms); }
    void sleepWhilePainting(int ms) override {
        QElapsedTimer t;
        t.start();
        clock_->sleepWhilePainting(ms);
        waitedMs += t.nsecsElapsed() / 1e6;
    }
    double waitedMs = 0;

  private:
    std::unique_ptr<platform::Clock> clock_ = platform::makeSteadyClock();
};

// The application object of a timed process: notes when the first top-level window of a kind
// receives its first paint event, and when the last paint of that first frame (the window's
// children included) has returned.
class TimedApplication final : public QApplication {
  public:
    TimedApplication(int& argc, char** argv, const QElapsedTimer& since, const char* windowClass)
        : QApplication(argc, argv), since_(since), windowClass_(windowClass) {}

    bool notify(QObject* receiver, QEvent* event) override {
        if (event->type() != QEvent::Paint) {
            if (paintDepth_ == 0 && firstPaintMs >= 0)
                frameDone_ = true;
            return QApplication::notify(receiver, event);
        }
        auto* widget = qobject_cast<QWidget*>(receiver);
        const bool ours = widget && widget->window()->inherits(windowClass_);
        if (ours && firstPaintMs < 0 && widget->isWindow())
            firstPaintMs = now();
        ++paintDepth_;
        const bool result = QApplication::notify(receiver, event);
        --paintDepth_;
        if (ours && firstPaintMs >= 0 && !frameDone_)
            framePaintedMs = now();
        return result;
    }

    double firstPaintMs = -1;
    double framePaintedMs = -1;

  private:
    double now() const { return since_.nsecsElapsed() / 1e6; }
    const QElapsedTimer& since_;
    const char* windowClass_;
    int paintDepth_ = 0;
    bool frameDone_ = false;
};

// The steady clock, which every process on the machine shares.
double steadyMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

void printFigure(const char* name, double ms) {
    std::printf("@child|%s|%.4f\n", name, ms);
}

// A process that shows a plain top-level window of the splash's size and kind, painted at once
// as the splash is.
int runBareWindow(const QElapsedTimer& since, int argc, char** argv) {
    platform::quietRuntimeFolderWarning();
    TimedApplication qapp(argc, argv, since, "QWidget");
    shell::setUpApplication();
    QWidget window(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint);
    window.resize(498, 374);
    window.show();
    window.repaint();
    while (qapp.firstPaintMs < 0 && since.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    QApplication::processEvents();
    printFigure("first paint", qapp.firstPaintMs);
    printFigure("frame painted", qapp.framePaintedMs);
    return 0;
}

// A process that starts as the program does, on the real backends but for the doubles above.
int runProgram(const QElapsedTimer& since, int argc, char** argv) {
    platform::quietRuntimeFolderWarning();
    sinceStart = &since;
    passOn = qInstallMessageHandler(noteSynthReady);
    QLoggingCategory::setFilterRules(QStringLiteral("klavorin.midiout.debug=true"));
    auto output = std::make_unique<FirstNoteOut>(platform::makeRealMidiOutput(), since);
    FirstNoteOut& firstNote = *output;
    TimedApplication qapp(argc, argv, since, "shell::FrmSplash");
    shell::setUpApplication();

    auto platform = platform::makeRealPlatform(std::move(output));
    auto clock = std::make_unique<WaitMeasuringClock>();
    WaitMeasuringClock& waits = *clock;
    platform->clock = std::move(clock);
    platform->messageBoxes = std::make_unique<testing_support::RecordingMessageBoxes>();
    shell::App app(*platform);
    lessons::registerLessonWindows(app);
    shell::startUp(app);
    QApplication::processEvents();
    const double wholeMs = since.nsecsElapsed() / 1e6;

    printFigure("splash first paint", qapp.firstPaintMs);
    printFigure("splash frame painted", qapp.framePaintedMs);
    printFigure("main window", wholeMs - waits.waitedMs);
    printFigure("theme wait", waits.waitedMs);
    // A note sent before the synthesiser was ready plays once it is.
    const double readyMs = synthReadyNs / 1e6;
    printFigure("first theme note",
                firstNote.firstNoteMs() < 0 ? -1.0 : std::max(firstNote.firstNoteMs(), readyMs));
    // Exit as the menu item does; the parent times it to the end of this process.
    printFigure("exit started", steadyMs());
    shell::exitProgram(app);
    return 1; // not reached: the exit ends the process
}

using Figures = std::map<std::string, std::vector<double>>;

// Runs this program again with `mode`, adding the figures it prints to `figures`.
bool runChild(const char* mode, Figures& figures) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromUtf8(mode)});
    if (!child.waitForFinished(60000) || child.exitCode() != 0) {
        std::printf("  %s: the process failed\n", mode);
        return false;
    }
    const double endedMs = steadyMs();
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.split('|');
        if (parts.size() == 3 && parts[0] == "@child")
            figures[parts[1].toStdString()].push_back(parts[2].toDouble());
    }
    if (figures.count("exit started") && figures["exit started"].size() > figures["exit"].size()) {
        const double startedMs = figures["exit started"].back();
        figures["exit"].push_back(endedMs - startedMs);
    }
    return true;
}

double median(std::vector<double> values) {
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::unique_ptr<testing_support::TestPlatform> realPlatform() {
    auto test = std::make_unique<testing_support::TestPlatform>();
    test->platform.midiOut = platform::makeRealMidiOut();
    test->platform.display = platform::makeScreenDisplay();
    test->platform.clock = platform::makeSteadyClock();
    return test;
}

double soundFontLoadMs() {
    QElapsedTimer t;
    t.start();
    const auto engine = platform::SynthEngine::create(platform::SynthEngine::findSoundFont());
    return engine ? t.nsecsElapsed() / 1e6 : -1.0;
}

struct Phases {
    QElapsedTimer timer;
    double total = 0;
    void mark(const char* name) {
        const double ms = timer.nsecsElapsed() / 1e6;
        total += ms;
        std::printf("  %-36s %8.2f ms\n", name, ms);
        timer.restart();
    }
};

void printPhases() {
    std::printf("phases (first run in this process):\n");
    auto test = realPlatform();
    Phases p;
    p.timer.start();
    shell::App app(test->platform);
    p.mark("program folder and services");
    shell::measureDisplay(app);
    p.mark("display measurement");
    app.frmSplash().show();
    app.frmSplash().repaint();
    p.mark("splash loaded, shown and painted");
    music::buildNoteNames(app.state.noteTable, app.state.notation);
    p.mark("tables");
    shell::loadHiddenWindows(app);
    p.mark("hidden windows (main menu)");
    app.unloadSplash();
    app.output.openMidiOutput();
    p.mark("MIDI output (device discovery, open)");
    app.frmTitle().show();
    QApplication::processEvents();
    p.mark("main window shown");
    std::printf("  %-36s %8.2f ms\n", "sum", p.total);
}

int runAll(int argc, char** argv) {
    QApplication qapp(argc, argv);
    // The settings the runs store, and the socket of the instance guard, go to folders of their
    // own: no running copy of the program answers.
    const QTemporaryDir config;
    const QTemporaryDir runtime;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    printPhases();

    Figures figures;
    for (int run = 0; run < childRuns; ++run)
        if (!runChild("--bare", figures) || !runChild("--program", figures))
            return 1;
    const auto m = [&figures](const char* name) { return median(figures[name]); };
    std::printf("processes timed from the first line of main, median of %d runs each:\n",
                childRuns);
    const char* shown[] = {"first paint",          "frame painted", "splash first paint",
                           "splash frame painted", "main window",   "theme wait",
                           "first theme note",     "exit"};
    for (const char* name : shown)
        std::printf("  %-36s %8.2f ms\n", name, m(name));

    const double soundFontMs = soundFontLoadMs();
    std::printf("  %-36s %8.2f ms\n", "SoundFont load, in this process", soundFontMs);
    reportRow("start to main window, theme wait excluded", m("main window"),
              "bare Qt window's first paint", m("first paint"), "ms");
    reportRow("start to the splash's first paint", m("splash first paint"),
              "bare Qt window's first paint", m("first paint"), "ms");
    reportRow("start to the splash's first frame painted", m("splash frame painted"),
              "bare Qt window's first frame", m("frame painted"), "ms");
    reportRow("Exit to the end of the process", m("exit"), "the one-second wait of the exit",
              1000.0, "ms");
    if (m("first theme note") >= 0 && soundFontMs >= 0)
        reportRow("start to first theme note", m("first theme note"), "SoundFont load", soundFontMs,
                  "ms");
    else
        std::printf("  start to first theme note: no output device plays the theme here\n");
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QElapsedTimer since;
    since.start();
    if (argc > 1 && std::strcmp(argv[1], "--bare") == 0)
        return runBareWindow(since, argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--program") == 0)
        return runProgram(since, argc, argv);
    return runAll(argc, argv);
}
