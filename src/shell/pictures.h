// The program's own pictures, painted as vectors so they stay crisp at any scale.
#pragma once

#include <QIcon>
#include <QPainter>
#include <QRectF>
#include <QSizeF>

namespace shell {

// Design sizes in device-independent pixels; each painter scales its design to the target.
inline constexpr QSizeF splashPictureSize{500, 375};
inline constexpr QSizeF titlePictureSize{512, 385};
inline constexpr QSizeF aboutPictureSize{64, 64};

// Each paints the picture scaled to fill `target` (device-independent pixels).
void paintSplashPicture(QPainter& painter, const QRectF& target);
void paintTitlePicture(QPainter& painter, const QRectF& target);
// The square product emblem.
void paintAboutPicture(QPainter& painter, const QRectF& target);

// The emblem rendered at 16 to 256 pixels.
QIcon applicationIcon();

} // namespace shell
