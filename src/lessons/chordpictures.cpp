// The chord keyboard bitmap, painted as whole pixels so it stays sharp at any pixel ratio, the
// red key marks drawn over it, and the ear-and-eye picture.
#include "lessons/chordpictures.h"

#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace lessons {

namespace {

// Whole-pixel geometry of the bitmap; the key x positions agree with the chord key table.
constexpr int whiteKeyCount = 24; // C4 to E7
constexpr int whiteKeyWidth = 22;
constexpr int firstKeyX = 8;       // left outline of C4
constexpr int blackKeyOffset = 15; // left outline of a black key from the white key below it
constexpr int blackKeyWidth = 16;  // one pixel either side of its 14-pixel outline
constexpr int blackKeyBottom = 65;
constexpr int lineWidth = 2;
constexpr int borderLeft = firstKeyX - 1; // the border's inner column lies under C4's outline
constexpr int borderRight = firstKeyX + whiteKeyCount * whiteKeyWidth;
constexpr int borderTop = 3;
constexpr int borderBottom = 108;

// White keys followed by a black one, by their place in the octave (C D E F G A B).
constexpr bool hasBlackAbove[7] = {true, true, false, true, true, true, false};

} // namespace

void paintChordKeyboard(QPainter& p) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(QPoint(0, 0), chordKeyboardPictureSize), Qt::white);
    const QColor black(Qt::black);
    constexpr int borderHeight = borderBottom - borderTop + 1;
    constexpr int borderWidth = borderRight - borderLeft + 1;
    p.fillRect(QRect(borderLeft, borderTop, borderWidth, lineWidth), black);
    p.fillRect(QRect(borderLeft, borderBottom - lineWidth + 1, borderWidth, lineWidth), black);
    p.fillRect(QRect(borderLeft, borderTop, lineWidth, borderHeight), black);
    p.fillRect(QRect(borderRight - lineWidth + 1, borderTop, lineWidth, borderHeight), black);
    for (int key = 0; key < whiteKeyCount; ++key) {
        const int x = firstKeyX + key * whiteKeyWidth;
        if (key > 0) // the line between two white keys: one pixel of each key's outline
            p.fillRect(QRect(x - 1, borderTop, lineWidth, borderHeight), black);
        if (hasBlackAbove[key % 7] && key + 1 < whiteKeyCount)
            p.fillRect(QRect(x + blackKeyOffset - 1, borderTop, blackKeyWidth,
                             blackKeyBottom - borderTop + 1),
                       black);
    }
    p.restore();
}

void paintKeyMark(QPainter& p, const KeyOutline& outline) {
    if (outline.count < 3 || outline.count > static_cast<int>(outline.keyPoints.size()))
        return;
    // Through the pixel centres: the one-pixel outline covers whole pixels at any ratio.
    QPolygonF polygon;
    for (int i = 0; i < outline.count; ++i)
        polygon << QPointF(outline.keyPoints[i].x + 0.5, outline.keyPoints[i].y + 0.5);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(QColor(255, 0, 0));
    p.drawPolygon(polygon, Qt::WindingFill);
    p.restore();
}

void paintEarAndEye(QPainter& p, const QRectF& target) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(target.topLeft());
    p.scale(target.width() / earAndEyePictureSize.width(),
            target.height() / earAndEyePictureSize.height());
    const QPen outline(QColor(0x4a, 0x2c, 0x1c), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    // The ear, on the left, its opening towards the eye.
    QPainterPath ear;
    ear.moveTo(22, 13);
    ear.cubicTo(22, 6, 17, 2, 12, 2);
    ear.cubicTo(6.5, 2, 3, 6.5, 3, 12);
    ear.cubicTo(3, 17, 6.5, 19.5, 8, 23);
    ear.cubicTo(9.5, 27, 10, 33.5, 15.5, 34);
    ear.cubicTo(19.5, 34.5, 22.5, 31.5, 21.5, 28);
    ear.cubicTo(21, 25.5, 18.5, 24.5, 18.5, 21.5);
    ear.cubicTo(18.5, 18.5, 22, 17.5, 22, 13);
    ear.closeSubpath();
    QLinearGradient skin(QPointF(3, 2), QPointF(22, 34));
    skin.setColorAt(0, QColor(0xfc, 0xe0, 0xc4));
    skin.setColorAt(1, QColor(0xe6, 0xa5, 0x7a));
    p.setPen(outline);
    p.setBrush(skin);
    p.drawPath(ear);
    QPainterPath helix;
    helix.moveTo(8, 13);
    helix.cubicTo(8, 9, 10.5, 7, 13, 7);
    helix.cubicTo(15.5, 7, 17.5, 9.5, 17.5, 12);
    helix.cubicTo(17.5, 15, 14.5, 16.5, 13.5, 19.5);
    p.setBrush(Qt::NoBrush);
    p.drawPath(helix);

    // Sound reaching the ear.
    p.setPen(QPen(QColor(0x2f, 0x55, 0xd4), 1.8, Qt::SolidLine, Qt::RoundCap));
    for (double radius : {3.5, 7.0})
        p.drawArc(QRectF(26 - radius, 18 - radius, 2 * radius, 2 * radius), -40 * 16, 80 * 16);

    // The eye, on the right: lids, iris, pupil and a highlight.
    QPainterPath lids;
    lids.moveTo(36, 18);
    lids.quadTo(49.5, 4, 63, 18);
    lids.quadTo(49.5, 32, 36, 18);
    lids.closeSubpath();
    p.setPen(QPen(QColor(0x2b, 0x22, 0x4a), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(lids);
    p.save();
    p.setClipPath(lids);
    QRadialGradient iris(QPointF(49.5, 18), 7);
    iris.setColorAt(0, QColor(0x5f, 0xa8, 0xe8));
    iris.setColorAt(1, QColor(0x1f, 0x4f, 0x9a));
    p.setPen(Qt::NoPen);
    p.setBrush(iris);
    p.drawEllipse(QPointF(49.5, 18), 7, 7);
    p.setBrush(QColor(0x10, 0x10, 0x18));
    p.drawEllipse(QPointF(49.5, 18), 3.2, 3.2);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(47.5, 16), 1.3, 1.3);
    p.restore();
    p.setPen(QPen(QColor(0x2b, 0x22, 0x4a), 1.2, Qt::SolidLine, Qt::RoundCap));
    for (double t : {0.25, 0.5, 0.75}) { // lashes, pointing away from the eye's centre
        const QPointF onLid = (1 - t) * (1 - t) * QPointF(36, 18) +
                              2 * t * (1 - t) * QPointF(49.5, 4) + t * t * QPointF(63, 18);
        const QPointF away = onLid - QPointF(49.5, 18);
        p.drawLine(onLid, onLid + away * (3.0 / std::hypot(away.x(), away.y())));
    }
    p.restore();
}

} // namespace lessons
