// The help engine of this platform: our own help window, one instance reused for every call.
#include "platform/helpwindow.h"
#include "platform/realbackends.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>

namespace platform {

namespace {

class WindowHelpEngine final : public HelpEngine {
  public:
    ~WindowHelpEngine() override {
        // Widgets may only be destroyed while the application object lives.
        if (QApplication::instance())
            delete window_.data();
    }

    bool showHelp(QWidget* owner, const std::string& helpFile, unsigned command,
                  unsigned long) override {
        if (command != helpFinder)
            return false;
        const bool first = !window_;
        if (first)
            window_ = new HelpWindow;
        window_->openFile(QString::fromStdString(helpFile));
        if (first && owner) {
            // Open over the window that asked, as far as the screen allows.
            QRect frame = window_->frameGeometry();
            frame.moveCenter(owner->frameGeometry().center());
            if (const QScreen* screen = owner->screen()) {
                const QRect area = screen->availableGeometry();
                frame.moveLeft(std::clamp(frame.left(), area.left(),
                                          std::max(area.left(), area.right() - frame.width())));
                frame.moveTop(std::clamp(frame.top(), area.top(),
                                         std::max(area.top(), area.bottom() - frame.height())));
            }
            window_->move(frame.topLeft());
        }
        window_->showNormal();
        window_->raise();
        window_->activateWindow();
        return true;
    }

  private:
    QPointer<HelpWindow> window_;
};

} // namespace

std::unique_ptr<HelpEngine> makeWindowHelpEngine() {
    return std::make_unique<WindowHelpEngine>();
}

} // namespace platform
