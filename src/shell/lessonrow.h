// One row of the lesson catalogue: a window loaded on first use and what the shell shows of it.
#pragma once

class QWidget;

namespace shell {

class App;

// Its texts are written QT_TRANSLATE_NOOP("Lessons", ...) and shown translated in that context.
struct LessonRow {
    int code;                   // its WindowCode
    const char* caption;        // the lesson's name after " : " in its caption; nullptr: none
    bool canBeCurrent;          // a lesson the user works in, hidden when another is shown
    int largeFontLayout;        // the layout file it reads in large fonts; 0: none
    const char* menuLabel;      // its name on the main menu; nullptr: not there
    const char* menuControl;    // the main menu's pair of labels that shows the name
    int menuFace;               // the element of that pair drawn over its shadow
    QWidget* (*make)(App& app); // builds the window
};

} // namespace shell
