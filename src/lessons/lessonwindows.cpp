#include "lessons/lessonwindows.h"

#include "lessons/frmchord.h"
#include "lessons/frmgraphics.h"
#include "lessons/frmguess.h"
#include "lessons/frmkeyboard.h"
#include "lessons/frmnamenote.h"
#include "lessons/frmnotetutor.h"
#include "lessons/progress/frmprogress.h"

#include "shell/app.h"
#include "shell/largefonts.h"

#include <QtGlobal>

namespace lessons {

namespace {

template <typename Window> QWidget* make(shell::App& app) {
    return new Window(app);
}

QWidget* makeGraphics(shell::App&) {
    return new FrmGraphics();
}

// The main menu's labels are made in this order, which is their Tab order.
constexpr shell::LessonRow catalogue[] = {
    {shell::chordCode, QT_TRANSLATE_NOOP("Lessons", "Chord Encyclopedia"), true, 0,
     QT_TRANSLATE_NOOP("Lessons", "Chord Encylopedia"), "Label7", 0, make<FrmChord>},
    {shell::keyboardCode, QT_TRANSLATE_NOOP("Lessons", "Keyboard Basics"), true, 0,
     QT_TRANSLATE_NOOP("Lessons", "Keyboard Basics"), "Label3", 0, make<FrmKeyboard>},
    {shell::noteTutorCode, QT_TRANSLATE_NOOP("Lessons", "Note Tutor"), true, shell::noteTutorLayout,
     QT_TRANSLATE_NOOP("Lessons", "Note Tutor"), "Label2", 0, make<FrmNoteTutor>},
    {shell::nameNoteCode, QT_TRANSLATE_NOOP("Lessons", "Name That Note"), true,
     shell::nameNoteLayout, QT_TRANSLATE_NOOP("Lessons", "Name That Note"), "Label5", 1,
     make<FrmNameNote>},
    {shell::graphicsWindowCode, nullptr, false, 0, nullptr, nullptr, 0, makeGraphics},
    {shell::guessTimerCode, nullptr, false, 0, nullptr, nullptr, 0, make<FrmGuess>},
    {shell::progressCode, nullptr, false, 0, nullptr, nullptr, 0, make<FrmProgress>},
};

} // namespace

std::span<const shell::LessonRow> lessonCatalogue() {
    return catalogue;
}

void registerLessonWindows(shell::App& app) {
    app.setLessons(catalogue);
}

} // namespace lessons
