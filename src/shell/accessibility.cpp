#include "shell/accessibility.h"

#include "shell/menulabel.h"
#include "shell/picturebox.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QMainWindow>

namespace shell {

namespace {

// The label whose buddy `label` is, among its siblings.
QLabel* captionOf(const QLabel* label) {
    const QWidget* parent = label->parentWidget();
    if (!parent)
        return nullptr;
    for (QLabel* sibling : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (sibling != label && sibling->buddy() == label)
            return sibling;
    return nullptr;
}

class CaptionedLabelAccessible : public QAccessibleWidget {
  public:
    explicit CaptionedLabelAccessible(QLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        const auto* label = static_cast<const QLabel*>(widget());
        if (t != QAccessible::Name || !label->accessibleName().isEmpty())
            return QAccessibleWidget::text(t);
        const QLabel* caption = captionOf(label);
        QString name = caption ? caption->text().remove(QLatin1Char('&')) : QString();
        if (!label->text().isEmpty())
            name += (name.isEmpty() ? QString() : QStringLiteral(": ")) + label->text();
        return name;
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }
};

// The object announcements are spoken from: a notification whose name is the text. It is
// hidden with its window, so that showing the window again repeats nothing.
class Announcer : public QWidget {
  public:
    explicit Announcer(QWidget* window) : QWidget(window) {
        setObjectName(QStringLiteral("announcer"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 1, 1);
        hide();
        window->installEventFilter(this);
    }

    void say(const QString& said) {
        text = said;
        if (isHidden()) {
            show(); // tells the reader, now or when the window shows
            return;
        }
        // A reader speaks a notification when it is shown; showing it again speaks the new text.
        QAccessibleEvent hidden(this, QAccessible::ObjectHide);
        QAccessible::updateAccessibility(&hidden);
        QAccessibleEvent shown(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }

    QString text;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent() && event->type() == QEvent::Hide) {
            hide();
            text.clear();
        }
        return false;
    }
};

class AnnouncerAccessible : public QAccessibleWidget {
  public:
    explicit AnnouncerAccessible(Announcer* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name)
            return QString();
        return static_cast<const Announcer*>(widget())->text;
    }
};

// The lesson names of the main menu: the face is a button, its shadow is not there for a
// reader (it would say every name twice).
class MenuLabelAccessible : public QAccessibleWidget {
  public:
    explicit MenuLabelAccessible(MenuLabel* label)
        : QAccessibleWidget(label, isFace(label) ? QAccessible::Button : QAccessible::StaticText) {
        if (isFace(label))
            addControllingSignal(QStringLiteral("clicked()"));
    }

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        const auto* label = static_cast<const QLabel*>(widget());
        return label->accessibleName().isEmpty() ? label->text() : label->accessibleName();
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (!isFace(widget()))
            s.invisible = true;
        return s;
    }

    QStringList actionNames() const override {
        return isFace(widget()) ? QStringList{pressAction()} : QStringList();
    }

    void doAction(const QString& name) override {
        if (name == pressAction() && isFace(widget()))
            emit static_cast<MenuLabel*>(widget())->clicked();
    }

  private:
    static bool isFace(const QWidget* label) { return label->focusPolicy() != Qt::NoFocus; }
};

Announcer* announcerOf(const QWidget* window) {
    return window ? window->window()->findChild<Announcer*>(QStringLiteral("announcer"),
                                                            Qt::FindDirectChildrenOnly)
                  : nullptr;
}

// A plain widget that is a window of its own (the help window, the guess timer) is a window
// or a dialog to a reader, not a filler.
bool isPlainWindow(const QWidget* widget) {
    const Qt::WindowType type = widget->windowType();
    return (type == Qt::Window || type == Qt::Dialog) &&
           !qobject_cast<const QMainWindow*>(widget) && !qobject_cast<const QDialog*>(widget);
}

QAccessibleInterface* factory(const QString&, QObject* object) {
    if (auto* widget = qobject_cast<QWidget*>(object); widget && isPlainWindow(widget))
        return new QAccessibleWidget(
            widget, widget->windowType() == Qt::Dialog ? QAccessible::Dialog : QAccessible::Window);
    if (auto* announcer = dynamic_cast<Announcer*>(object))
        return new AnnouncerAccessible(announcer);
    if (auto* menuLabel = qobject_cast<MenuLabel*>(object))
        return new MenuLabelAccessible(menuLabel);
    if (auto* picture = qobject_cast<PictureBox*>(object))
        return new QAccessibleWidget(picture, QAccessible::Graphic);
    if (auto* label = qobject_cast<QLabel*>(object); label && captionOf(label))
        return new CaptionedLabelAccessible(label);
    return nullptr;
}

} // namespace

void installAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace shell

namespace shell {

void announce(QWidget* window, const QString& text) {
    if (!window || text.isEmpty())
        return;
    QWidget* top = window->window();
    Announcer* announcer = announcerOf(top);
    if (!announcer)
        announcer = new Announcer(top);
    announcer->say(text);
}

void speakCurrentValue(QComboBox* box) {
    // A reader speaks a changed description of the focused control: the value is given afresh
    // when the focus comes, and whenever it changes.
    class FocusValue : public QObject {
      public:
        explicit FocusValue(QComboBox* box) : QObject(box) { box->installEventFilter(this); }
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::FocusIn) {
                auto* box = static_cast<QComboBox*>(watched);
                box->setAccessibleDescription(QString());
                box->setAccessibleDescription(box->currentText());
            }
            return false;
        }
    };
    new FocusValue(box);
    // Changes made with the box's signals blocked are caught up when the focus comes.
    QObject::connect(box, &QComboBox::currentTextChanged, box,
                     [box](const QString& text) { box->setAccessibleDescription(text); });
}

} // namespace shell
