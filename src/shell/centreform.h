// Centring a window on its screen.
#pragma once

class QWidget;

namespace shell {

// Centres a window that is neither minimised nor maximised.
void centreForm(QWidget* window);

} // namespace shell
