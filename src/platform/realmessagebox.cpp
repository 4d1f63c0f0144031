// Modal message boxes through QMessageBox.
#include "platform/realbackends.h"

#include <QApplication>
#include <QMessageBox>

namespace platform {

namespace {

class QtMessageBoxes final : public MessageBoxes {
  public:
    void show(const std::string& text, const std::string& caption, MessageIcon icon) override {
        QMessageBox box(QApplication::activeWindow());
        box.setIcon(icon == MessageIcon::Exclamation   ? QMessageBox::Warning
                    : icon == MessageIcon::Information ? QMessageBox::Information
                                                       : QMessageBox::NoIcon);
        box.setWindowTitle(QString::fromStdString(caption));
        box.setText(QString::fromStdString(text));
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
    }
};

} // namespace

std::unique_ptr<MessageBoxes> makeQtMessageBoxes() {
    return std::make_unique<QtMessageBoxes>();
}

} // namespace platform
