// The splash window shown while the program starts.
#pragma once

#include "base/controllayout.h"

#include <QWidget>

class QEventLoop;
class QLabel;

namespace shell {

class App;
class PictureBox;

class FrmSplash : public QWidget {
    Q_OBJECT
  public:
    explicit FrmSplash(App& app);
    // The layout table that names and places its controls.
    static std::span<const base::ControlEntry> controlTable();

    void Form_Load();
    // Some platforms paint a window as it is shown, others only once it is exposed.
    bool hasPainted() const { return painted_; }
    // Runs the events, the user's left out, until the splash has painted, for at most `limitMs`:
    // work done at once after the show would hold back the platform's first paint.
    void waitForFirstPaint(int limitMs);

    PictureBox* Image1;
    QLabel* lblVersion;
    QLabel* InfoBox;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    App& app_;
    bool painted_ = false;
    QEventLoop* paintWait_ = nullptr;
};

} // namespace shell
