// The splash window shown while the program starts.
#pragma once

#include "base/controllayout.h"

#include <QWidget>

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

    PictureBox* Image1;
    QLabel* lblVersion;
    QLabel* InfoBox;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    App& app_;
    bool painted_ = false;
};

} // namespace shell
