// Orvin: a round, friendly character with a note-flag tuft, waving and holding a small clock,
// or cheering with a badge.
#include "lessons/orvin.h"

#include "shell/painting/designspace.h"
#include "shell/painting/palette.h"

#include <QPainterPath>
#include <QRadialGradient>

namespace lessons {

namespace {

const QColor outline(0x2b, 0x22, 0x4a);
const QColor bodyLight(0xff, 0xd2, 0x7a);
const QColor bodyDark(0xf2, 0x8c, 0x38);
const QColor cheek(0xff, 0x7e, 0x8a, 150);
const QColor clockFace(0xff, 0xfb, 0xf0);
constexpr QColor clockRim = shell::painting::royal;

// Orvin with his clock, in design pixels.
void drawOrvin(QPainter& p) {
    const QPen line(outline, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    // Shadow on the ground.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawEllipse(QRectF(14, 76, 40, 6));

    // Feet.
    p.setPen(line);
    p.setBrush(bodyDark);
    p.drawEllipse(QRectF(18, 70, 13, 8));
    p.drawEllipse(QRectF(37, 70, 13, 8));

    // Tuft: a stem with a note flag curling off it.
    QPainterPath tuft;
    tuft.moveTo(36, 22);
    tuft.cubicTo(35, 14, 37, 8, 38, 4);
    tuft.cubicTo(44, 8, 52, 10, 50, 20);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(outline, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tuft);

    // Waving arm, behind the body.
    QPainterPath wave;
    wave.moveTo(52, 44);
    wave.cubicTo(60, 40, 63, 32, 62, 26);
    p.setPen(QPen(outline, 6.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(wave);
    p.setPen(QPen(bodyDark, 3.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(wave);
    p.setPen(line);
    p.setBrush(bodyLight);
    p.drawEllipse(QPointF(62, 24), 4.2, 4.2);

    // Body.
    QRadialGradient fill(QPointF(28, 34), 36);
    fill.setColorAt(0, bodyLight);
    fill.setColorAt(1, bodyDark);
    p.setPen(line);
    p.setBrush(fill);
    p.drawEllipse(QRectF(12, 20, 44, 54));

    // Eyes with highlights.
    for (double x : {26.0, 41.0}) {
        p.setPen(line);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(x, 38), 6, 7);
        p.setPen(Qt::NoPen);
        p.setBrush(outline);
        p.drawEllipse(QPointF(x + 1, 39.5), 3.2, 3.8);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(x + 2.2, 37.6), 1.2, 1.2);
    }
    // Cheeks and smile.
    p.setBrush(cheek);
    p.drawEllipse(QPointF(19.5, 48), 3.5, 2.4);
    p.drawEllipse(QPointF(48, 48), 3.5, 2.4);
    QPainterPath smile;
    smile.moveTo(28, 49);
    smile.quadTo(33.5, 55, 39, 49);
    p.setPen(QPen(outline, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(smile);

    // The alarm clock held in front: bells, rim, face and hands at "time's up".
    p.setPen(line);
    p.setBrush(clockRim);
    p.drawEllipse(QPointF(9, 52), 3.6, 3.6);
    p.drawEllipse(QPointF(23, 52), 3.6, 3.6);
    p.drawEllipse(QPointF(16, 62), 10, 10);
    p.setBrush(clockFace);
    p.drawEllipse(QPointF(16, 62), 7.2, 7.2);
    p.setPen(QPen(outline, 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, 62), QPointF(16, 57));
    p.drawLine(QPointF(16, 62), QPointF(19.5, 63.5));
    // Holding arm over the clock.
    p.setPen(line);
    p.setBrush(bodyLight);
    p.drawEllipse(QPointF(25, 64), 4, 4);
}

// A badge with a tick held up over the clock.
void drawBadge(QPainter& p) {
    const QPen line(outline, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    QRadialGradient badge(QPointF(13, 56), 14);
    badge.setColorAt(0, QColor(0x5c, 0xd6, 0x7a));
    badge.setColorAt(1, QColor(0x1b, 0x8a, 0x45));
    p.setPen(line);
    p.setBrush(badge);
    p.drawEllipse(QPointF(16, 60), 12, 12);
    QPainterPath tick;
    tick.moveTo(10, 60.5);
    tick.lineTo(14.5, 65);
    tick.lineTo(22.5, 55);
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
    // The hand holding it.
    p.setPen(line);
    p.setBrush(bodyLight);
    p.drawEllipse(QPointF(27, 65), 4, 4);
}

} // namespace

void paintOrvin(QPainter& painter, const QRectF& target) {
    shell::painting::DesignSpace design(painter, target, orvinPictureSize);
    drawOrvin(painter);
}

void paintCheeringOrvin(QPainter& painter, const QRectF& target) {
    shell::painting::DesignSpace design(painter, target, orvinPictureSize);
    drawOrvin(painter);
    drawBadge(painter);
}

} // namespace lessons
