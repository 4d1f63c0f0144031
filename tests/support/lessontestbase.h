// What the lesson window tests share: MIDI message shorthands, a stepping clock and a fixture
// that starts the App far enough for a lesson to sound.
#pragma once

#include "support/apptestbase.h"

#include "lessons/pianokeyboard.h"

#include <QColor>
#include <QCoreApplication>

#include <cstdint>
#include <set>
#include <vector>

namespace testing_support {

using Messages = std::vector<std::uint32_t>;

std::uint32_t on(int note);
std::uint32_t off(int note);

inline const QColor red(255, 0, 0);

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

class LessonTest : public AppTest {
  protected:
    void useSteppingClock();
    // Builds the App with its note names, and the staff data when asked.
    void makeLessonApp(bool staffData);
    // Opens the MIDI output with music on.
    void openOutput();

    Messages sent() const { return test.midiOut->messages(); }

    template <typename Window> static std::set<int> redKeys(const Window& w) {
        std::set<int> keys;
        for (int k = 0; k < lessons::PianoKeyboard::keyCount; ++k)
            if (w.Panel3D3->keyColour(k) == red)
                keys.insert(k);
        return keys;
    }
};

} // namespace testing_support
