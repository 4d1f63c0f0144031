#include "shell/windowcaption.h"

#include "shell/appstate.h"
#include "shell/product.h"

namespace shell {

QString windowCaption(int windowCode) {
    const char* lesson = nullptr;
    switch (windowCode) {
    case noteTutorCode:
        lesson = " : Note Tutor";
        break;
    case chordCode:
        lesson = " : Chord Encyclopedia";
        break;
    case keyboardCode:
        lesson = " : Keyboard Basics";
        break;
    case nameNoteCode:
        lesson = " : Name That Note";
        break;
    default:
        break;
    }
    return QString::fromUtf8(productTitle) + (lesson ? QString::fromUtf8(lesson) : QString());
}

} // namespace shell
