// The Note Tutor lesson: a great staff above the keyboard; play keys and see them written, or
// find the key of the note the window writes.
#pragma once

#include "lessons/lessonwindow.h"
#include "lessons/notetutorplayback.h"
#include "lessons/notetutorquiz.h"
#include "lessons/progress/lessonprogress.h"
#include "lessons/spokenchange.h"

#include <array>
#include <bitset>
#include <optional>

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

class FrmNoteTutor : public LessonWindow, private NoteTutorPlayback::Window {
    Q_OBJECT
  public:
    explicit FrmNoteTutor(shell::App& app);
    std::span<const base::ControlEntry> controlTable() const override;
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
    // A key pressed on an external MIDI keyboard whose note the synthesiser already plays: a
    // press as any other, but for sending the note.
    void playedKeyPressed(int index);
    // A key let go on an external MIDI keyboard: its note ends (`played`: the synthesiser has
    // ended it already), and its red key as on a release.
    void externalKeyReleased(int index, bool played);
    // Keys from an external MIDI keyboard come in runs: each press is judged, sounded and
    // recorded as it comes, while the staff's pictures, the red key, the screen reader's
    // announcement (the run's last) and the relayed keys wait for the run's end.
    void holdShownChanges();
    void showHeldChanges();
    void NoteTimer_Timer();

    void mnu_record_Click();
    void mnu_play_Click();
    void mnu_demo_Click();
    void mnu_sticky_keys_Click();
    void mnu_guess_Click();

    // From the guess-timer window: "Guess Timer On" switched, and the time accepted by "OK".
    void enableGuessTimer(bool on);
    void acceptGuessTime(int interval);

    bool isShownNote(int key) const { return quiz_.isShownNote(key); }
    // Writes, reddens and sounds MIDI note `note` for 0.3 s. False when the window was closed
    // during the wait: the caller must return at once.
    bool playAndShowNote(int note);
    // A recording is open: played keys are written to it.
    bool recording() const { return playback_.recording(); }

    bool guessNoteSelected() const { return quiz_.guessNote(); }
    bool stickyKeys() const { return quiz_.stickyKeys(); }
    int noteTimerInterval() const { return quiz_.timerInterval(); }
    bool noteTimerEnabled() const { return quiz_.timerEnabled(); }

    NoteTutorQuiz& quiz() { return quiz_; }

    QWidget* client;
    StaffDisplay* staff;
    QWidget* keyboardPanel;
    PianoKeyboard* Panel3D3; // the keyboard
    std::array<QRadioButton*, 2> KeyMode{};
    QToolButton* clef;
    QPushButton* New_Note_Button;
    QPushButton* help_button; // "Hear and See": reveals the answer; not help
    QLabel* NoteLabel;
    QLabel* lblMessage;
    QTimer* NoteTimer;
    shell::PictureBox* imgOrvin;

  protected:
    void lessonActivated() override;
    void stopForClose() override;
    // Waits also end when the program is exiting.
    bool waitCut() const override;
    void leavingWindow() override;

  private:
    void createControls();
    void connectControls();
    // Shows and plays what a step of the quiz says; a screen reader hears the key played
    // (`playedKey`, -1 for none), the verdict and a name the staff shows. `sounding`: the key
    // whose note the synthesiser already plays.
    void render(const NoteTutorQuiz::Step& step, int playedKey = -1,
                std::optional<int> sounding = std::nullopt);
    // A press judged by the quiz, and kept in the progress when it answers a question.
    NoteTutorQuiz::Step judgedPress(int index);
    // Presses at the own port that would sound exactly as this window sounds them start on
    // the synthesiser in their arrival cycle.
    void relayPresses();
    void showClef();
    // The guess-timer window's setting, when it is loaded.
    void readGuessTimer();

    NoteTutorPlayback::NoteEnd playRunNote(int note) override;
    void showPlaybackItems(NoteTutorPlayback::Items items) override;
    void showPlaybackError(int error) override;
    void silencePlayback() override;
    // A write of the recording failed: it has stopped; the learner is told once.
    void recordingFailed();
    // Closes the input and the recording; a playback or the demo stops when `stopPlaying`.
    void deactivate(bool stopPlaying);
    bool guessWindowActive() const;
    // No count left running, its interval kept.
    void stopNoteTimer();

    NoteTutorQuiz quiz_;
    LessonProgress progress_;
    NoteTutorPlayback playback_;
    std::bitset<65> keyCursorSet_;
    bool holding_ = false;
    std::optional<SpokenChange> heldSpeech_;
    bool relayHeld_ = false;
};

} // namespace lessons
