// Centring a window on its screen.
#pragma once

class QWidget;

namespace shell {

// Centres a window that is neither minimised nor maximised, at the size it shows at; a window
// not yet framed by a window manager is centred again, title bar and borders included, once
// its frame is there.
void centreForm(QWidget* window);

} // namespace shell
