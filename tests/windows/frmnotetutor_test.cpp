// The Note Tutor window: judging key presses, new notes, Hear and See, Sticky Keys, the guess
// timer, closing from inside its own waits, and real mouse events on the keyboard.
#include "support/lessontestbase.h"
#include "support/notetutorjudging.h"

#include "lessons/frmnotetutor.h"
#include "lessons/pianokeyboard.h"
#include "lessons/staffdisplay.h"

#include "shell/frmtitle.h"
#include "shell/picturebox.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

using lessons::FrmNoteTutor;
using namespace testing_support;

namespace {

class NoteTutorTest : public LessonTest {
  protected:
    // Asks treble key `key` in "Guess Note" mode; the messages of the question are dropped.
    void ask(FrmNoteTutor& w, int key) {
        if (!w.guessNoteSelected())
            w.KeyMode_Click(1);
        test.random->values.push_back(higherDraw(key));
        w.New_Note_Button_MouseDown(0, 0, 0, 0);
        w.New_Note_Button_MouseUp(0, 0, 0, 0);
        ASSERT_EQ(w.quiz().targetNote(), key);
        test.midiOut->clear();
    }
};

} // namespace

TEST_F(NoteTutorTest, GuessNoteJudgesEachPress) {
    for (const NoteTutorJudging& c : noteTutorJudging()) {
        SCOPED_TRACE(c.name);
        FrmNoteTutor& w = noteTutor();
        ask(w, c.asked);
        if (c.askNewNote)
            test.random->values.push_back(higherDraw(40));
        for (int key : c.presses)
            click(w, key);
        // A new note clears the verdict, the name and the red key.
        const bool answerShown = c.nameShown && !c.askNewNote;
        EXPECT_EQ(w.lblMessage->text(),
                  c.askNewNote ? QString() : QString::fromStdString(c.verdict.text));
        EXPECT_EQ(w.NoteLabel->text(), answerShown ? c.askedName : "");
        EXPECT_EQ(redKeys(w), answerShown ? std::set<int>{c.asked} : std::set<int>{});
        EXPECT_EQ(sent(), c.midi);
    }
}

TEST_F(NoteTutorTest, ClefButtonSwitchesRangeAndFace) {
    FrmNoteTutor& w = noteTutor();
    const QImage trebleFace = w.clef->icon().pixmap(20, 45).toImage();
    w.clef_Click();
    EXPECT_EQ(w.clef->text(), "Bass");
    EXPECT_EQ(app->state.clefSetting, 1);
    EXPECT_NE(w.clef->icon().pixmap(20, 45).toImage(), trebleFace);
    test.random->values = {0.999999};
    w.New_Note_Button_MouseDown(0, 0, 0, 0);
    EXPECT_EQ(w.quiz().targetNote(), 22);
}

TEST_F(NoteTutorTest, GuessNoteFirstAsksTheLastKeyPlayedOrKeyZero) {
    FrmNoteTutor& w = noteTutor();
    EXPECT_TRUE(w.KeyMode[0]->isChecked());
    w.KeyMode_Click(1);
    EXPECT_TRUE(w.KeyMode[1]->isChecked());
    EXPECT_FALSE(w.KeyMode[0]->isChecked());
    EXPECT_EQ(w.staff->shownNote(), 0);
    EXPECT_EQ(w.NoteLabel->text(), "");
    EXPECT_TRUE(sent().empty());
    click(w, 0);
    EXPECT_EQ(w.lblMessage->text(), correct);

    // Played in "Play Keyboard" mode, then asked as the question; the red key goes.
    w.KeyMode_Click(0);
    click(w, 30);
    EXPECT_EQ(w.NoteLabel->text(), "F#");
    EXPECT_EQ(redKeys(w), std::set<int>{30});
    w.KeyMode_Click(1);
    EXPECT_EQ(w.staff->shownNote(), 30);
    EXPECT_EQ(w.NoteLabel->text(), "");
    EXPECT_TRUE(redKeys(w).empty());
}

