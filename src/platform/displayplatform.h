// Which of Qt's window-system plugins the program starts on.
#pragma once

namespace platform {

// The program places its windows itself (each centred as it shows), which an X11 display
// allows and a native Wayland one does not: where an X11 display is at hand, XWayland on a
// Wayland desktop included, it is used, with native Wayland as the fallback; with none, Qt
// chooses. QT_QPA_PLATFORM, when set, decides instead. Call before the QApplication exists.
void chooseDisplayPlatform();

} // namespace platform
