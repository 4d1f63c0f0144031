// Chord press: a real mouse press on "Hear and See" in the Chord Encyclopedia (C "7", four
// notes) to the last note-on leaving the MIDI output layer, and to the end of the press with
// the keys marked; next to four direct noteOn calls in the same run.
#include "support/testplatform.h"

#include "lessons/chordkeyspicture.h"
#include "lessons/frmchord.h"
#include "lessons/lessonwindows.h"

#include "shell/app.h"

#include "music/chords.h"
#include "sound/midipacking.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include "report.h"
#include "stampingmidiout.h"

namespace {

double micros(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::micro>(to - from).count();
}

struct Samples {
    std::vector<double> toLastNote, toEnd;
};

// Runs `press` `count` times after a warm-up; a sample counts only when all four notes left.
Samples measure(int count, StampingMidiOut& out, const std::function<void()>& press,
                const std::function<void()>& between) {
    Samples samples;
    for (int i = -50; i < count; ++i) {
        out.noteOns = 0;
        const Clock::time_point start = Clock::now();
        press();
        const Clock::time_point end = Clock::now();
        const Clock::time_point lastNote = out.lastNoteOn;
        const int notes = out.noteOns;
        between();
        if (i >= 0 && notes == 4) {
            samples.toLastNote.push_back(micros(start, lastNote));
            samples.toEnd.push_back(micros(start, end));
        }
    }
    return samples;
}

void print(const char* what, const Figures& f) {
    std::printf("  %-26s median %8.2f us   p99 %8.2f us\n", what, f.median, f.p99);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);

    testing_support::TestPlatform test;
    StampingMidiOut& out = installStampingMidiOut(test);
    shell::App app(test.platform);
    lessons::registerLessonWindows(app);
    music::buildChordTable(app.state.chordTables);
    app.output.openMidiOutput();
    app.state.musicOn = true;

    auto* chord = qobject_cast<lessons::FrmChord*>(app.lessonWindow(shell::chordCode));
    if (!chord)
        return 1;
    chord->show();
    QApplication::processEvents();
    chord->cmbChordType->setCurrentIndex(3); // "7": C, E, G, B flat
    QToolButton* button = chord->view_button;
    const QPoint inButton = button->rect().center();

    constexpr int presses = 1000;
    const Samples pressed = measure(
        presses, out, [&] { QTest::mousePress(button, Qt::LeftButton, {}, inButton); },
        [&] {
            QTest::mouseRelease(button, Qt::LeftButton, {}, inButton);
            QApplication::processEvents(); // the window repaints here, untimed
        });
    // The marks are in the picture when the press returns: C4 is red.
    QTest::mousePress(button, Qt::LeftButton, {}, inButton);
    const QImage picture = chord->picChordKeys->picture();
    QTest::mouseRelease(button, Qt::LeftButton, {}, inButton);
    const qreal ratio = picture.devicePixelRatio();
    if (QColor(picture.pixel(QPoint(18, 95) * ratio)) != QColor(255, 0, 0)) {
        std::printf("chord press: the keys were not marked within the press\n");
        return 1;
    }
    const Samples direct = measure(
        presses, out,
        [&] {
            for (int note : {60, 64, 67, 70})
                app.output.noteOn(note);
        },
        [&] { app.output.allNotesOff(); });

    if (pressed.toLastNote.size() != presses || direct.toLastNote.size() != presses) {
        std::printf("chord press: %zu of %d presses sounded four notes\n",
                    pressed.toLastNote.size(), presses);
        return 1;
    }
    const Figures toNote = figures(pressed.toLastNote);
    const Figures toEnd = figures(pressed.toEnd);
    const Figures floor = figures(direct.toLastNote);
    std::printf("chord press (mouse press on Hear and See, C 7), %d presses:\n", presses);
    print("press to last note-on", toNote);
    print("press done, keys marked", toEnd);
    print("four direct noteOn calls", floor);
    std::printf("  %-26s median %8.1f x    p99 %8.1f x\n", "ratio to last note-on",
                toNote.median / floor.median, toNote.p99 / floor.p99);
    reportRow("Hear and See press to last note-on, median", toNote.median,
              "four direct noteOn calls", floor.median, "us");
    std::printf("  target: last note-on under 2000 us median: %s\n",
                toNote.median < 2000 ? "met" : "MISSED");
    return 0;
}
