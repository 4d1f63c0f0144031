// The picture of a lesson's practice days: a share (0 to 1) and a second figure per day, the
// number of answers under each day, and a trend line through each series of three days or more.
#pragma once

#include <QDate>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <optional>
#include <vector>

namespace shell::painting {

struct ChartDay {
    QDate day;
    int answers = 0;
    double share = 0;  // 0 to 1, on the left axis
    double figure = 0; // on the right axis
};

struct DayChartData {
    QString shareName;  // "found at the first guess"
    QString figureName; // "guesses per note", "median seconds"
    std::vector<ChartDay> days;
};

// Least squares through the points (i, values[i]): the values at the first and the last
// point. None for fewer than three points, which show no trend.
std::optional<std::pair<double, double>> trendEnds(const std::vector<double>& values);

void paintDayChart(QPainter& painter, const QRectF& area, const DayChartData& data);

} // namespace shell::painting
