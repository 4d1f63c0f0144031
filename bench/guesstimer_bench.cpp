// The guess timer's precision: "New Note" in Guess Note mode to the note-on of the revealed
// answer, for a 3 s guess time, next to a coarse Qt timer of the same interval started with it.
#include "support/soundingapp.h"

#include <QApplication>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "report.h"
#include "stampingmidiout.h"

namespace {

constexpr int guessInterval = 3000; // ms
constexpr int tries = 5;

double millisecondsSince(Clock::time_point start, Clock::time_point end) {
    return std::chrono::duration<double, std::milli>(end - start).count();
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);

    testing_support::TestPlatform test;
    StampingMidiOut& out = installStampingMidiOut(test);
    const std::unique_ptr<shell::App> sounding = testing_support::makeSoundingApp(test);
    lessons::FrmNoteTutor* tutor = testing_support::noteTutorWindow(*sounding);
    if (!tutor)
        return 1;
    tutor->show();
    tutor->KeyMode_Click(1);
    tutor->quiz().setGuessTimer({true, guessInterval});
    QApplication::processEvents();

    double worstTutor = 0;
    double worstCoarse = 0;
    for (int i = 0; i < tries; ++i) {
        QTimer coarse;
        coarse.setSingleShot(true);
        coarse.setTimerType(Qt::CoarseTimer);
        Clock::time_point coarseEnd{};
        QObject::connect(&coarse, &QTimer::timeout, [&] { coarseEnd = Clock::now(); });

        const Clock::time_point start = Clock::now();
        coarse.start(guessInterval);
        tutor->New_Note_Button_MouseDown(0, 0, 0, 0);
        tutor->New_Note_Button_MouseUp(0, 0, 0, 0);
        const int asked = out.noteOns; // the new note's own note-on
        while (out.noteOns == asked || coarseEnd == Clock::time_point{})
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const double tutorMs = millisecondsSince(start, out.lastNoteOn);
        const double coarseMs = millisecondsSince(start, coarseEnd);
        std::printf("try %d: Note Tutor %.1f ms, coarse timer %.1f ms\n", i + 1, tutorMs, coarseMs);
        worstTutor = std::max(worstTutor, std::abs(tutorMs - guessInterval));
        worstCoarse = std::max(worstCoarse, std::abs(coarseMs - guessInterval));
        QApplication::processEvents(); // the expiry's wait and reset
    }
    std::printf("guess timer, %d s, worst of %d: Note Tutor off by %.1f ms (limit 20 ms), "
                "coarse timer off by %.1f ms\n",
                guessInterval / 1000, tries, worstTutor, worstCoarse);
    reportRow("guess timer: New Note to the revealed note, 3 s, worst error of 5", worstTutor,
              "coarse Qt timer started with it", worstCoarse, "ms");
    return 0;
}
