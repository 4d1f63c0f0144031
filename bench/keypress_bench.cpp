// Key to note: a real mouse press on Middle C in the Note Tutor ("Play Keyboard") to the
// note-on leaving the MIDI output layer, next to a direct noteOn call in the same run.
#include "support/soundingapp.h"

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include "report.h"
#include "stampingmidiout.h"

namespace {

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
    StampingMidiOut& out = installStampingMidiOut(test);
    const std::unique_ptr<shell::App> sounding = testing_support::makeSoundingApp(test);
    shell::App& app = *sounding;

    auto* tutor = testing_support::noteTutorWindow(app);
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
