#include "shell/painting/daychart.h"

#include "shell/painting/palette.h"

#include <QCoreApplication>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace shell::painting {

namespace {

constexpr int minimumTrendDays = 3;
const QColor shareColour = royal;
const QColor figureColour = coral;
const QColor gridColour{0xd8, 0xd8, 0xd8};

// A round top for the right axis: 1, 2, 5 times a power of ten.
double niceTop(double value) {
    if (!(value > 0))
        return 1;
    const double power = std::pow(10.0, std::floor(std::log10(value)));
    for (double step : {1.0, 2.0, 5.0, 10.0})
        if (value <= step * power)
            return step * power;
    return 10 * power;
}

void drawSeries(QPainter& painter, const std::vector<QPointF>& points, const QColor& colour,
                const std::optional<std::pair<double, double>>& trend, double x0, double x1,
                const std::function<double(double)>& yOf) {
    if (trend) {
        QPen dashed(withAlpha(colour, 160), 1.5, Qt::DashLine);
        painter.setPen(dashed);
        painter.drawLine(QPointF(x0, yOf(trend->first)), QPointF(x1, yOf(trend->second)));
    }
    painter.setPen(QPen(colour, 2));
    if (points.size() > 1)
        painter.drawPolyline(points.data(), static_cast<int>(points.size()));
    painter.setBrush(colour);
    for (const QPointF& p : points)
        painter.drawEllipse(p, 3, 3);
    painter.setBrush(Qt::NoBrush);
}

} // namespace

std::optional<std::pair<double, double>> trendEnds(const std::vector<double>& values) {
    const auto n = static_cast<double>(values.size());
    if (values.size() < static_cast<size_t>(minimumTrendDays))
        return std::nullopt;
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (size_t i = 0; i < values.size(); ++i) {
        const auto x = static_cast<double>(i);
        sx += x;
        sy += values[i];
        sxx += x * x;
        sxy += x * values[i];
    }
    const double slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
    const double intercept = (sy - slope * sx) / n;
    return std::make_pair(intercept, intercept + slope * (n - 1));
}

void paintDayChart(QPainter& painter, const QRectF& area, const DayChartData& data) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, Qt::white);
    const QFontMetricsF metrics(painter.font());
    const double line = metrics.height();
    const QRectF plot =
        area.adjusted(metrics.horizontalAdvance(QStringLiteral("100%")) + 10, line * 1.6,
                      -metrics.horizontalAdvance(QStringLiteral("00.0")) - 10, -line * 2.6);

    // The legend above the plot.
    painter.setPen(shareColour);
    painter.drawText(QRectF(plot.left(), area.top() + 2, plot.width() / 2, line),
                     Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("● ") + data.shareName);
    painter.setPen(figureColour);
    painter.drawText(QRectF(plot.center().x(), area.top() + 2, plot.width() / 2, line),
                     Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("● ") + data.figureName);

    double top = 0;
    for (const ChartDay& day : data.days)
        top = std::max(top, day.figure);
    top = niceTop(top);
    auto yShare = [&](double share) {
        return plot.bottom() - std::clamp(share, 0.0, 1.0) * plot.height();
    };
    auto yFigure = [&](double value) {
        return plot.bottom() - std::clamp(value / top, 0.0, 1.0) * plot.height();
    };

    // The grid and both axes' labels, in quarters.
    for (int i = 0; i <= 4; ++i) {
        const double y = plot.bottom() - plot.height() * i / 4;
        painter.setPen(QPen(gridColour, 1));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(shareColour);
        painter.drawText(QRectF(area.left(), y - line / 2, plot.left() - area.left() - 5, line),
                         Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("%1%").arg(25 * i));
        painter.setPen(figureColour);
        painter.drawText(
            QRectF(plot.right() + 5, y - line / 2, area.right() - plot.right() - 5, line),
            Qt::AlignLeft | Qt::AlignVCenter, QString::number(top * i / 4, 'g', 3));
    }

    const size_t count = data.days.size();
    if (count == 0) {
        painter.setPen(staffInk);
        painter.drawText(plot, Qt::AlignCenter,
                         QCoreApplication::translate("Progress", "No answers yet"));
        painter.restore();
        return;
    }
    auto xOf = [&](size_t i) {
        return count == 1 ? plot.center().x()
                          : plot.left() + plot.width() * static_cast<double>(i) /
                                              static_cast<double>(count - 1);
    };

    // Under each day its date and the number of answers behind its points, as room allows.
    const double labelWidth = metrics.horizontalAdvance(QStringLiteral("00 Mmm")) + 8;
    const size_t every = std::max<size_t>(
        1, static_cast<size_t>(
               std::ceil(labelWidth / std::max(1.0, plot.width() / static_cast<double>(count)))));
    painter.setPen(staffInk);
    for (size_t i = 0; i < count; i += every) {
        const double x = xOf(i);
        const ChartDay& day = data.days[i];
        painter.drawText(QRectF(x - labelWidth / 2, plot.bottom() + 3, labelWidth, line),
                         Qt::AlignCenter, day.day.toString(QStringLiteral("d MMM")));
        painter.drawText(QRectF(x - labelWidth / 2, plot.bottom() + 3 + line, labelWidth, line),
                         Qt::AlignCenter, QStringLiteral("n=%1").arg(day.answers));
    }

    std::vector<QPointF> shares, figures;
    std::vector<double> shareValues, figureValues;
    for (size_t i = 0; i < count; ++i) {
        const ChartDay& day = data.days[i];
        shares.emplace_back(xOf(i), yShare(day.share));
        figures.emplace_back(xOf(i), yFigure(day.figure));
        shareValues.push_back(day.share);
        figureValues.push_back(day.figure);
    }
    drawSeries(painter, figures, figureColour, trendEnds(figureValues), xOf(0), xOf(count - 1),
               yFigure);
    drawSeries(painter, shares, shareColour, trendEnds(shareValues), xOf(0), xOf(count - 1),
               yShare);
    painter.restore();
}

} // namespace shell::painting