TEST_F(NoteTutorTest, StickyKeysKeepThePlayedKeyRedUntilSwitchedOff) {
    FrmNoteTutor& w = noteTutor();
    QAction* sticky = w.menus().item("mnu_sticky_keys");
    ASSERT_NE(sticky, nullptr);
    EXPECT_TRUE(sticky->isChecked());
    click(w, 2);
    EXPECT_EQ(redKeys(w), std::set<int>{2});
    click(w, 3); // the black key after the white one
    EXPECT_EQ(redKeys(w), std::set<int>{3});
    EXPECT_EQ(w.Panel3D3->keyColour(2), QColor(255, 255, 255));

    sticky->trigger();
    EXPECT_FALSE(sticky->isChecked());
    EXPECT_TRUE(redKeys(w).empty());
    w.PanelWhite_MouseDown(40, lessons::leftButton, 0, 0, 0);
    EXPECT_EQ(redKeys(w), std::set<int>{40}); // red while held
    w.PanelWhite_MouseUp(40, lessons::leftButton, 0, 0, 0);
    EXPECT_TRUE(redKeys(w).empty());
    sticky->trigger();
    EXPECT_TRUE(sticky->isChecked());
}

TEST_F(NoteTutorTest, HearAndSeeRevealsInPlace) {
    FrmNoteTutor& w = noteTutor();
    ask(w, 33);
    const int left = w.staff->noteLeft();
    w.help_button_MouseDown(0, 0, 0, 0);
    EXPECT_EQ(w.NoteLabel->text(), "A");
    EXPECT_EQ(w.staff->noteLeft(), left);
    EXPECT_EQ(redKeys(w), std::set<int>{33});
    EXPECT_EQ(sent(), Messages{on(69)});
    w.help_button_MouseUp(0, 0, 0, 0);
    EXPECT_EQ(test.midiOut->resetCount(), 1);
    EXPECT_EQ(sent(), (Messages{on(69), off(69)}));

    // The name is shown now, so a wrong key is told the answer was given.
    test.midiOut->clear();
    click(w, 30);
    EXPECT_EQ(w.lblMessage->text(), answered);
    EXPECT_EQ(sent(), Messages{off(69)});
}

TEST_F(NoteTutorTest, NoteTimerRunsOnlyWhileGuessingWithAnInterval) {
    FrmNoteTutor& w = noteTutor();
    w.show();
    // Without the guess timer, Guess Note leaves it off.
    w.KeyMode_Click(1);
    EXPECT_FALSE(w.noteTimerEnabled());
    EXPECT_FALSE(w.NoteTimer->isActive());

    w.quiz().setGuessTimer({true, 5000});
    ask(w, 33);
    EXPECT_TRUE(w.NoteTimer->isActive());
    EXPECT_EQ(w.NoteTimer->interval(), 5000);
    click(w, 30); // a wrong key does not stop it
    EXPECT_TRUE(w.NoteTimer->isActive());
    click(w, 33); // the right key does
    EXPECT_FALSE(w.NoteTimer->isActive());
    EXPECT_EQ(w.noteTimerInterval(), 0);

    // The time runs out: the answer is sounded, shown and Orvin appears.
    ask(w, 40);
    EXPECT_TRUE(w.imgOrvin->isHidden());
    w.NoteTimer_Timer();
    EXPECT_EQ(w.NoteLabel->text(), "E");
    EXPECT_EQ(redKeys(w), std::set<int>{40});
    EXPECT_EQ(sent(), (Messages{on(76), off(76)}));
    EXPECT_EQ(test.midiOut->resetCount(), 1);
    EXPECT_FALSE(w.NoteTimer->isActive());
    EXPECT_FALSE(w.imgOrvin->isHidden());

    // Leaving Guess Note stops the timer and hides Orvin.
    ask(w, 41);
    EXPECT_TRUE(w.imgOrvin->isHidden());
    EXPECT_TRUE(w.NoteTimer->isActive());
    w.KeyMode_Click(0);
    EXPECT_FALSE(w.NoteTimer->isActive());
    EXPECT_FALSE(w.noteTimerEnabled());
}

TEST_F(NoteTutorTest, KeysOutsideTheTablesAreSafe) {
    FrmNoteTutor& w = noteTutor();
    for (int key : {-1, 65, 99, -32768, 32767})
        w.PanelWhite_MouseDown(key, lessons::leftButton, 0, 0, 0);
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(w.playAndShowNote(35));  // key -1
    EXPECT_TRUE(w.playAndShowNote(101)); // key 65
    EXPECT_TRUE(sent().empty());

    // Keys 60..64 have no name: they sound in either mode and are judged without one.
    click(w, 62);
    EXPECT_EQ(sent(), (Messages{on(98), off(98)}));
    ask(w, 33);
    click(w, 64);
    EXPECT_EQ(w.lblMessage->text(), "That is not the correct key, you pressed ''.");
}

