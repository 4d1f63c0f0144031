// Small pictures of the lessons' controls.
#include "lessons/lessonpictures.h"

#include "shell/painting/designspace.h"
#include "shell/painting/paintedicon.h"

#include <QLinearGradient>
#include <QPainterPath>

namespace lessons {

// An ear turned to the left with sound waves coming to it.
void paintEar(QPainter& p, const QRectF& target) {
    shell::painting::DesignSpace design(p, target, earPictureSize);
    const QColor outline(0x5a, 0x33, 0x22);
    const QPen line(outline, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    QPainterPath ear;
    ear.moveTo(15, 17);
    ear.cubicTo(15, 8.5, 21, 3, 27, 3);
    ear.cubicTo(33.5, 3, 37.5, 8.5, 37.5, 14.5);
    ear.cubicTo(37.5, 20.5, 34, 23, 32, 26.5);
    ear.cubicTo(30, 30.5, 29.5, 37, 23.5, 37.5);
    ear.cubicTo(19, 38, 16, 35, 16.5, 31.5);
    ear.cubicTo(17, 28.5, 19.5, 27.5, 19.5, 24.5);
    ear.cubicTo(19.5, 22, 15, 21, 15, 17);
    ear.closeSubpath();
    QLinearGradient skin(QPointF(15, 3), QPointF(37, 37));
    skin.setColorAt(0, QColor(0xfb, 0xdc, 0xbc));
    skin.setColorAt(1, QColor(0xe8, 0xa8, 0x7c));
    p.setPen(line);
    p.setBrush(skin);
    p.drawPath(ear);

    // The inner fold and the small flap before the ear canal.
    QPainterPath fold;
    fold.moveTo(20.5, 16.5);
    fold.cubicTo(20.5, 11.5, 24, 8.5, 27.5, 8.5);
    fold.cubicTo(31, 8.5, 33, 11.5, 33, 14.5);
    fold.cubicTo(33, 18, 30.5, 19.5, 28.5, 21.5);
    QPainterPath flap;
    flap.moveTo(24, 24);
    flap.cubicTo(23.5, 20, 27.5, 18.5, 28, 22);
    p.setBrush(Qt::NoBrush);
    p.drawPath(fold);
    p.drawPath(flap);

    // Sound waves.
    p.setPen(QPen(QColor(0x2f, 0x55, 0xd4), 2.2, Qt::SolidLine, Qt::RoundCap));
    for (double radius : {5.0, 9.5}) {
        const QRectF arc(12 - radius, 21 - radius, 2 * radius, 2 * radius);
        p.drawArc(arc, 145 * 16, 70 * 16);
    }
}

QIcon earIcon() {
    return shell::painting::paintedIcon(paintEar, earPictureSize);
}

} // namespace lessons
