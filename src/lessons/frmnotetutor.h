// The Note Tutor lesson: a great staff above the keyboard; play keys and see them written, or
// find the key of the note the window writes.
#pragma once

#include "lessons/lessonwindow.h"

#include <array>
#include <bitset>

class QLabel;
class QPushButton;
class QRadioButton;
class QTimer;
class QToolButton;

namespace shell {
class PictureBox;
}

namespace lessons {

class PianoKeyboard;
class StaffDisplay;

// What the guess-timer window sets: "Guess Timer On" and the time allowed for a guess.
struct GuessTimerSetting {
    bool guessTimerOn = false;
    int guessTimeSeconds = 0;
};

class FrmNoteTutor : public LessonWindow {
    Q_OBJECT
  public:
    explicit FrmNoteTutor(shell::App& app);
    ~FrmNoteTutor() override;

    void Form_Load();
    void Form_Deactivate() override;

    void KeyMode_Click(int index);
    void clef_Click();
    void New_Note_Button_MouseDown(int button, int shift, int x, int y);
    void New_Note_Button_MouseUp(int button, int shift, int x, int y);
    void help_button_MouseDown(int button, int shift, int x, int y);
    void help_button_MouseUp(int button, int shift, int x, int y);
    void PanelWhite_MouseDown(int index, int button, int shift, int x, int y);
    void PanelWhite_MouseUp(int index, int button, int shift, int x, int y);
    void PanelWhite_MouseMove(int index, int button, int shift, int x, int y);
    // A key let go on an external MIDI keyboard: its note ends, and its red key as on a release.
    void externalKeyReleased(int index);
    void NoteTimer_Timer();

    void mnu_title_Click();
    void mnu_name_note_Click();
    void mnu_record_Click();
    void mnu_play_Click();
    void mnu_demo_Click();
    void mnu_sticky_keys_Click();
    void mnu_guess_Click();

    bool isShownNote(int key) const;
    // Writes, reddens and sounds MIDI note `note` for 0.3 s. False when the window was closed
    // during the wait: the caller must return at once.
    bool playAndShowNote(int note);

    bool guessNoteSelected() const;
    bool stickyKeys();

    // The timer runs only while its interval is non-zero and it is enabled.
    void setNoteTimerInterval(int milliseconds);
    void setNoteTimerEnabled(bool enabled);
    int noteTimerInterval() const { return noteTimerInterval_; }
    bool noteTimerEnabled() const { return noteTimerEnabled_; }

    int targetNote = 0;
    GuessTimerSetting guessTimer;

    QWidget* client;
    StaffDisplay* staff;
    QWidget* keyboardPanel;
    PianoKeyboard* Panel3D3;
    std::array<QRadioButton*, 2> KeyMode{};
    QToolButton* clef;
    QPushButton* New_Note_Button;
    QPushButton* help_button;
    QLabel* NoteLabel;
    QLabel* lblMessage;
    QTimer* NoteTimer;
    shell::PictureBox* imgOrvin;

  protected:
    void lessonActivated() override;
    void stopForClose() override;
    void switchTo(int targetCode, bool hideFirst) override;

  private:
    enum class Verdict { right, nearly, wrong };
    void showVerdict(const QString& text, Verdict verdict);
    void setClefFace(bool treble);
    void startGuessTimer();
    QString keyName(int key) const;

    int noteTimerInterval_ = 0;
    bool noteTimerEnabled_ = false;
    std::bitset<65> keyCursorSet_;
};

} // namespace lessons
