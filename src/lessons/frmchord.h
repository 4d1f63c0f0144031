// The Chord Encyclopedia: pick a root, a chord type and an inversion; while "Hear and See" is
// held the chord's keys are marked on the keyboard picture and its notes sound.
#pragma once

#include "lessons/chordmodel.h"
#include "lessons/lessonwindow.h"

#include "base/controllayout.h"

#include <array>
#include <span>

class QComboBox;
class QFrame;
class QLabel;
class QRadioButton;
class QToolButton;

namespace shell {
class PictureBox;
}

namespace lessons {

class ChordKeysPicture;

class FrmChord : public LessonWindow {
    Q_OBJECT
  public:
    explicit FrmChord(shell::App& app);
    ~FrmChord() override;

    // Every control's place and font, in twips of the client area.
    std::span<const base::ControlEntry> controlTable() const override;

    void Form_Load();
    void Form_Deactivate() override;
    void Form_Resize();
    void cmbChordType_Click();
    void root_opt_Click(int index);
    void root_opt_MouseUp(int index, int button, int shift, int x, int y);
    void view_button_MouseDown(int button, int shift, int x, int y);
    void view_button_MouseUp(int button, int shift, int x, int y);
    void view_button_Click() {}

    ChordModel model;

    QWidget* client;
    ChordKeysPicture* picChordKeys;
    shell::PictureBox* Picture2;
    QLabel* ctext;
    QLabel* lblMessage;
    QFrame* Mh3dFrame3;
    QLabel* Label1;
    QLabel* Label2;
    QComboBox* key;
    QComboBox* cmbChordType;
    QLabel* lblAlternateName;
    QFrame* Mh3dFrame1;
    std::array<QRadioButton*, inversionOptionCount> root_opt{};
    QFrame* Shape1;
    QToolButton* view_button;

  protected:
    void lessonActivated() override;
    void resizeEvent(QResizeEvent* event) override;
    // A hidden window gets no release: a chord still held ends here.
    void hideEvent(QHideEvent* event) override;
    // So does a window that stops being the active one.
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void fillChordLists();
    // The button lost its press before the release came (the focus moved, a popup took the
    // mouse, the window went inactive or hid): the chord ends as a release would end it.
    void endHeldChord();
    // Shows the model's options and texts.
    void render();
    void play(const SoundSteps& steps);
};

} // namespace lessons
