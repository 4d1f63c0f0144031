// Small pictures of the lessons' controls, painted as vectors.
#pragma once

#include <QIcon>
#include <QPainter>
#include <QRectF>
#include <QSizeF>

namespace lessons {

inline constexpr QSizeF earPictureSize{40, 40};

// An ear turned to the left with sound waves coming to it (Name That Note's "Hear Note").
void paintEar(QPainter& painter, const QRectF& target);
QIcon earIcon();

} // namespace lessons
