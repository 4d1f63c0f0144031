// Moving between the main menu and the lesson windows.
#pragma once

#include <functional>

class QWidget;

namespace shell {

class App;

// Hides the window named by currentWindow and closes the MIDI input.
void leaveCurrentWindow(App& app);
// From the main menu: leave the current window and show the lesson (loaded on first use).
// The lesson hides the main menu when it becomes active. A lesson that cannot be built
// leaves everything as it was.
void showLessonFromMain(App& app, int windowCode);

// The main menu's code for the switching routines.
constexpr int mainMenuCode = 0;

// The window with this code, a lesson loaded on first use; nullptr when it cannot be built.
QWidget* windowFor(App& app, int code);

// From a lesson window's View menu: `beforeLeaving`, then the hourglass on `from` while it
// shows the target and hides itself, or hides itself first when `hideFirst`. When the target
// cannot be built nothing happens and the result is false: no move leaves the user without
// a window.
bool switchFromLesson(App& app, QWidget* from, int targetCode, bool hideFirst,
                      const std::function<void()>& beforeLeaving = {});

} // namespace shell
