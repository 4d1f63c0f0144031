#include "lessons/anybuttonfilter.h"

#include "lessons/pianokeyboard.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QMouseEvent>

namespace lessons {

AnyButtonFilter::AnyButtonFilter(QAbstractButton* button, Handler down, Handler up, Options options)
    : QObject(button), button_(button), down_(std::move(down)), up_(std::move(up)),
      options_(options) {
    button->installEventFilter(this);
}

bool AnyButtonFilter::eventFilter(QObject* watched, QEvent* event) {
    if (watched != button_)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const int code = buttonCode(mouse->button());
        if (code == 0 || !button_->isEnabled())
            break;
        down_(options_.pressReportsHeldButtons ? buttonMask(mouse->buttons() | mouse->button())
                                               : code,
              shiftState(mouse->modifiers()));
        if (mouse->button() != Qt::LeftButton) {
            button_->setDown(true); // the push button itself only follows the left button
            return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const int code = buttonCode(mouse->button());
        if (code == 0 || !button_->isEnabled())
            break;
        up_(code, shiftState(mouse->modifiers()));
        if (mouse->button() != Qt::LeftButton) {
            button_->setDown(false);
            return true;
        }
        break;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        // Space presses a focused button from the keyboard.
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Space || key->isAutoRepeat())
            break;
        if (event->type() == QEvent::KeyPress)
            down_(options_.spaceButton, 0);
        else
            up_(options_.spaceButton, 0);
        break;
    }
    default:
        break;
    }
    return false;
}

} // namespace lessons
