#include "shell/windowcaption.h"

#include "shell/appstate.h"
#include "shell/product.h"

#include <QCoreApplication>

namespace shell {

QString windowCaption(int windowCode) {
    const char* lesson = nullptr; // "%1" is the product's title
    switch (windowCode) {
    case noteTutorCode:
        lesson = QT_TRANSLATE_NOOP("WindowCaption", "%1 : Note Tutor");
        break;
    case chordCode:
        lesson = QT_TRANSLATE_NOOP("WindowCaption", "%1 : Chord Encyclopedia");
        break;
    case keyboardCode:
        lesson = QT_TRANSLATE_NOOP("WindowCaption", "%1 : Keyboard Basics");
        break;
    case nameNoteCode:
        lesson = QT_TRANSLATE_NOOP("WindowCaption", "%1 : Name That Note");
        break;
    default:
        break;
    }
    const QString title = QString::fromUtf8(productTitle);
    return lesson ? QCoreApplication::translate("WindowCaption", lesson).arg(title) : title;
}

} // namespace shell
