// The guess-timer window: "Guess Timer On" and the time allowed for a guess in the Note Tutor's
// "Guess Note" mode. It stays loaded, and its setting with it, while the Note Tutor comes and
// goes.
#pragma once

#include "base/controllayout.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace shell {
class App;
}

namespace lessons {

class FrmGuess : public QWidget {
    Q_OBJECT
  public:
    explicit FrmGuess(shell::App& app);
    // The layout table that names and places its controls.
    static std::span<const base::ControlEntry> controlTable();

    void Form_Activate();
    void chkTimerOn_Click();
    void Command3D1_Click();

    bool guessTimerOn() const;
    // The timer interval of the time "OK" last accepted, in milliseconds; a time typed since
    // counts only once accepted.
    int guessInterval() const { return acceptedInterval_; }

    QCheckBox* chkTimerOn;
    QLineEdit* GuessTime;
    QLabel* Label1;
    QPushButton* Command3D1;
    QLabel* Label2;

  protected:
    bool event(QEvent* event) override;

  private:
    double guessTime() const;

    shell::App& app_;
    int acceptedInterval_ = 0;
};

} // namespace lessons
