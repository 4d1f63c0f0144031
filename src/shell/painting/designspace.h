// Painting in a picture's own design coordinates, scaled to whatever rectangle it is given.
#pragma once

#include <QPainter>
#include <QRectF>
#include <QSizeF>

#include <functional>

namespace shell::painting {

// A painter of one picture: fills `target` (device-independent pixels) with it.
using PaintFunction = std::function<void(QPainter&, const QRectF&)>;

// While it lives, maps the rectangle (0, 0, design) onto `target`, clips to it, switches on
// antialiasing and takes the pen away; the painter's state is restored afterwards.
class DesignSpace {
  public:
    DesignSpace(QPainter& painter, const QRectF& target, QSizeF design);
    ~DesignSpace();
    DesignSpace(const DesignSpace&) = delete;
    DesignSpace& operator=(const DesignSpace&) = delete;

  private:
    QPainter& painter_;
};

} // namespace shell::painting
