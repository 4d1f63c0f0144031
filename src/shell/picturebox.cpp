// PictureBox: paints its picture scaled to the widget, so it stays sharp on any display.
#include "shell/picturebox.h"

#include <QMouseEvent>
#include <QPaintEvent>

#include <utility>

namespace shell {

PictureBox::PictureBox(PaintFunction paint, const QString& accessibleName, QWidget* parent)
    : QWidget(parent), paint_(std::move(paint)) {
    setAccessibleName(accessibleName);
    // Moves arrive without a button held, as the main menu's hover handling needs.
    setMouseTracking(true);
}

void PictureBox::paintEvent(QPaintEvent* /*event*/) {
    if (!paint_)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paint_(painter, QRectF(rect()));
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    emit mouseMoved();
}

} // namespace shell
