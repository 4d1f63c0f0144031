#include "support/soundingapp.h"

#include "lessons/lessonwindows.h"

#include "music/notetable.h"
#include "music/stafftable.h"

namespace testing_support {

std::unique_ptr<shell::App> makeSoundingApp(TestPlatform& test) {
    auto app = std::make_unique<shell::App>(test.platform);
    lessons::registerLessonWindows(*app);
    music::buildNoteNames(app->state.noteTable, app->state.notation);
    music::buildStaffData(app->state.noteTable);
    app->output.openMidiOutput();
    app->state.musicOn = true;
    return app;
}

lessons::FrmNoteTutor* noteTutorWindow(shell::App& app) {
    return qobject_cast<lessons::FrmNoteTutor*>(app.lessonWindow(shell::noteTutorCode));
}

} // namespace testing_support
