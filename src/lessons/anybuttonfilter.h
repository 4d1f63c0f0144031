// Makes a push button act on the press and the release of any mouse button, as the keys do.
#pragma once

#include <QObject>

#include <functional>

class QAbstractButton;

namespace lessons {

class AnyButtonFilter : public QObject {
  public:
    // Called with the button code (1 left, 2 right, 4 middle) and the shift state.
    using Handler = std::function<void(int button, int shift)>;

    struct Options {
        // A press reports every button held, as one mask, rather than the one pressed.
        bool pressReportsHeldButtons = false;
        // The button code a Space key press on the focused button reports.
        int spaceButton = 0;
    };

    // Installs itself on `button`, which owns it.
    AnyButtonFilter(QAbstractButton* button, Handler down, Handler up, Options options);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QAbstractButton* button_;
    Handler down_;
    Handler up_;
    Options options_;
};

} // namespace lessons
