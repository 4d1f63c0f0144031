// The guess-timer window and the timer's life in the Note Tutor: the setting, OK's checks and
// the expiry that reveals the note.
#include "support/lessontestbase.h"

#include "lessons/frmguess.h"
#include "lessons/frmnotetutor.h"

#include "shell/picturebox.h"
#include "shell/shutdown.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <functional>

using lessons::FrmGuess;
using lessons::FrmNoteTutor;
using namespace testing_support;

namespace {

const std::string tooShortText = "The 'Guess Time' must be greater than or equal to 1 second.";
const std::string tooLongText = "The 'Guess Time' must be less than or equal to 65.535 seconds.";

class GuessTimerTest : public LessonTest {
  protected:
    void SetUp() override {
        makeLessonApp(true);
        openOutput();
    }

    FrmGuess& guess() {
        auto* window = qobject_cast<FrmGuess*>(app->lessonWindow(shell::guessTimerCode));
        EXPECT_NE(window, nullptr);
        return *window;
    }
    FrmNoteTutor* loadedTutor() {
        return qobject_cast<FrmNoteTutor*>(app->loadedLessonWindow(shell::noteTutorCode));
    }
    // The timer switched on with `seconds` typed and OK pressed.
    FrmGuess& timerOn(const QString& seconds) {
        FrmGuess& g = guess();
        g.show();
        g.chkTimerOn->click();
        g.GuessTime->setText(seconds);
        g.Command3D1->click();
        return g;
    }
    void ask(FrmNoteTutor& w, int key) {
        test.random->values.push_back(higherDraw(key));
        w.New_Note_Button_MouseDown(0, 0, 0, 0);
        w.New_Note_Button_MouseUp(0, 0, 0, 0);
        test.midiOut->clear();
    }
    std::vector<std::string> boxTexts() const {
        std::vector<std::string> texts;
        for (const auto& box : test.messageBoxes->boxes)
            texts.push_back(box.text);
        return texts;
    }
};

} // namespace

TEST_F(GuessTimerTest, WindowStartsWithTheTimerOff) {
    FrmGuess& g = guess();
    EXPECT_EQ(g.windowTitle(), "Klavorin - Guess Timer");
    EXPECT_EQ(g.chkTimerOn->text(), "Guess Timer On");
    EXPECT_FALSE(g.chkTimerOn->isChecked());
    EXPECT_FALSE(g.GuessTime->isEnabled());
    EXPECT_TRUE(g.GuessTime->text().isEmpty());
    EXPECT_EQ(g.Label1->text(), "Seconds");
    EXPECT_EQ(g.Command3D1->text(), "OK");
    EXPECT_EQ(g.Label2->text(),
              "By turning the timer on, Klavorin will time your guess when you are in 'Guess "
              "Note' mode.  If the time has elapsed and you have not guessed the note, Klavorin "
              "will automatically show and play the correct note.");
}

TEST_F(GuessTimerTest, GuessTimerItemShowsTheWindowWithoutBlocking) {
    FrmNoteTutor& w = loadNoteTutor();
    w.show();
    w.menus().item("mnu_guess")->trigger(); // returns at once: the window is not modal
    FrmGuess& g = guess();
    EXPECT_TRUE(g.isVisible());
    EXPECT_FALSE(g.isModal());
    EXPECT_TRUE(w.isVisible());
}

TEST_F(GuessTimerTest, CheckingLoadsTheNoteTutorHiddenAndEnablesItsTimer) {
    FrmGuess& g = guess();
    g.show();
    ASSERT_EQ(loadedTutor(), nullptr);
    g.chkTimerOn->click();
    EXPECT_TRUE(g.GuessTime->isEnabled());
    FrmNoteTutor* w = loadedTutor();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(w->noteTimerEnabled());

    g.GuessTime->setText("5");
    g.chkTimerOn->click(); // unchecked: the text goes, the timer stops
    EXPECT_FALSE(g.GuessTime->isEnabled());
    EXPECT_TRUE(g.GuessTime->text().isEmpty());
    EXPECT_FALSE(w->noteTimerEnabled());

    // Activation follows the box.
    g.GuessTime->setEnabled(true);
    g.Form_Activate();
    EXPECT_FALSE(g.GuessTime->isEnabled());
}

