#include "lessons/twippicture.h"

#include "base/layout.h"

#include <QPainter>

#include <utility>

namespace lessons {

using base::twipsToPixels;
using base::twipsToPixelsF;

TwipPicture::TwipPicture(const QString& name, const QString& accessibleName, int widthTwips,
                         int heightTwips, QPoint origin, shell::painting::PaintFunction paint,
                         QWidget* parent)
    : QWidget(parent), paint_(std::move(paint)), widthTwips_(widthTwips), heightTwips_(heightTwips),
      origin_(origin) {
    setObjectName(name);
    setAccessibleName(accessibleName);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TwipPicture::moveTo(int leftTwips, int topTwips) {
    leftTwips_ = leftTwips;
    topTwips_ = topTwips;
    setGeometry(twipsToPixels(leftTwips + origin_.x()), twipsToPixels(topTwips + origin_.y()),
                twipsToPixels(widthTwips_), twipsToPixels(heightTwips_));
    update();
}

void TwipPicture::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double left = twipsToPixelsF(leftTwips_ + origin_.x()) + pixelCentre - x();
    const double top = twipsToPixelsF(topTwips_ + origin_.y()) + pixelCentre - y();
    paint_(painter, QRectF(left, top, twipsToPixelsF(widthTwips_), twipsToPixelsF(heightTwips_)));
}

} // namespace lessons
