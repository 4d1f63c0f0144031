#include "lessons/tabsurface.h"

#include <QTabWidget>

namespace lessons {

TabSurfacePage::TabSurfacePage(QTabWidget* tabs, const QString& surfaceName)
    : QWidget(tabs), tabs_(tabs), surface_(new QWidget(this)) {
    surface_->setObjectName(surfaceName);
    tabs_->addTab(this, QString());
    placeSurface();
}

void TabSurfacePage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeSurface();
}

void TabSurfacePage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    placeSurface();
}

void TabSurfacePage::placeSurface() {
    // Pages lie below the tab row: the surface reaches back to the tab control's corner.
    const QPoint corner = tabs_->isAncestorOf(this) ? mapTo(tabs_, QPoint(0, 0)) : QPoint();
    surface_->setGeometry(QRect(-corner, tabs_->size()));
}

} // namespace lessons
