// The Chord Encyclopedia's pictures: the plain chord keyboard, a marked key on it, and the ear
// and eye of the "Hear and See" button.
#pragma once

#include "lessons/chordmodel.h"

#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QSizeF>

namespace lessons {

// The keyboard bitmap, C4 to E7, in its own pixels.
inline constexpr QSize chordKeyboardPictureSize{569, 112};
inline constexpr QSizeF earAndEyePictureSize{65, 36};

// Paints the plain keyboard with its top left corner at the painter's origin, one unit a pixel.
void paintChordKeyboard(QPainter& painter);
// Draws a key outline in black, filled solid red, in the keyboard's pixels.
void paintKeyMark(QPainter& painter, const KeyOutline& outline);
// The button's picture scaled to fill `target`.
void paintEarAndEye(QPainter& painter, const QRectF& target);

} // namespace lessons
