#include "lessons/chordkeyspicture.h"

#include "lessons/chordpictures.h"

#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace lessons {

ChordKeysPicture::ChordKeysPicture(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setAccessibleName(tr("Keyboard from C4 to E7"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ChordKeysPicture::showMarks(const std::vector<KeyOutline>& marks) {
    marks_ = marks;
    redraw(devicePixelRatioF());
    update();
}

void ChordKeysPicture::redraw(qreal ratio) {
    if (plain_.isNull() || plain_.devicePixelRatio() != ratio) {
        const QSize pixels(static_cast<int>(std::ceil(chordKeyboardPictureSize.width() * ratio)),
                           static_cast<int>(std::ceil(chordKeyboardPictureSize.height() * ratio)));
        plain_ = QImage(pixels, QImage::Format_RGB32);
        plain_.setDevicePixelRatio(ratio);
        QPainter painter(&plain_);
        paintChordKeyboard(painter);
    }
    picture_ = plain_;
    if (marks_.empty())
        return;
    QPainter painter(&picture_);
    for (const KeyOutline& mark : marks_)
        paintKeyMark(painter, mark);
}

void ChordKeysPicture::paintEvent(QPaintEvent* event) {
    // Moved to a screen of another pixel ratio: the same picture, drawn again sharp.
    if (picture_.isNull() || picture_.devicePixelRatio() != devicePixelRatioF())
        redraw(devicePixelRatioF());
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().color(QPalette::Window));
    painter.save();
    painter.setClipRect(contentsRect());
    painter.drawImage(pictureOrigin(), picture_);
    painter.restore();
    drawFrame(&painter);
}

} // namespace lessons
