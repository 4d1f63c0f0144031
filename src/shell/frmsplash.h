// The splash window shown while the program starts.
#pragma once

#include <QWidget>

class QLabel;

namespace shell {

class App;
class PictureBox;

class FrmSplash : public QWidget {
    Q_OBJECT
  public:
    explicit FrmSplash(App& app);

    void Form_Load();

    PictureBox* Image1;
    QLabel* lblVersion;
    QLabel* InfoBox;

  private:
    App& app_;
};

} // namespace shell
