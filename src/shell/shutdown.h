// Leaving the program: silence and close the sound devices, then end the process.
#pragma once

namespace shell {

class App;

void exitProgram(App& app);
// As exitProgram, without the one-second wait: for a request to end from outside.
void exitProgramAtOnce(App& app);
void closeSoundAndEnd(App& app);

} // namespace shell