TEST_F(GuessTimerTest, OkRefusesTimesTheTimerCannotCount) {
    FrmGuess& g = timerOn("");
    const struct {
        const char* text;
        std::string message;
    } cases[] = {
        {"", tooShortText},      {"0.5", tooShortText}, {"abc", tooShortText}, {"-5", tooShortText},
        {"65.536", tooLongText}, {"100", tooLongText},  {"1e9", tooLongText},
    };
    for (const auto& c : cases) {
        test.messageBoxes->boxes.clear();
        g.GuessTime->setText(c.text);
        g.Command3D1_Click();
        EXPECT_EQ(boxTexts(), std::vector<std::string>{c.message}) << c.text;
        EXPECT_EQ(test.messageBoxes->boxes[0].caption, "Klavorin Error Message");
        EXPECT_TRUE(g.isVisible()) << c.text;
    }
    for (const char* accepted : {"1", "65.535", " 2.5 s"}) {
        test.messageBoxes->boxes.clear();
        g.show();
        g.GuessTime->setText(accepted);
        g.Command3D1_Click();
        EXPECT_TRUE(test.messageBoxes->boxes.empty()) << accepted;
        EXPECT_FALSE(g.isVisible()) << accepted;
    }
    // With the timer off any text is accepted.
    g.show();
    g.chkTimerOn->click();
    g.Command3D1_Click();
    EXPECT_TRUE(test.messageBoxes->boxes.empty());
    EXPECT_FALSE(g.isVisible());
}

TEST_F(GuessTimerTest, FiveSecondsRunOutAndTheNoteIsRevealed) {
    FrmNoteTutor& w = loadNoteTutor();
    w.show();
    w.KeyMode_Click(1);
    timerOn("5");
    EXPECT_EQ(w.NoteTimer->interval(), 5000);
    ask(w, 33);
    EXPECT_TRUE(w.NoteTimer->isActive());
    EXPECT_EQ(w.NoteTimer->interval(), 5000);
    EXPECT_TRUE(w.NoteLabel->text().isEmpty());

    // A wrong guess leaves the count running: the timer is not started again.
    const int count = w.NoteTimer->timerId();
    click(w, 30);
    EXPECT_EQ(w.NoteTimer->timerId(), count);

    test.midiOut->clear();
    test.midiOut->clock = test.clock;
    w.NoteTimer_Timer();
    EXPECT_EQ(w.NoteLabel->text(), "A");
    EXPECT_EQ(redKeys(w), std::set<int>{33});
    EXPECT_FALSE(w.imgOrvin->isHidden());
    EXPECT_EQ(sent(), (Messages{on(69), off(69)}));
    ASSERT_EQ(test.midiOut->events.size(), 3u); // note-on, reset, note-off
    EXPECT_NEAR(test.midiOut->events[1].time - test.midiOut->events[0].time, 0.2, 1e-9);
    // Once per question.
    EXPECT_EQ(w.noteTimerInterval(), 0);
    EXPECT_FALSE(w.NoteTimer->isActive());

    // The next question counts again and hides Orvin.
    ask(w, 35);
    EXPECT_TRUE(w.imgOrvin->isHidden());
    EXPECT_TRUE(w.NoteTimer->isActive());
    click(w, 35);
    EXPECT_FALSE(w.NoteTimer->isActive());
}

TEST_F(GuessTimerTest, OkInPlayKeyboardLeavesTheIntervalToTheNextNewNote) {
    FrmNoteTutor& w = loadNoteTutor();
    timerOn("2.5");
    EXPECT_EQ(w.noteTimerInterval(), 0);
    EXPECT_FALSE(w.NoteTimer->isActive());
    w.KeyMode_Click(1); // choosing Guess Note sets it
    EXPECT_EQ(w.noteTimerInterval(), 2500);
    w.KeyMode_Click(0);
    EXPECT_FALSE(w.NoteTimer->isActive());
    w.KeyMode_Click(1);
    ask(w, 40);
    EXPECT_TRUE(w.NoteTimer->isActive());
    EXPECT_EQ(w.NoteTimer->interval(), 2500);
}

