// Modal message boxes through QMessageBox.
#include "platform/realbackends.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>

namespace platform {

namespace {

// The window a box belongs to: the active one, else a window of the program in view (the
// splash during start-up, or a window the window system never activated).
QWidget* ownerWindow() {
    if (QWidget* active = QApplication::activeWindow())
        return active;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && !qobject_cast<QMessageBox*>(top) &&
            !(top->windowType() == Qt::Popup || top->windowType() == Qt::ToolTip))
            return top;
    }
    return nullptr;
}

// Centred on its owner, or on the screen without one. Qt's own placement leaves the position
// to the window manager, and some put such a box in the top-left corner; where windows cannot
// be placed (native Wayland) the owner makes it a dialog of that window for the compositor.
class CentredMessageBox final : public QMessageBox {
  public:
    using QMessageBox::QMessageBox;

  protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event); // sizes the box
        const QWidget* owner = parentWidget();
        const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
        const QRect area = owner && owner->isVisible() ? owner->frameGeometry()
                           : screen                    ? screen->availableGeometry()
                                                       : QRect();
        if (area.isEmpty())
            return;
        const QSize size = frameGeometry().size();
        move(area.x() + (area.width() - size.width()) / 2,
             area.y() + (area.height() - size.height()) / 2);
    }
};

class QtMessageBoxes final : public base::MessageBoxes {
  public:
    void show(const std::string& text, const std::string& caption,
              base::MessageIcon icon) override {
        CentredMessageBox box(ownerWindow());
        box.setIcon(icon == base::MessageIcon::Exclamation   ? QMessageBox::Warning
                    : icon == base::MessageIcon::Information ? QMessageBox::Information
                                                             : QMessageBox::NoIcon);
        box.setWindowTitle(QString::fromStdString(caption));
        box.setText(QString::fromStdString(text));
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
    }
};

} // namespace

std::unique_ptr<base::MessageBoxes> makeQtMessageBoxes() {
    return std::make_unique<QtMessageBoxes>();
}

} // namespace platform
