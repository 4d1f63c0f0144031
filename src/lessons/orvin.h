// Orvin, the Note Tutor's little mascot, painted as vectors.
#pragma once

#include <QPainter>
#include <QRectF>
#include <QSizeF>

namespace lessons {

// Design size in device-independent pixels.
inline constexpr QSizeF orvinPictureSize{72, 84};

// Paints Orvin holding an alarm clock, scaled to fill `target`.
void paintOrvin(QPainter& painter, const QRectF& target);

} // namespace lessons
