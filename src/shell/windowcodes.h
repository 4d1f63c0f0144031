// The codes of the windows that can be current; the main menu is "empty".
#pragma once

namespace shell {

// The hidden picture window frmgraphics is loaded through the same factories but never
// becomes current.
enum WindowCode {
    noteTutorCode = 1,
    chordCode = 2,
    keyboardCode = 3,
    nameNoteCode = 5,
    graphicsWindowCode = 99
};

} // namespace shell
