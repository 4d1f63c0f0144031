// Key to note: a real mouse press on Middle C in the Note Tutor ("Play Keyboard") to the
// note-on leaving the MIDI output layer, next to a direct noteOn call in the same run.
#include "support/testplatform.h"

#include "lessons/frmnotetutor.h"
#include "lessons/lessonwindows.h"

#include "shell/app.h"

#include "music/notetable.h"
#include "music/stafftable.h"
#include "sound/midipacking.h"

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include "report.h"

namespace {

using Clock = std::chrono::steady_clock;

// A device that stamps the moment each note-on reaches it.
class StampingMidiOut final : public platform::MidiOut {
  public:
    Clock::time_point lastNoteOn{};
    int deviceCount() override { return 1; }
    std::string deviceName(int id) override { return id == 0 ? "stamping" : ""; }
    int open(int, platform::MidiOutHandle* handle) override {
        *handle = 1;
        return platform::midiOk;
    }
    int shortMessage(platform::MidiOutHandle, std::uint32_t packed) override {
        if ((packed & 0xF0) == sound::noteOnStatus)
            lastNoteOn = Clock::now();
        return platform::midiOk;
    }
    int reset(platform::MidiOutHandle) override { return platform::midiOk; }
    int close(platform::MidiOutHandle) override { return platform::midiOk; }
};

struct Figures {
    double median, p99; // microseconds
};

Figures figures(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    const auto at = [&](double q) {
        const size_t rank = static_cast<size_t>(std::ceil(q * samples.size()));
        return samples[std::clamp<size_t>(rank, 1, samples.size()) - 1];
    };
    return {at(0.5), at(0.99)};
}

// Runs `press` `count` times after a warm-up; each sample is the start of the press to the
// stamped note-on. `between` runs untimed after each press.
std::vector<double> measure(int count, StampingMidiOut& out, const std::function<void()>& press,
                            const std::function<void()>& between) {
    std::vector<double> samples;
    samples.reserve(count);
    for (int i = -50; i < count; ++i) {
        out.lastNoteOn = {};
        const Clock::time_point start = Clock::now();
        press();
        const Clock::time_point sent = out.lastNoteOn;
        between();
        if (i >= 0 && sent >= start)
            samples.push_back(std::chrono::duration<double, std::micro>(sent - start).count());
    }
    return samples;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);

    testing_support::TestPlatform test;
    auto stamping = std::make_unique<StampingMidiOut>();
    StampingMidiOut& out = *stamping;
    test.platform.midiOut = std::move(stamping);
    shell::App app(test.platform);
    lessons::registerLessonWindows(app);
    music::buildNoteNames(app.state.noteTable, app.state.notation);
    music::buildStaffData(app.state.noteTable);
    app.output.openMidiOutput();
    app.state.musicOn = true;

    auto* tutor = qobject_cast<lessons::FrmNoteTutor*>(app.lessonWindow(shell::noteTutorCode));
    if (!tutor)
        return 1;
    tutor->show();
    QApplication::processEvents();
    QWidget* key = tutor->findChild<QWidget*>(QStringLiteral("PanelWhite_24"));
    if (!key)
        return 1;
    const QPoint inKey(key->width() / 2, key->height() - 5);

    constexpr int presses = 1000;
    const std::vector<double> keyToNote = measure(
        presses, out, [&] { QTest::mousePress(key, Qt::LeftButton, {}, inKey); },
        [&] {
            QTest::mouseRelease(key, Qt::LeftButton, {}, inKey);
            QApplication::processEvents(); // the staff and the key repaint here, untimed
        });
    const std::vector<double> direct = measure(
        presses, out, [&] { app.output.noteOn(60); }, [&] { app.output.noteOff(); });

    if (keyToNote.size() != presses || direct.size() != presses) {
        std::printf("key to note: %zu of %d presses reached the output\n", keyToNote.size(),
                    presses);
        return 1;
    }
    const Figures k = figures(keyToNote);
    const Figures d = figures(direct);
    std::printf("key to note (mouse press on Middle C to note-on), %d presses:\n", presses);
    std::printf("  Note Tutor press  median %8.2f us   p99 %8.2f us\n", k.median, k.p99);
    std::printf("  direct noteOn     median %8.2f us   p99 %8.2f us\n", d.median, d.p99);
    std::printf("  ratio             median %8.1f x    p99 %8.1f x\n", k.median / d.median,
                k.p99 / d.p99);
    reportRow("press to note-on, Note Tutor, median", k.median, "direct noteOn", d.median, "us");
    return 0;
}