TEST_F(NoteTutorTest, PlayAndShowNoteWritesRedAndSoundsForItsWait) {
    FrmNoteTutor& w = noteTutor();
    const double start = test.clock->now;
    EXPECT_TRUE(w.playAndShowNote(69));
    EXPECT_EQ(w.NoteLabel->text(), "A");
    EXPECT_EQ(w.staff->shownNote(), 33);
    EXPECT_EQ(redKeys(w), std::set<int>{33}); // not released
    ASSERT_EQ(test.midiOut->events.size(), 2u);
    EXPECT_EQ(sent(), (Messages{on(69), off(69)}));
    EXPECT_NEAR(test.midiOut->events[1].time - test.midiOut->events[0].time, 0.3, 1e-9);
    EXPECT_GE(test.clock->now, start + 0.3);
}

// The waits run window events: the window may be closed from inside its own handlers.
TEST_F(NoteTutorTest, ClosingDuringItsOwnWaitUnloadsOnlyAfterwards) {
    useSteppingClock();
    FrmNoteTutor& w = noteTutor();
    w.show();
    QPointer<QWidget> window(&w);
    later(w, [&w] { w.close(); });
    EXPECT_FALSE(w.playAndShowNote(69));
    EXPECT_EQ(sent(), (Messages{on(69), off(69)})); // the note still ends
    EXPECT_TRUE(app->frmTitle().isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(app->loadedLessonWindow(shell::noteTutorCode), nullptr);

    // Loaded afresh next time.
    auto* fresh = qobject_cast<FrmNoteTutor*>(app->lessonWindow(shell::noteTutorCode));
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->KeyMode[0]->isChecked());
}

