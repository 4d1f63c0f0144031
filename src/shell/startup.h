// Starting the program: log, display, single instance, splash, tables, sound, main window.
#pragma once

namespace shell {

class App;

// Runs the start-up sequence. False when another instance was restored instead and this
// process is to end.
bool startUp(App& app);
void initialiseProgram(App& app);
void startSound(App& app);
void loadHiddenWindows(App& app);

// Sets largeFonts from the display's vertical logical pixels per inch, and logs it.
void measureDisplay(App& app);
// Restores and focuses the window the user works in (another instance asked for it).
void restoreRunningWindow(App& app);

} // namespace shell
