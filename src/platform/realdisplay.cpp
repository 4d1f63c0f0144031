// Logical pixels per inch of the primary screen. Under Qt's high-DPI scaling a 120-dpi desktop
// scales every window, its text and pictures together and reports 96 here, so the program keeps
// its small-font layout; with the scaling off (QT_ENABLE_HIGHDPI_SCALING=0) it reports 120 and
// the windows take their large-font positions.
#include "platform/realbackends.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {

namespace {

class ScreenDisplay final : public Display {
  public:
    int logicalDpiX() override { return dpi(true); }
    int logicalDpiY() override { return dpi(false); }

  private:
    static int dpi(bool horizontal) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen)
            return 96;
        return qRound(horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY());
    }
};

} // namespace

std::unique_ptr<Display> makeScreenDisplay() {
    return std::make_unique<ScreenDisplay>();
}

} // namespace platform
