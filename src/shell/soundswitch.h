// The "Music On" sound switch of each window's File menu.
#pragma once

class QAction;

namespace shell {

class App;

// Inverts the window's own check mark; sound is on only when checked and the output opened.
void toggleMusic(App& app, QAction* musicItem);

} // namespace shell
