// The chord keyboard bitmap, painted as whole pixels so it stays sharp at any pixel ratio, the
// red key marks drawn over it, and the ear-and-eye picture.
#include "lessons/chordpictures.h"

#include "lessons/lessonpictures.h"

#include "shell/painting/designspace.h"
#include "shell/painting/palette.h"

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
    namespace painting = shell::painting;
    const QSizeF design = earAndEyePictureSize;
    // The ear of "Hear Note" on the left, listening; the eye on the right, looking.
    const qreal scale = target.height() / design.height();
    paintEar(p, QRectF(target.topLeft(), QSizeF(design.height(), design.height()) * scale));

    painting::DesignSpace space(p, target, design);
    QPainterPath lids;
    lids.moveTo(37, 18);
    lids.quadTo(50, 4, 63, 18);
    lids.quadTo(50, 32, 37, 18);
    lids.closeSubpath();
    const QPen ink(painting::navy, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(ink);
    p.setBrush(Qt::white);
    p.drawPath(lids);
    p.save();
    p.setClipPath(lids, Qt::IntersectClip);
    QRadialGradient iris(QPointF(50, 18), 7);
    iris.setColorAt(0, painting::sky);
    iris.setColorAt(1, painting::royal);
    p.setPen(Qt::NoPen);
    p.setBrush(iris);
    p.drawEllipse(QPointF(50, 18), 7, 7);
    p.setBrush(painting::staffInk);
    p.drawEllipse(QPointF(50, 18), 3.2, 3.2);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(48, 16), 1.3, 1.3);
    p.restore();
    p.setPen(QPen(painting::navy, 1.2, Qt::SolidLine, Qt::RoundCap));
    for (double t : {0.25, 0.5, 0.75}) { // lashes, pointing away from the eye's centre
        const QPointF onLid = (1 - t) * (1 - t) * QPointF(37, 18) +
                              2 * t * (1 - t) * QPointF(50, 4) + t * t * QPointF(63, 18);
        const QPointF away = onLid - QPointF(50, 18);
        p.drawLine(onLid, onLid + away * (3.0 / std::hypot(away.x(), away.y())));
    }
}

} // namespace lessons
