// Start-up cost to the main window shown, phase by phase, on the real backends; then a whole
// start-up with the opening theme: its cost with the theme's wait excluded, and the time from
// the start to the theme's first note reaching the output, next to the SoundFont's load time.
// Message boxes and the instance guard are doubles so that nothing waits for a person.
#include "support/testplatform.h"

#include "shell/app.h"
#include "shell/frmsplash.h"
#include "shell/frmtitle.h"
#include "shell/startup.h"

#include "music/notetable.h"
#include "platform/realbackends.h"
#include "platform/synthengine.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>

#include <atomic>
#include <cstdio>
#include <functional>

#include "report.h"

namespace {

std::unique_ptr<testing_support::TestPlatform> realPlatform(bool withMidiOut = true) {
    auto test = std::make_unique<testing_support::TestPlatform>();
    if (withMidiOut)
        test->platform.midiOut = platform::makeRealMidiOut();
    test->platform.display = platform::makeScreenDisplay();
    test->platform.clock = platform::makeSteadyClock();
    return test;
}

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

// Notes when the first widget that `matches` receives its first paint event.
class FirstPaint final : public QObject {
  public:
    explicit FirstPaint(std::function<bool(QObject*)> matches) : matches_(std::move(matches)) {
        qApp->installEventFilter(this);
    }
    ~FirstPaint() override { qApp->removeEventFilter(this); }
    void since(const QElapsedTimer& start) { start_ = &start; }
    double ms() const { return ms_; }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (ms_ < 0 && start_ && event->type() == QEvent::Paint && matches_(watched))
            ms_ = start_->nsecsElapsed() / 1e6;
        return false;
    }

  private:
    std::function<bool(QObject*)> matches_;
    const QElapsedTimer* start_ = nullptr;
    double ms_ = -1;
};

// A plain top-level window of the splash's size, created, shown and painted once.
double bareWindowFirstPaintMs() {
    QElapsedTimer t;
    t.start();
    QWidget* window = nullptr;
    FirstPaint paint([&window](QObject* o) { return o == window; });
    paint.since(t);
    window = new QWidget;
    window->resize(498, 374);
    window->show();
    while (paint.ms() < 0 && t.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    const double ms = paint.ms();
    delete window;
    return ms;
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

} // namespace

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    {
        std::printf("phases (first run in this process):\n");
        auto test = realPlatform();
        Phases p;
        p.timer.start();
        shell::App app(test->platform);
        p.mark("program folder and services");
        shell::measureDisplay(app);
        p.mark("display measurement");
        app.frmSplash().show();
        QApplication::processEvents();
        p.mark("splash loaded and shown");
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
    const double bareMs = bareWindowFirstPaintMs();
    std::printf("bare Qt window, created to first paint: %.2f ms (floor)\n", bareMs);
    {
        const double soundFontMs = soundFontLoadMs();
        FirstPaint splashPaint([](QObject* o) { return qobject_cast<shell::FrmSplash*>(o); });
        QElapsedTimer t;
        t.start(); // before the output: it starts the synthesiser as it is made
        auto test = realPlatform(false);
        auto output = std::make_unique<FirstNoteOut>(platform::makeRealMidiOut(), t);
        FirstNoteOut& firstNote = *output;
        auto clock = std::make_unique<WaitMeasuringClock>();
        WaitMeasuringClock& waits = *clock;
        test->platform.midiOut = std::move(output);
        test->platform.sequencer = platform::makeThemeSequencer(*test->platform.midiOut);
        test->platform.clock = std::move(clock);
        shell::App app(test->platform);
        splashPaint.since(t);
        shell::startUp(app);
        QApplication::processEvents();
        const double wholeMs = t.nsecsElapsed() / 1e6;
        const double toMainMs = wholeMs - waits.waitedMs;
        std::printf("startUp() whole with the theme, second run in this process:\n");
        std::printf("  %-36s %8.2f ms\n", "theme wait excluded", toMainMs);
        std::printf("  %-36s %8.2f ms\n", "theme wait", waits.waitedMs);
        std::printf("  %-36s %8.2f ms\n", "start to the splash's first paint", splashPaint.ms());
        reportRow("start to main window, theme wait excluded", toMainMs,
                  "bare Qt window first paint", bareMs, "ms");
        reportRow("start to splash's first paint", splashPaint.ms(), "bare Qt window first paint",
                  bareMs, "ms");
        if (firstNote.firstNoteMs() < 0)
            std::printf("  %-36s %8s    (no output device plays the theme here)\n",
                        "start to first theme note", "-");
        else
            std::printf("  %-36s %8.2f ms  (target < 300 ms)\n", "start to first theme note",
                        firstNote.firstNoteMs());
        if (soundFontMs >= 0 && firstNote.firstNoteMs() >= 0) {
            std::printf("  %-36s %8.2f ms  (first note / load: %.2f)\n", "floor: SoundFont load",
                        soundFontMs, firstNote.firstNoteMs() / soundFontMs);
            reportRow("start to first theme note", firstNote.firstNoteMs(), "SoundFont load",
                      soundFontMs, "ms");
        }
    }
    return 0;
}
