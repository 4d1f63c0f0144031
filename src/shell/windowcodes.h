// The codes of the windows that can be current; the main menu is "empty".
#pragma once

namespace shell {

// The hidden picture window frmgraphics, the guess-timer and the progress windows are loaded
// through the same factories but never become current.
enum WindowCode {
    noteTutorCode = 1,
    chordCode = 2,
    keyboardCode = 3,
    nameNoteCode = 5,
    progressCode = 97,
    guessTimerCode = 98,
    graphicsWindowCode = 99
};

} // namespace shell
