#include "shell/centreform.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace shell {

namespace {

// Moves the window's frame to the middle of its screen, at the frame's size as far as it is
// known; returns the frame's new top left.
QPoint centreFrame(QWidget* window) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return window->pos();
    const QRect area = screen->geometry();
    const QSize size = window->frameGeometry().size();
    const QPoint topLeft(area.x() + (area.width() - size.width()) / 2,
                         area.y() + (area.height() - size.height()) / 2);
    window->move(topLeft);
    return topLeft;
}

// Before a window manager has framed a window its title bar and borders are unknown, and a
// window centred at its inner size stands half a title bar low. Once the frame is there the
// window is centred again, frame and all, unless it was moved meanwhile; hidden before that
// (or never framed) it is left as it is.
class FrameWatcher final : public QObject {
  public:
    FrameWatcher(QWidget* window, QPoint placed) : QObject(window), placed_(placed) {
        window->installEventFilter(this);
    }
    void placedAt(QPoint placed) { placed_ = placed; }

    bool eventFilter(QObject* object, QEvent* event) override {
        auto* window = static_cast<QWidget*>(object);
        switch (event->type()) {
        case QEvent::Hide:
            done(window);
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
            if (window->frameGeometry().size() != window->size()) {
                if (window->pos() == placed_)
                    centreFrame(window);
                done(window);
            }
            break;
        default:
            break;
        }
        return false;
    }

  private:
    void done(QWidget* window) {
        window->removeEventFilter(this);
        deleteLater();
    }

    QPoint placed_;
};

} // namespace

void centreForm(QWidget* window) {
    if (!window || (window->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)))
        return;
    // Until it is first shown or sized a window has Qt's default size, not the one it shows at.
    if (!window->isVisible() && !window->testAttribute(Qt::WA_Resized))
        window->adjustSize();
    const QPoint placed = centreFrame(window);
    if (!window->isWindow() || window->windowFlags().testFlag(Qt::FramelessWindowHint) ||
        window->frameGeometry().size() != window->size())
        return; // no frame to come, or framed already: centred as it stands
    for (QObject* child : window->children()) {
        if (auto* watcher = dynamic_cast<FrameWatcher*>(child)) {
            watcher->placedAt(placed);
            return;
        }
    }
    new FrameWatcher(window, placed);
}

} // namespace shell
