// Logical pixels per inch of the primary screen.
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
