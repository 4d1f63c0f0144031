// Orvin, the lessons' little mascot, painted as vectors.
#pragma once

#include <QPainter>
#include <QRectF>
#include <QSizeF>

namespace lessons {

// Design size in device-independent pixels.
inline constexpr QSizeF orvinPictureSize{72, 84};

// Paints Orvin holding an alarm clock, scaled to fill `target`.
void paintOrvin(QPainter& painter, const QRectF& target);
// Orvin holding up a badge with a tick over his clock.
void paintCheeringOrvin(QPainter& painter, const QRectF& target);

} // namespace lessons
