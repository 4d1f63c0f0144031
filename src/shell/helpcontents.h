// The help command of every window.
#pragma once

namespace shell {

class App;

// Logs the help file's path and asks the help engine for its finder, owned by the active window.
void showHelpContents(App& app);

} // namespace shell
