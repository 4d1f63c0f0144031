// The main menu window: the title picture with the four lesson names over it.
#pragma once

#include "shell/menuwindow.h"

#include <array>

class QLabel;

namespace shell {

class MenuLabel;
class PictureBox;

class FrmTitle : public MenuWindow {
    Q_OBJECT
  public:
    explicit FrmTitle(App& app);

    void Form_Load();
    void Form_Activate() override;
    void Form_Unload() override;

    void Image1_MouseMove();
    void Label2_MouseMove(int index);
    void Label3_MouseMove(int index);
    void Label5_MouseMove(int index);
    void Label7_MouseMove(int index);
    void Label2_Click(int index);
    void Label3_Click(int index);
    void Label5_Click(int index);
    void Label7_Click(int index);

    void mnu_standard_Click();
    void mnu_suzuki_Click();
    // Shows the Progress window beside this one.
    void mnu_progress_Click();

    void resetMenuLabels();

    bool labelHighlighted = false;

    QWidget* client;
    PictureBox* Image1;
    std::array<MenuLabel*, 2> Label2{}; // "Note Tutor": face 0
    std::array<MenuLabel*, 2> Label3{}; // "Keyboard Basics": face 0
    std::array<MenuLabel*, 2> Label5{}; // "Name That Note": face 1
    std::array<MenuLabel*, 2> Label7{}; // "Chord Encylopedia": face 0
    QLabel* Label6;

  private:
    void highlight(MenuLabel* face);
    void openLesson(int windowCode);
    void setNotation(int notation);
};

} // namespace shell
