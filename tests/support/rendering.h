// What the picture tests share: widgets rendered at a device pixel ratio of 2 and the dark
// runs along a row or a column of the result.
#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

#include <vector>

namespace testing_support {

inline constexpr double renderRatio = 2.0;

// `widget` with its children at twice its logical size.
QImage renderAtRatio(QWidget& widget, const QColor& background = Qt::white);

struct DarkRun {
    double start; // logical pixels
    double end;
    double centre() const { return (start + end) / 2; }
    double length() const { return end - start; }
};

// The dark runs, in logical pixels, down the column at logical x (vertical) or along the row
// at logical y.
std::vector<DarkRun> darkRuns(const QImage& image, double at, bool vertical);

} // namespace testing_support
