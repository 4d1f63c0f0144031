// A question-mark panel: a raised 3-D panel with the small question-mark picture that acts as
// a button from the mouse and from the keyboard (Space or Return) and reports mouse moves.
#pragma once

#include <QAbstractButton>

namespace lessons {

class QuestionMarkPanel : public QAbstractButton {
    Q_OBJECT
  public:
    explicit QuestionMarkPanel(QWidget* parent = nullptr);

  signals:
    void mouseMoved(int button, int shift, int x, int y);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace lessons
