// The shared lesson fixture: the clock swap and the start-up steps of the lesson tests.
#include "support/lessontestbase.h"

#include "music/notetable.h"
#include "music/stafftable.h"
#include "sound/midipacking.h"

#include <algorithm>

namespace testing_support {

std::uint32_t on(int note) {
    return sound::noteOnMessage(note);
}

std::uint32_t off(int note) {
    return sound::noteOffMessage(note);
}

void SteppingClock::processEventsFor(double maxSeconds) {
    QCoreApplication::processEvents();
    now += std::min(maxSeconds, 0.05);
}

void LessonTest::useSteppingClock() {
    auto clock = std::make_unique<SteppingClock>();
    test.midiOut->clock = clock.get();
    test.clock = nullptr;
    test.platform.clock = std::move(clock);
}

void LessonTest::makeLessonApp(bool staffData) {
    makeApp();
    music::buildNoteNames(app->state.noteTable, app->state.notation);
    if (staffData)
        music::buildStaffData(app->state.noteTable);
}

void LessonTest::openOutput() {
    app->output.openMidiOutput();
    app->state.musicOn = true;
}

} // namespace testing_support
