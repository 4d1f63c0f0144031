// Moving between the main menu and the lesson windows.
#pragma once

namespace shell {

class App;

// Hides the window named by currentWindow and closes the MIDI input.
void leaveCurrentWindow(App& app);
// From the main menu: leave the current window and show the lesson (loaded on first use).
// The lesson hides the main menu when it becomes active.
void showLessonFromMain(App& app, int windowCode);

} // namespace shell
