// Moving between the main menu and the lesson windows.
#pragma once

class QWidget;

namespace shell {

class App;

// Hides the window named by currentWindow and closes the MIDI input.
void leaveCurrentWindow(App& app);
// From the main menu: leave the current window and show the lesson (loaded on first use).
// The lesson hides the main menu when it becomes active.
void showLessonFromMain(App& app, int windowCode);

// The main menu's code for the switching routines.
constexpr int mainMenuCode = 0;

// From a lesson window's View menu: the hourglass on `from` while it shows the target and
// hides itself, or hides itself first when `hideFirst`.
void switchFromLesson(App& app, QWidget* from, int targetCode, bool hideFirst);

} // namespace shell
