// The chart of a lesson's practice days, painted by the painting module; a screen reader reads
// its days as text.
#pragma once

#include "shell/painting/daychart.h"

#include <QWidget>

namespace lessons {

class ProgressChart : public QWidget {
    Q_OBJECT
  public:
    explicit ProgressChart(QWidget* parent = nullptr);
    void setData(shell::painting::DayChartData data);
    const shell::painting::DayChartData& data() const { return data_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    shell::painting::DayChartData data_;
};

} // namespace lessons
