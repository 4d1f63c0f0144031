#include "lessons/pointerline.h"

#include "base/layout.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QPainter>
#include <QRegion>

#include <algorithm>

namespace lessons {

namespace {

constexpr QColor lineColour{255, 0, 0};
// Room round the ends for the pen's width and its round caps.
constexpr int marginPixels = pointerLinePixels;

QPointF pixels(QPoint twips) {
    return QPointF(base::twipsToPixelsF(twips.x()), base::twipsToPixelsF(twips.y()));
}

// A screen reader passes over the line as it does over a separator.
QAccessibleInterface* lineAccessibleFactory(const QString&, QObject* object) {
    if (auto* line = dynamic_cast<PointerLine*>(object))
        return new QAccessibleWidget(line, QAccessible::Separator);
    return nullptr;
}

} // namespace

PointerLine::PointerLine(const QString& name, QWidget* parent) : QWidget(parent) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(lineAccessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PointerLine::setEnds(QPoint firstTwips, QPoint secondTwips) {
    first_ = firstTwips;
    second_ = secondTwips;
    const QPointF a = pixels(first_);
    const QPointF b = pixels(second_);
    const QRect box = QRectF(QPointF(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                             QPointF(std::max(a.x(), b.x()), std::max(a.y(), b.y())))
                          .toAlignedRect()
                          .adjusted(-marginPixels, -marginPixels, marginPixels, marginPixels);
    setGeometry(box);
    raise();
    update();
}

void PointerLine::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The line stops where a label of the same parent begins, so it strikes through no text.
    QRegion visible(rect());
    if (parentWidget())
        for (const QLabel* label :
             parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (label->isVisibleTo(parentWidget()))
                visible -= label->geometry().translated(-pos());
    painter.setClipRegion(visible);
    painter.setPen(QPen(lineColour, pointerLinePixels, Qt::SolidLine, Qt::FlatCap));
    const QPointF offset = pos();
    painter.drawLine(pixels(first_) - offset, pixels(second_) - offset);
}

} // namespace lessons
