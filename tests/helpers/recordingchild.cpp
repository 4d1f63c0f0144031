// klavorin_recording_child: the Note Tutor recording played keys, for a test that kills it.
// It records into the program folder named by KLAVORIN_HOME, says "played <note>" on its
// output after each note, and after the last one waits on its input until it is killed.
#include "support/soundingapp.h"

#include "lessons/pianokeyboard.h"

#include "music/notetable.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    const int notes = argc > 1 ? std::atoi(argv[1]) : 1000;

    testing_support::TestPlatform test;
    const std::unique_ptr<shell::App> app = testing_support::makeSoundingApp(test);
    lessons::FrmNoteTutor* tutor = testing_support::noteTutorWindow(*app);
    if (!tutor)
        return 1;
    tutor->mnu_record_Click();
    for (int i = 0; i < notes; ++i) {
        const int key = i % 53;
        tutor->PanelWhite_MouseDown(key, lessons::leftButton, 0, 0, 0);
        tutor->PanelWhite_MouseUp(key, lessons::leftButton, 0, 0, 0);
        test.midiOut->clear();
        std::printf("played %d\n", key + music::firstTableNote);
        std::fflush(stdout);
    }
    std::getchar(); // the recording stays open until the test kills us
    return 0;
}
