// The Setup window: the MIDI output and input devices and the instrument notes are played with.
// It shows the sound settings and edits them as the user chooses.
#pragma once

#include "sound/instrumentnames.h"
#include "sound/soundcontext.h"

#include "base/controllayout.h"

#include <QDialog>
#include <QIcon>

#include <string>
#include <vector>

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
    // The layout table that names and places its controls.
    static std::span<const base::ControlEntry> controlTable();

    void Form_Load();
    void OutList_Click();
    void InList_Click();
    void HScroll2_Change();
    void btnSetupOK_Click();
    void enableSetupControls();

    // Fills the lists with the entries of the devices present; the input list on its entry 0.
    void fillDeviceLists(std::vector<std::string> outputs, std::vector<std::string> inputs);
    // Selects the entries and the instrument of the sound settings.
    void showSoundSettings();

    const InstrumentNames& instrumentNames() const { return names_; }

    QLabel* Label2;
    QLabel* Label3;
    QComboBox* OutList;
    QLabel* Label1;
    QLabel* Label4;
    QComboBox* InList;
    QLabel* Panel3D3; // "Instrument: " and the instrument's name; not the keyboard
    QFrame* Panel3D4; // holds HScroll2
    QScrollBar* HScroll2;
    QPushButton* btnSetupOK;

  private:
    SoundContext& sound_;
    const InstrumentNames& names_;
    QIcon icon_;
    std::vector<std::string> outputEntries_;
    std::vector<std::string> inputEntries_;
};

} // namespace sound
