// The pictures of the Keyboard Basics window, painted as vectors at any size.
#pragma once

#include <QPainter>
#include <QRectF>
#include <QSizeF>

namespace lessons {

// Design sizes in device-independent pixels.
inline constexpr QSizeF threeOctavesPictureSize{540, 207};
inline constexpr QSizeF questionMarkPictureSize{18, 28};

// Three octaves of keys from C to B: the white keys lettered at their lower ends, the black keys
// named above them (C#, E flat, F#, A flat, B flat, the flats with the flat sign), in dark red.
// Every key is edged inside the picture.
void paintThreeOctaves(QPainter& painter, const QRectF& target);
// The key of that picture under `point` (design pixels): semitones above its first C, 0 to 35;
// -1 off the keys.
int threeOctavesKeyAt(QPointF point);
// A small yellow question mark.
void paintQuestionMark(QPainter& painter, const QRectF& target);

} // namespace lessons
