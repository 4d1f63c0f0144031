// Windows that stand outside the program's own: message boxes and the help window. Moving to
// one of them and back is no move between the program's windows.
#pragma once

class QWidget;

namespace platform {

bool isOutsideWindow(const QWidget* window);

} // namespace platform
