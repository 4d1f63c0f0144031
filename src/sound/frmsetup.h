// The Setup window: the MIDI output and input devices and the instrument notes are played with.
#pragma once

#include "sound/instrumentnames.h"
#include "sound/soundcontext.h"

#include <QDialog>
#include <QIcon>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QScrollBar;

namespace sound {

class FrmSetup : public QDialog {
    Q_OBJECT
  public:
    FrmSetup(SoundContext& sound, const InstrumentNames& names, QIcon icon);

    void Form_Load();
    void HScroll2_Change();
    void btnSetupOK_Click();
    void enableSetupControls();

    const InstrumentNames& instrumentNames() const { return names_; }

    QLabel* Label2;
    QLabel* Label3;
    QComboBox* OutList;
    QLabel* Label1;
    QLabel* Label4;
    QComboBox* InList;
    QLabel* Panel3D3;
    QFrame* Panel3D4;
    QScrollBar* HScroll2;
    QPushButton* btnSetupOK;

  private:
    SoundContext& sound_;
    const InstrumentNames& names_;
    QIcon icon_;
};

} // namespace sound
