// Centring a window on its screen.
#pragma once

class QWidget;

namespace shell {

// Centres a window that is neither minimised nor maximised, at the size it shows at.
void centreForm(QWidget* window);

} // namespace shell
