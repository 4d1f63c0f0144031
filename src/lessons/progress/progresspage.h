// One lesson's page of the Progress window: its chart of practice days, the keyboard coloured
// by the notes missed at the first guess, and the ten weakest notes.
#pragma once

#include "progress/answer.h"

#include <QWidget>

class QLabel;
class QListWidget;

namespace shell {
class App;
}

namespace lessons {

class PianoKeyboard;
class ProgressChart;

class ProgressPage : public QWidget {
    Q_OBJECT
  public:
    static constexpr int weakestCount = 10;

    ProgressPage(shell::App& app, progress::Lesson lesson, QWidget* parent = nullptr);
    // Reads the lesson's figures from the store again.
    void refresh();

    QLabel* lblSummary;
    ProgressChart* chart;
    PianoKeyboard* keyboard;
    QListWidget* lstWeakest;

  private:
    shell::App& app_;
    progress::Lesson lesson_;
};

} // namespace lessons
