// The Name That Note lesson: a note is only heard, the user finds it on the keyboard, within a
// chosen range and set of note names, and the window keeps a running score.
#pragma once

#include "lessons/lessonwindow.h"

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

// The "#,###.00" look: thousands separated by commas, two decimals rounded half away from
// zero, and no zero before the point (0 gives ".00", 1234.5 gives "1,234.50").
QString formatAverage(double value);

// The number at the start of a caption, as the score labels are read back: leading blanks, an
// optional sign and the digits up to the first other character; 0 when there are none.
int captionValue(const QString& caption);

class FrmNameNote : public LessonWindow {
    Q_OBJECT
  public:
    explicit FrmNameNote(shell::App& app);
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
    void mnu_title_Click();
    void mnu_note_tutor_Click();

    bool isAnswerNote(int key) const;
    void showNoteName(int key, bool show);
    void foldNoteScore();

    int targetNote = 0;
    int answerNote = 0;
    bool noteAnswered = false;
    // Guesses of every found note so far; saturates rather than overflowing.
    int totalGuesses = 0;

    QWidget* client;
    QToolButton* help_button;
    QPushButton* New_Note_Button;
    QLabel* NoteLabel;
    QLabel* lblStatus;
    shell::PictureBox* imgOrvin;
    PianoKeyboard* Panel3D3;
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
    enum class Verdict { right, wrong };
    void drawNote();
    void correctAnswer(int key);
    void middleCSequence();
    void playFirstNote();
    void showVerdict(const QString& text, Verdict verdict);
    QString keyName(int key) const;

    // Counts the draws, so that a wait can tell that a new note was asked meanwhile.
    int drawCount_ = 0;
    // The window lost the focus to another program or to a message box: getting it back is
    // no new activation, so the note-name filter stays as the user set it.
};

} // namespace lessons
