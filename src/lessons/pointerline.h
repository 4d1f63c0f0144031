// A red line, 2 pixels wide, from one point of its parent to another (in twips), drawn over
// the parent's other children but stopping at its labels, and letting the mouse through.
#pragma once

#include <QPoint>
#include <QWidget>

namespace lessons {

class PointerLine : public QWidget {
  public:
    PointerLine(const QString& name, QWidget* parent);

    void setEnds(QPoint firstTwips, QPoint secondTwips);
    QPoint firstEnd() const { return first_; }
    QPoint secondEnd() const { return second_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPoint first_;
    QPoint second_;
};

inline constexpr int pointerLinePixels = 2;

} // namespace lessons
