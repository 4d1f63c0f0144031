#include "lessons/questionmarkpanel.h"

#include "lessons/keyboardbasicspictures.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <qdrawutil.h>

namespace lessons {

QuestionMarkPanel::QuestionMarkPanel(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
}

void QuestionMarkPanel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    qDrawShadePanel(&painter, rect(), palette(), isDown(), 1, &palette().brush(QPalette::Button));
    const QSizeF size = questionMarkPictureSize;
    const QRectF picture(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2),
                         size);
    paintQuestionMark(painter, isDown() ? picture.translated(1, 1) : picture);
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect().adjusted(2, 2, -2, -2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void QuestionMarkPanel::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    emit mouseMoved(int(event->buttons()), int(event->modifiers()), at.x(), at.y());
    QAbstractButton::mouseMoveEvent(event);
}

void QuestionMarkPanel::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        animateClick();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

} // namespace lessons
