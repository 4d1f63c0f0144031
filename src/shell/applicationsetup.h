// The settings of the application object that every run of the program makes.
#pragma once

namespace shell {

// Organisation and application names, which the settings and data folders follow.
void nameApplication();
// The names and the desktop entry of a windowed run.
void setUpApplication();

} // namespace shell