TEST_F(GuessTimerTest, TheSettingOutlivesTheNoteTutor) {
    FrmNoteTutor& first = loadNoteTutor();
    first.show();
    timerOn("7");
    first.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(loadedTutor(), nullptr);

    FrmNoteTutor& w = loadNoteTutor();
    w.KeyMode_Click(1);
    ask(w, 30);
    EXPECT_TRUE(w.NoteTimer->isActive());
    EXPECT_EQ(w.NoteTimer->interval(), 7000);
}

// Unticked, the box keeps the count off whatever the mode choices that follow, and a kept
// interval never reveals a note.
TEST_F(GuessTimerTest, UntickedTheTimerStartsNoCountOnAModeChoice) {
    FrmNoteTutor& w = loadNoteTutor();
    w.show();
    w.KeyMode_Click(1);
    FrmGuess& g = timerOn("5");
    ask(w, 33);
    ASSERT_TRUE(w.NoteTimer->isActive());
    g.show();
    g.chkTimerOn->click(); // off
    EXPECT_FALSE(w.NoteTimer->isActive());
    w.KeyMode_Click(1);
    EXPECT_FALSE(w.NoteTimer->isActive());
    // Ticked again in Play Keyboard: nothing counts until Guess Note is chosen.
    w.KeyMode_Click(0);
    g.chkTimerOn->click();
    EXPECT_FALSE(w.NoteTimer->isActive());
}

// A time typed but not accepted by OK is not the guess time.
TEST_F(GuessTimerTest, NewNoteUsesTheTimeOkAccepted) {
    FrmNoteTutor& w = loadNoteTutor();
    w.show();
    FrmGuess& g = timerOn("5");
    g.show();
    g.GuessTime->setText("0.1");
    w.KeyMode_Click(1);
    EXPECT_EQ(w.noteTimerInterval(), 5000);
    ask(w, 33);
    EXPECT_EQ(w.NoteTimer->interval(), 5000);
    EXPECT_TRUE(test.messageBoxes->boxes.empty());
}

// Left by any road, the Note Tutor leaves no count behind: an expiry reveals nothing, and no
// note sounds in the next window.
TEST_F(GuessTimerTest, LeavingTheNoteTutorStopsTheCount) {
    using Leave = std::function<void(FrmNoteTutor&, shell::App&)>;
    const struct {
        const char* how;
        Leave leave;
    } cases[] = {
        {"Chord Encyclopedia",
         [](FrmNoteTutor& w, shell::App&) { w.menus().item("chord_menu")->trigger(); }},
        {"main menu", [](FrmNoteTutor& w, shell::App&) { w.menus().item("mnu_title")->trigger(); }},
        {"close box", [](FrmNoteTutor& w, shell::App&) { w.close(); }},
        // The count runs out inside the exit's one-second wait.
        {"exit",
         [](FrmNoteTutor& w, shell::App& a) {
             later(w, [&w] { w.NoteTimer_Timer(); });
             shell::exitProgram(a);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        FrmNoteTutor& w = loadNoteTutor();
        w.show();
        w.KeyMode_Click(1);
        timerOn("5");
        ask(w, 33);
        ASSERT_TRUE(w.NoteTimer->isActive());
        const QPointer<FrmNoteTutor> window(&w);
        c.leave(w, *app);
        if (window) {
            EXPECT_FALSE(window->NoteTimer->isActive());
            window->NoteTimer_Timer();
        }
        for (const std::uint32_t m : sent())
            EXPECT_NE(m & 0xF0, 0x90u) << "a note sounded: " << std::hex << m;
        EXPECT_FALSE(window && !window->imgOrvin->isHidden());
        app.reset();
        makeLessonApp(true);
        openOutput();
    }
}
