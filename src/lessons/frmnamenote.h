// The Name That Note lesson: a note is only heard, the user finds it on the keyboard, within a
// chosen range and set of note names, and the window keeps a running score.
#pragma once

#include "lessons/lessonwindow.h"
#include "lessons/namenotequiz.h"
#include "lessons/progress/lessonprogress.h"

#include <array>

class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace shell {
class PictureBox;
}

namespace lessons {

class PianoKeyboard;

class FrmNameNote : public LessonWindow {
    Q_OBJECT
  public:
    explicit FrmNameNote(shell::App& app);
    std::span<const base::ControlEntry> controlTable() const override;
    ~FrmNameNote() override;

    void Form_Load();

    void New_Note_Button_MouseDown(int button, int shift, int x, int y);
    void New_Note_Button_MouseUp(int button, int shift, int x, int y);
    void help_button_MouseDown(int button, int shift, int x, int y);
    void help_button_MouseUp(int button, int shift, int x, int y);
    void PanelWhite_MouseDown(int index, int button, int shift, int x, int y);
    void PanelWhite_MouseUp(int index, int button, int shift, int x, int y);
    // A key let go on an external MIDI keyboard: its own note ends.
    void externalKeyReleased(int index);
    void cmbRange_Click(int index);

    void mnu_reset_score_Click();

    bool isAnswerNote(int key) const { return quiz_.isAnswerNote(key); }
    const NameNoteQuiz& quiz() const { return quiz_; }

    QWidget* client;
    QToolButton* help_button; // "Hear Note": the note again, or the answer; not help
    QPushButton* New_Note_Button;
    QLabel* NoteLabel;
    QLabel* lblStatus;
    shell::PictureBox* imgOrvin;
    PianoKeyboard* Panel3D3; // the keyboard
    std::array<QRadioButton*, 3> cmbRange{};
    QListWidget* lstKey;
    QLabel* lblNumGuesses;
    QLabel* lblNotesGuessed;
    QLabel* lblAveGuesses;

  protected:
    void lessonActivated() override;
    // Nothing may press the keys of a window that is gone.
    void stopForClose() override;
    // Waits also end when the program is exiting.
    bool waitCut() const override;

  private:
    void createControls();
    void createTopRow();
    void createSettings();
    void createScore();
    void connectControls();
    // Shows and plays what a step of the quiz says, and runs the sequences it asks for; a
    // screen reader hears the key named (`spokenKey`: played or shown, -1 for none) and what
    // changed.
    void render(const NameNoteQuiz::Step& step, int spokenKey = -1);
    void showScore();
    NameNoteQuiz::NameFilter nameFilter() const;
    void playFirstNote();
    void middleCSequence();
    // Six notes rising by semitones to the found key, which then turns red and is named.
    void playFlourish(int key);

    NameNoteQuiz quiz_;
    LessonProgress progress_;
};

} // namespace lessons
