// The main menu window: the title picture with the lesson names over it.
#pragma once

#include "shell/lessonrow.h"
#include "shell/menuwindow.h"

#include "base/controllayout.h"

#include <array>
#include <vector>

class QLabel;

namespace shell {

class MenuLabel;
class PictureBox;

class FrmTitle : public MenuWindow {
    Q_OBJECT
  public:
    explicit FrmTitle(App& app);
    // The layout table that names and places its controls.
    static std::span<const base::ControlEntry> controlTable();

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

    // A lesson's name: its face over its shadow, the pair named after the catalogue row.
    struct LessonLabel {
        const LessonRow* lesson;
        std::array<MenuLabel*, 2> pair;
        MenuLabel* face() const { return pair[lesson->menuFace]; }
    };
    // The pair named `control` ("Label2_0", "Label2_1"); a pair of nullptr when none.
    std::array<MenuLabel*, 2> labelPair(const char* control) const;

    bool labelHighlighted = false;

    QWidget* client;
    PictureBox* Image1;
    std::vector<LessonLabel> lessonLabels; // in the catalogue's order, which is the Tab order
    QLabel* Label6;

  private:
    void addLessonLabel(const LessonRow& lesson);
    const LessonLabel* lessonLabel(const char* control) const;
    void highlightLesson(const char* control);
    void openLessonOf(const char* control);
    void highlight(MenuLabel* face);
    void openLesson(int windowCode);
    void setNotation(int notation);
};

} // namespace shell
