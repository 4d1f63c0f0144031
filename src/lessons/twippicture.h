// A painted picture placed at exact twips inside a staff: the widget takes the nearest pixels
// and the painting the remainder, so pictures line up with the staff lines at any pixel ratio.
#pragma once

#include "shell/painting/designspace.h"

#include <QPoint>
#include <QWidget>

namespace lessons {

class TwipPicture : public QWidget {
  public:
    // `origin` is where twips (0, 0) lie in the parent, in twips.
    TwipPicture(const QString& name, const QString& accessibleName, int widthTwips, int heightTwips,
                QPoint origin, shell::painting::PaintFunction paint, QWidget* parent);

    void moveTo(int leftTwips, int topTwips);
    int leftTwips() const { return leftTwips_; }
    int topTwips() const { return topTwips_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    shell::painting::PaintFunction paint_;
    int widthTwips_;
    int heightTwips_;
    QPoint origin_;
    int leftTwips_ = 0;
    int topTwips_ = 0;
};

// Lines and pictures are painted at exact twips plus half a pixel, so one-pixel lines cover
// whole pixels.
inline constexpr double pixelCentre = 0.5;

} // namespace lessons
