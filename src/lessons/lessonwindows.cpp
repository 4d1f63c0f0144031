#include "lessons/lessonwindows.h"

#include "lessons/frmgraphics.h"
#include "lessons/frmnamenote.h"
#include "lessons/frmnotetutor.h"

#include "shell/app.h"

namespace lessons {

namespace {

// Keys from the MIDI input go to the window loaded under the code when they arrive, if any.
template <typename Window> sound::MidiKeyTarget keyTarget(shell::App& app, int code) {
    auto window = [&app, code] { return qobject_cast<Window*>(app.loadedLessonWindow(code)); };
    return {[window](int key) {
                if (Window* w = window())
                    w->PanelWhite_MouseDown(key, 0, 0, 0, 0);
            },
            [window](int key) {
                if (Window* w = window())
                    w->externalKeyReleased(key);
            }};
}

} // namespace

void registerLessonWindows(shell::App& app) {
    app.input.setKeyTarget(shell::noteTutorCode,
                           keyTarget<FrmNoteTutor>(app, shell::noteTutorCode));
    app.input.setKeyTarget(shell::nameNoteCode, keyTarget<FrmNameNote>(app, shell::nameNoteCode));
    app.setLessonFactory(shell::graphicsWindowCode, [](shell::App&) { return new FrmGraphics(); });
    app.setLessonFactory(shell::noteTutorCode, [](shell::App& a) { return new FrmNoteTutor(a); });
    app.setLessonFactory(shell::nameNoteCode, [](shell::App& a) { return new FrmNameNote(a); });
}

} // namespace lessons
