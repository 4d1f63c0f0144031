#include "lessons/progress/progresschart.h"

#include "lessons/progress/progressfigures.h"

#include <QPainter>

namespace lessons {

ProgressChart::ProgressChart(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus); // a screen reader's user reaches it with Tab
    setMinimumSize(480, 200);
}

void ProgressChart::setData(shell::painting::DayChartData data) {
    data_ = std::move(data);
    setAccessibleDescription(chartText(data_));
    setToolTip(accessibleDescription());
    update();
}

void ProgressChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    shell::painting::paintDayChart(painter, rect(), data_);
}

} // namespace lessons
