// The Keyboard Basics window: the keyboard with its explained topics, the fifteen key
// signatures drawn on both staves and played, and the great staff with every note named.
#pragma once

#include "lessons/keyboardbasics.h"
#include "lessons/lessonwindow.h"

#include <array>

class QFrame;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QTabWidget;

namespace shell {
class PictureBox;
}

namespace lessons {

class PointerLine;
class QuestionMarkPanel;
class StaffWidget;
class TabSurfacePage;

class FrmKeyboard : public LessonWindow {
    Q_OBJECT
  public:
    explicit FrmKeyboard(shell::App& app);
    std::span<const base::ControlEntry> controlTable() const override;
    ~FrmKeyboard() override;

    void Form_Load();
    void QuestionMark_Click(int index);
    void lblQuestionText_Click(int index);
    void QuestionMark_MouseMove(int index, int button, int shift, int x, int y);
    void Text1_MouseDown(int button, int shift, int x, int y);
    void lstKeySigName_Click();
    void lstKeySigName_MouseMove(int button, int shift, int x, int y);
    void tabKeyboard_MouseMove(int button, int shift, int x, int y);

    const KeyboardBasics& model() const { return model_; }

    QTabWidget* tabKeyboard;
    // Keyboard tab.
    QWidget* SSPanel1;
    QFrame* SSPanel2;
    std::array<QuestionMarkPanel*, topicCount> QuestionMark{};
    std::array<QLabel*, labelledTopicCount> lblQuestionText{};
    std::array<PointerLine*, 7> pointerLines{};
    QLabel* Label2;
    std::array<QLabel*, 2> Label1{};
    QPlainTextEdit* Text1;
    // Key Signatures tab.
    QListWidget* lstKeySigName;
    QLabel* KeySigHelpText;
    QWidget* Panel3D1;
    StaffWidget* signatureStaff;
    shell::PictureBox* current_sym;
    // Great Staff tab.
    StaffWidget* greatStaff;
    QLabel* Label3;

  protected:
    void lessonActivated() override;
    bool waitCut() const override;
    void switchTo(int targetCode, bool hideFirst) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    class Sound;

    void buildKeyboardTab(QWidget* surface);
    void buildKeySignaturesTab(QWidget* surface);
    void buildGreatStaffTab(QWidget* surface);
    // The picture at its own size in its sunken panel, centred across the raised one.
    void placeKeyboardPicture();
    void placePointerLines(bool largeFonts);
    void applyLargeFontShifts();
    void showGreatStaffNames();
    void showAccidentals();
    void showText();

    shell::PictureBox* keyboardPicture_ = nullptr;
    KeyboardBasics model_;
    // The row under the last mouse press became the current one, and so has played already.
    bool pressChoseRow_ = false;
    std::array<TabSurfacePage*, 3> pages_{};
};

} // namespace lessons
