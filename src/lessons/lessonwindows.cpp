#include "lessons/lessonwindows.h"

#include "lessons/frmchord.h"
#include "lessons/frmgraphics.h"
#include "lessons/frmguess.h"
#include "lessons/frmkeyboard.h"
#include "lessons/frmnamenote.h"
#include "lessons/frmnotetutor.h"
#include "lessons/progress/frmprogress.h"

#include "shell/app.h"

namespace lessons {

void registerLessonWindows(shell::App& app) {
    app.setLessonFactory(shell::graphicsWindowCode, [](shell::App&) { return new FrmGraphics(); });
    app.setLessonFactory(shell::noteTutorCode, [](shell::App& a) { return new FrmNoteTutor(a); });
    app.setLessonFactory(shell::nameNoteCode, [](shell::App& a) { return new FrmNameNote(a); });
    app.setLessonFactory(shell::chordCode, [](shell::App& a) { return new FrmChord(a); });
    app.setLessonFactory(shell::guessTimerCode, [](shell::App& a) { return new FrmGuess(a); });
    app.setLessonFactory(shell::keyboardCode, [](shell::App& a) { return new FrmKeyboard(a); });
    app.setLessonFactory(shell::progressCode, [](shell::App& a) { return new FrmProgress(a); });
}

} // namespace lessons
