// A transparent text label that reports pointer movement and clicks, for the main menu. With a
// focus policy it is also a button of the keyboard: it reports the focus moved to it from the
// keyboard, and Return, Enter or Space click it.
#pragma once

#include <QLabel>

namespace shell {

class MenuLabel : public QLabel {
    Q_OBJECT
  public:
    MenuLabel(const QString& text, QWidget* parent);

  signals:
    void mouseMoved();
    void clicked();
    void focusEntered();

  protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

  private:
    bool pressed_ = false;
};

} // namespace shell
