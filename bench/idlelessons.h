// What the idle benchmarks share: the event loop left alone for a while, and the lessons
// visited in turn, each with a way to sound notes through its own handlers.
#pragma once

#include "support/testplatform.h"

#include "lessons/frmchord.h"
#include "lessons/frmnamenote.h"
#include "lessons/frmnotetutor.h"
#include "lessons/lessonwindows.h"

#include "shell/app.h"
#include "shell/frmtitle.h"
#include "shell/navigation.h"
#include "shell/startup.h"
#include "shell/windowcodes.h"

#include "platform/realbackends.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <functional>

namespace bench {

// Before each idle measurement: the window's first paint is done, and the release tails of
// notes played before it (about 1.5 s) and the effects after them (a quarter second) are over.
constexpr int settleMs = 2000;

// Real sound devices and screen on the test platform; the virtual clock makes the lessons' waits
// between notes instant.
inline void useRealDevices(testing_support::TestPlatform& test) {
    test.platform.midiOut = platform::makeRealMidiOut();
    test.platform.midiIn = platform::makeRealMidiIn();
    test.platform.display = platform::makeScreenDisplay();
}

// The lessons registered and start-up run; false when start-up ended the program.
inline bool startUpWithLessons(shell::App& app) {
    lessons::registerLessonWindows(app);
    return shell::startUp(app);
}

// Lets the event loop run for `ms`.
inline void idleFor(int ms) {
    // A loop of its own: the application's quit would first try to close every window.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

struct Lesson {
    int code;
    const char* name;
    // Sounds notes through the lesson's own handlers; returns how many it sounded.
    std::function<int(QWidget*, int)> play;
};

template <typename Window> int pressKeys(QWidget* widget, int step) {
    auto* window = qobject_cast<Window*>(widget);
    if (!window)
        return 0;
    const int key = step % 53; // the playable keys, C2 to E6
    window->PanelWhite_MouseDown(key, 1, 0, 0, 0);
    window->PanelWhite_MouseUp(key, 1, 0, 0, 0);
    return 1;
}

inline int pressHearAndSee(QWidget* widget, int) {
    auto* window = qobject_cast<lessons::FrmChord*>(widget);
    if (!window)
        return 0;
    window->view_button_MouseDown(1, 0, 0, 0);
    window->view_button_MouseUp(1, 0, 0, 0);
    return 4; // the chord's notes
}

inline const Lesson lessonsToVisit[] = {
    {shell::noteTutorCode, "Note Tutor", pressKeys<lessons::FrmNoteTutor>},
    {shell::nameNoteCode, "Name That Note", pressKeys<lessons::FrmNameNote>},
    {shell::chordCode, "Chord Encyclopedia", pressHearAndSee},
    {shell::keyboardCode, "Keyboard Basics", nullptr},
};

inline QWidget* showLesson(shell::App& app, int code) {
    shell::showLessonFromMain(app, code);
    QWidget* window = app.lessonWindow(code);
    window->activateWindow();
    QApplication::processEvents();
    return window;
}

inline void leaveLesson(shell::App& app) {
    shell::leaveCurrentWindow(app);
    app.frmTitle().show();
    QApplication::processEvents();
}

} // namespace bench