TEST_F(NoteTutorTest, ClosingInsideNestedWaitsAndPressesDuringThemAreSafe) {
    useSteppingClock();
    FrmNoteTutor& w = noteTutor();
    w.show();
    w.quiz().setGuessTimer({true, 5000});
    ask(w, 33);
    QPointer<QWidget> window(&w);
    // During the note's wait (which shows the answer): a key and New Note are pressed, then
    // the timer runs out, and inside the timer's own wait the close box is pressed.
    test.random->values = {higherDraw(40)};
    later(w, [&w] {
        w.PanelWhite_MouseDown(30, lessons::leftButton, 0, 0, 0);
        w.New_Note_Button_MouseDown(lessons::leftButton, 0, 0, 0);
        later(w, [&w] { w.close(); });
        w.NoteTimer_Timer();
        EXPECT_TRUE(w.imgOrvin->isHidden()); // it stopped at the close
    });
    EXPECT_FALSE(w.playAndShowNote(69));
    EXPECT_FALSE(window.isNull()); // still loaded: its handlers were running
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(w.NoteTimer->isActive());
    EXPECT_EQ(w.quiz().targetNote(), 40);
    EXPECT_EQ(sent(), (Messages{on(69), on(76), on(76), off(76), off(76)}));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

TEST_F(NoteTutorTest, CloseBoxShowsTheMainMenuAndUnloads) {
    FrmNoteTutor& w = noteTutor();
    w.show();
    w.clef_Click();
    const QImage bassFace = w.clef->icon().pixmap(25, 45).toImage();
    QPointer<QWidget> window(&w);
    w.close();
    EXPECT_TRUE(app->frmTitle().isVisible());
    EXPECT_FALSE(w.isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());

    // Loaded again, the button shows the clef that new notes are asked in.
    auto* fresh = qobject_cast<FrmNoteTutor*>(app->lessonWindow(shell::noteTutorCode));
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(app->state.clefSetting, 1);
    EXPECT_EQ(fresh->clef->text(), "Bass");
    EXPECT_EQ(fresh->clef->icon().pixmap(25, 45).toImage(), bassFace);
    test.random->values = {0.999999};
    fresh->New_Note_Button_MouseDown(0, 0, 0, 0);
    EXPECT_EQ(fresh->quiz().targetNote(), 22);
    fresh->clef_Click();
    EXPECT_EQ(fresh->clef->text(), "Treble");
    EXPECT_EQ(app->state.clefSetting, 0);
}

TEST_F(NoteTutorTest, ActivationAndMenus) {
    FrmNoteTutor& w = noteTutor();
    app->frmTitle().show();
    w.show();
    w.Form_Activate();
    EXPECT_EQ(w.windowTitle(), "Klavorin for Windows : Note Tutor");
    EXPECT_EQ(app->state.currentWindow, shell::noteTutorCode);
    EXPECT_FALSE(app->frmTitle().isVisible());

    w.menus().item("mnu_record")->trigger();
    EXPECT_FALSE(w.menus().item("mnu_record")->isEnabled());
    EXPECT_TRUE(w.menus().item("mnu_play")->isEnabled());
    w.Form_Deactivate();
    EXPECT_TRUE(w.menus().item("mnu_record")->isEnabled());

    // "M&ain Menu" hides this window and shows the main menu.
    w.menus().item("mnu_title")->trigger();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(app->frmTitle().isVisible());
    EXPECT_EQ(w.cursor().shape(), Qt::ArrowCursor);
}

TEST_F(NoteTutorTest, LargeFontsLowerTheClefs) {
    makeApp();
    app->state.largeFonts = 1;
    auto* large = qobject_cast<FrmNoteTutor*>(app->lessonWindow(shell::noteTutorCode));
    ASSERT_NE(large, nullptr);
    const QPoint treble = large->staff->picGClef->pos();
    const QPoint bass = large->staff->picBassClef->pos();
    const int trebleTop = large->staff->clefTopTwips(0);
    const int bassTop = large->staff->clefTopTwips(1);
    app->unloadLessonWindow(shell::noteTutorCode);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    app->state.largeFonts = 0;
    auto* small = qobject_cast<FrmNoteTutor*>(app->lessonWindow(shell::noteTutorCode));
    ASSERT_NE(small, nullptr);
    // Drawn on their lines, the clefs go down 125 with them, as their Tops say.
    EXPECT_EQ(trebleTop - small->staff->clefTopTwips(0), 125);
    EXPECT_EQ(bassTop - small->staff->clefTopTwips(1), 125);
    EXPECT_EQ(treble - small->staff->picGClef->pos(), QPoint(0, 8));
    EXPECT_EQ(bass - small->staff->picBassClef->pos(), QPoint(0, 8));
}

// Real mouse events on the keys and buttons inside the window.
TEST_F(NoteTutorTest, MouseOnTheKeyboardAndButtons) {
    FrmNoteTutor& w = noteTutor();
    w.show();
    QWidget* middleC = w.findChild<QWidget*>("PanelWhite_24");
    ASSERT_NE(middleC, nullptr);
    const QPoint inKey(middleC->width() / 2, middleC->height() - 5);
    QTest::mousePress(middleC, Qt::RightButton, {}, inKey);
    EXPECT_EQ(sent(), Messages{on(60)});
    EXPECT_EQ(w.NoteLabel->text(), "C");
    EXPECT_EQ(redKeys(w), std::set<int>{24});
    QTest::mouseRelease(middleC, Qt::RightButton, {}, inKey);
    EXPECT_EQ(sent(), (Messages{on(60), off(60)}));

    // Any mouse button asks a new note and ends it on release.
    test.midiOut->clear();
    test.random->values = {higherDraw(33)};
    QTest::mousePress(w.New_Note_Button, Qt::MiddleButton);
    EXPECT_EQ(sent(), Messages{on(69)});
    EXPECT_TRUE(w.New_Note_Button->isDown());
    QTest::mouseRelease(w.New_Note_Button, Qt::MiddleButton);
    EXPECT_FALSE(w.New_Note_Button->isDown());
    EXPECT_EQ(sent(), (Messages{on(69), off(69)}));
    EXPECT_EQ(test.midiOut->resetCount(), 1);

    test.midiOut->clear();
    QTest::mouseClick(w.help_button, Qt::LeftButton);
    EXPECT_EQ(sent(), (Messages{on(69), off(69)}));
    EXPECT_EQ(w.NoteLabel->text(), "A");

    QTest::mouseClick(w.KeyMode[1], Qt::LeftButton);
    EXPECT_TRUE(w.guessNoteSelected());
    EXPECT_EQ(w.NoteLabel->text(), "");
}
