#include "support/textfit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QToolButton>

namespace testing_support {

namespace {

QString describe(const QWidget* widget, const QString& text, QSize needs, QSize has) {
    return QStringLiteral("%1: \"%2\" (needs %3x%4, has %5x%6)")
        .arg(widget->objectName(), text)
        .arg(needs.width())
        .arg(needs.height())
        .arg(has.width())
        .arg(has.height());
}

bool fits(QSize needs, QSize has) {
    return needs.width() <= has.width() && needs.height() <= has.height();
}

// The space a label has for its text: inside its frame, margins and indent.
QSize labelNeeds(const QLabel* label, QSize& has) {
    QRect room = label->contentsRect();
    const int margin = label->margin();
    room.adjust(margin, margin, -margin, -margin);
    // A framed label without an indent of its own is indented by half an "x", as QLabel does.
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0)
        indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
    if (indent > 0)
        room.adjust(indent, 0, 0, 0);
    has = room.size();
    const QFontMetrics metrics(label->font());
    const QString text = label->text();
    if (label->wordWrap())
        return metrics.boundingRect(QRect(0, 0, has.width(), 100000), Qt::TextWordWrap, text)
            .size();
    return metrics.size(Qt::TextShowMnemonic, text);
}

QSize pushButtonNeeds(const QPushButton* button, QSize& has) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.features =
        button->isDefault() ? QStyleOptionButton::DefaultButton : QStyleOptionButton::None;
    has = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).size();
    QSize needs = QFontMetrics(button->font()).size(Qt::TextShowMnemonic, button->text());
    if (!button->icon().isNull())
        needs += QSize(button->iconSize().width() + 4, 0);
    return needs;
}

} // namespace

QStringList textFitsProblems(const QWidget* root) {
    QStringList problems;
    QList<const QWidget*> widgets = {root};
    for (const QWidget* child : root->findChildren<QWidget*>())
        widgets << child;
    for (const QWidget* widget : widgets) {
        QSize has = widget->size();
        QSize needs;
        QString text;
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            text = label->text();
            if (label->textFormat() == Qt::RichText ||
                (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
                continue; // rich text lays itself out
            if (!text.isEmpty())
                needs = labelNeeds(label, has);
        } else if (const auto* push = qobject_cast<const QPushButton*>(widget)) {
            text = push->text();
            if (!text.isEmpty())
                needs = pushButtonNeeds(push, has);
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            // Tool, option and check buttons: their size hint is the text, the icon or
            // indicator and the style's margins.
            text = button->text();
            if (!text.isEmpty())
                needs = button->sizeHint();
        } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
            text = group->title();
            if (!text.isEmpty()) {
                QStyleOptionGroupBox option;
                option.initFrom(group);
                option.text = text;
                option.subControls = QStyle::SC_GroupBoxLabel;
                option.lineWidth = 1;
                const QRect title = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                                   QStyle::SC_GroupBoxLabel, group);
                needs = QSize(title.right() + 1, title.bottom() + 1);
            }
        }
        if (!text.isEmpty() && !fits(needs, has))
            problems << describe(widget, text, needs, has);
    }
    return problems;
}

} // namespace testing_support
