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

std::vector<const shell::LessonRow*> currentLessons() {
    std::vector<const shell::LessonRow*> rows;
    for (const shell::LessonRow& row : lessons::lessonCatalogue())
        if (row.canBeCurrent)
            rows.push_back(&row);
    return rows;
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

lessons::FrmNoteTutor& LessonTest::noteTutor() {
    makeLessonApp(true);
    openOutput();
    return loadNoteTutor();
}

lessons::FrmNameNote& LessonTest::nameNote(int firstKey) {
    makeLessonApp(false);
    openOutput();
    return loadNameNote(firstKey);
}

lessons::FrmNoteTutor& LessonTest::loadNoteTutor() {
    auto* window = qobject_cast<lessons::FrmNoteTutor*>(app->lessonWindow(shell::noteTutorCode));
    EXPECT_NE(window, nullptr);
    test.midiOut->clear();
    return *window;
}

lessons::FrmNameNote& LessonTest::loadNameNote(int firstKey) {
    test.random->values = {higherDraw(firstKey)};
    auto* window = qobject_cast<lessons::FrmNameNote*>(app->lessonWindow(shell::nameNoteCode));
    EXPECT_NE(window, nullptr);
    QCoreApplication::processEvents(); // the first note
    EXPECT_EQ(window->quiz().targetNote(), firstKey);
    window->Form_Activate();
    test.midiOut->clear();
    test.messageBoxes->boxes.clear();
    return *window;
}

std::set<int> LessonTest::redKeys(const lessons::PianoKeyboard& keyboard) {
    std::set<int> keys;
    for (int k = 0; k < lessons::PianoKeyboard::keyCount; ++k)
        if (keyboard.keyColour(k) == red)
            keys.insert(k);
    return keys;
}

} // namespace testing_support
