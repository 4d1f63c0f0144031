// What the lesson window tests share: MIDI message shorthands, a stepping clock and a fixture
// that starts the App far enough for a lesson to sound.
#pragma once

#include "support/apptestbase.h"
#include "support/notetutorjudging.h"

#include "lessons/frmnamenote.h"
#include "lessons/frmnotetutor.h"
#include "lessons/lessonwindows.h"
#include "lessons/pianokeyboard.h"

#include <QColor>
#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <set>
#include <vector>

namespace testing_support {

using Messages = std::vector<std::uint32_t>;

std::uint32_t on(int note);
std::uint32_t off(int note);

inline const QColor red(255, 0, 0);

// The verdicts of a right answer and of a press after it, as a label shows them.
inline const QString correct = QString::fromUtf8(correctText);
inline const QString answered = QString::fromUtf8(answeredText);

// Runs `work` at the next processing of window events, i.e. inside the next wait.
template <typename F> void later(QObject& context, F work) {
    QMetaObject::invokeMethod(&context, work, Qt::QueuedConnection);
}

// Virtual time that, like the real clock, processes events several times in one wait: a
// deferred delete posted in the first round would run in a later one.
class SteppingClock final : public platform::Clock {
  public:
    double now = 1000.0;
    double seconds() override { return now; }
    void processEventsFor(double maxSeconds) override;
    void sleepMilliseconds(int ms) override { now += ms / 1000.0; }
};

// The draw of the random generator that asks key `key` of 24..52: a treble note in the Note
// Tutor, "Middle C and Higher" in Name That Note.
constexpr double higherDraw(int key) {
    return (key - 24 + 0.5) / 29;
}

// The catalogue's lessons that can be the current window, in its order.
std::vector<const shell::LessonRow*> currentLessons();

class LessonTest : public AppTest {
  protected:
    void useSteppingClock();
    // Builds the App with its note names, and the staff data when asked.
    void makeLessonApp(bool staffData);
    // Opens the MIDI output with music on.
    void openOutput();

    // A fresh App with sound and the Note Tutor loaded; nothing sent yet.
    lessons::FrmNoteTutor& noteTutor();
    // Name That Note loaded with its first note (key `firstKey`) played, and activated; nothing
    // sent or shown yet.
    lessons::FrmNameNote& nameNote(int firstKey = 33);
    // The same windows in the App as it is.
    lessons::FrmNoteTutor& loadNoteTutor();
    lessons::FrmNameNote& loadNameNote(int firstKey);

    Messages sent() const { return test.midiOut->messages(); }

    // A press and release of key `key`, as the keyboard reports them.
    template <typename Window> static void click(Window& w, int key) {
        w.PanelWhite_MouseDown(key, lessons::leftButton, 0, 0, 0);
        w.PanelWhite_MouseUp(key, lessons::leftButton, 0, 0, 0);
    }

    static std::set<int> redKeys(const lessons::PianoKeyboard& keyboard);
    template <typename Window> static std::set<int> redKeys(const Window& w) {
        return redKeys(*w.Panel3D3);
    }
};

} // namespace testing_support
