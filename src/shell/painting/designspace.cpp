#include "shell/painting/designspace.h"

namespace shell::painting {

DesignSpace::DesignSpace(QPainter& painter, const QRectF& target, QSizeF design)
    : painter_(painter) {
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setRenderHint(QPainter::TextAntialiasing);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform);
    painter_.translate(target.topLeft());
    if (design.width() > 0 && design.height() > 0)
        painter_.scale(target.width() / design.width(), target.height() / design.height());
    painter_.setClipRect(QRectF(QPointF(0, 0), design), Qt::IntersectClip);
    painter_.setPen(Qt::NoPen);
}

DesignSpace::~DesignSpace() {
    painter_.restore();
}

} // namespace shell::painting
