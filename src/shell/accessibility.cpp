#include "shell/accessibility.h"

#include "shell/picturebox.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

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

QAccessibleInterface* factory(const QString&, QObject* object) {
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
