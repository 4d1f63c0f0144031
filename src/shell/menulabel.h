// A transparent text label that reports pointer movement and clicks, for the main menu.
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

  protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    bool pressed_ = false;
};

} // namespace shell
