// What the benchmarks that play the Note Tutor on the real backends share: the App's set-up and
// the Note Tutor shown with its keys playing.
#pragma once

#include "lessons/frmnotetutor.h"
#include "lessons/lessonwindows.h"

#include "shell/app.h"

#include "music/notetable.h"
#include "music/stafftable.h"
#include "sound/frmsetup.h"
#include "sound/soundsettings.h"

inline void prepareApp(shell::App& app) {
    lessons::registerLessonWindows(app);
    music::buildNoteNames(app.state.noteTable, app.state.notation);
    music::buildStaffData(app.state.noteTable);
    sound::loadSoundSettings(app.sound, app.frmSetup());
}

inline lessons::FrmNoteTutor& playKeyboard(shell::App& app) {
    auto& tutor = *qobject_cast<lessons::FrmNoteTutor*>(app.lessonWindow(shell::noteTutorCode));
    tutor.show();
    tutor.KeyMode_Click(0);
    tutor.Form_Activate();
    return tutor;
}
