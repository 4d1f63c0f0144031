// The Name That Note window: the score, the drawing of notes, the ear button, the judging of
// presses, and closing or leaving the window from inside its own waits.
#include "support/lessontestbase.h"

#include "lessons/frmnamenote.h"
#include "lessons/pianokeyboard.h"

#include "shell/frmtitle.h"
#include "shell/picturebox.h"

#include "music/notetable.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <cmath>
#include <limits>
#include <set>

using lessons::FrmNameNote;
using namespace testing_support;

namespace {

class NameNoteTest : public LessonTest {
  protected:
    void newNote(FrmNameNote& w, int key) {
        test.random->values = {higherDraw(key)};
        w.New_Note_Button_MouseDown(lessons::leftButton, 0, 0, 0);
        w.New_Note_Button_MouseUp(lessons::leftButton, 0, 0, 0);
        ASSERT_EQ(w.quiz().targetNote(), key);
    }

    static std::vector<int> selectedRows(const QListWidget& list) {
        std::vector<int> rows;
        for (int i = 0; i < list.count(); ++i)
            if (list.item(i)->isSelected())
                rows.push_back(i);
        return rows;
    }
};

} // namespace

TEST_F(NameNoteTest, LoadPlaysTheFirstNoteAndActivationListsTheNames) {
    makeLessonApp(false);
    openOutput();
    app->frmTitle().show();
    test.midiOut->clear();
    test.random->values = {higherDraw(33)};
    auto* w = qobject_cast<FrmNameNote*>(app->lessonWindow(shell::nameNoteCode));
    ASSERT_NE(w, nullptr);
    for (QLabel* label : {w->lblNumGuesses, w->lblNotesGuessed, w->lblAveGuesses})
        EXPECT_EQ(label->text(), "0");
    EXPECT_TRUE(w->cmbRange[0]->isChecked());
    EXPECT_EQ(app->state.lastRangeOption, 0);
    EXPECT_EQ(w->Panel3D3->highlightedKey(), lessons::PianoKeyboard::noKey);

    QCoreApplication::processEvents(); // the first note sounds for 0.2 s
    ASSERT_EQ(test.midiOut->events.size(), 3u);
    EXPECT_EQ(sent(), (Messages{on(69), off(69)}));
    EXPECT_EQ(test.midiOut->events[1].kind, testing_support::RecordingMidiOut::Event::Reset);
    EXPECT_NEAR(test.midiOut->events[1].time - test.midiOut->events[0].time, 0.2, 1e-9);
    EXPECT_EQ(w->NoteLabel->text(), "");
    EXPECT_FALSE(w->quiz().noteAnswered());

    // Each activation lists the names in the current notation, with nothing selected.
    w->Form_Activate();
    EXPECT_EQ(w->windowTitle(), "Klavorin for Windows : Name That Note");
    EXPECT_EQ(app->state.currentWindow, shell::nameNoteCode);
    EXPECT_FALSE(app->frmTitle().isVisible());
    ASSERT_EQ(w->lstKey->count(), 12);
    EXPECT_EQ(w->lstKey->item(6)->text(), "F#");
    w->lstKey->item(6)->setSelected(true);
    app->state.notation = music::solfeggioNotation;
    music::buildNoteNames(app->state.noteTable, app->state.notation);
    w->Form_Activate();
    ASSERT_EQ(w->lstKey->count(), 12);
    EXPECT_EQ(w->lstKey->item(0)->text(), "Do");
    EXPECT_TRUE(selectedRows(*w->lstKey).empty());
    EXPECT_EQ(w->Panel3D3->key(64)->cursor().shape(), Qt::BitmapCursor);
}

// The score as the quiz keeps it, in the three labels; the 100-guess message over the count.
TEST_F(NameNoteTest, ScoreLabelsAndTheHundredGuessMessage) {
    FrmNameNote& w = nameNote(33);
    auto labels = [&w] {
        return std::vector<QString>{w.lblNumGuesses->text(), w.lblNotesGuessed->text(),
                                    w.lblAveGuesses->text()};
    };
    click(w, 30);
    click(w, 31);
    click(w, 33);
    EXPECT_EQ(labels(), (std::vector<QString>{"3", "1", "0"}));
    newNote(w, 40);
    EXPECT_EQ(labels(), (std::vector<QString>{"0", "1", "3.00"}));

    QString countDuringMessage;
    test.messageBoxes->onShow = [&] { countDuringMessage = w.lblNumGuesses->text(); };
    for (int i = 0; i < 100; ++i)
        click(w, 30);
    ASSERT_EQ(test.messageBoxes->boxes.size(), 1u);
    EXPECT_EQ(test.messageBoxes->boxes[0].caption, "Klavorin Information");
    EXPECT_EQ(test.messageBoxes->boxes[0].text.rfind("100 Guesses!  Did you know", 0), 0u);
    EXPECT_EQ(countDuringMessage, "100");
    EXPECT_EQ(w.lblNumGuesses->text(), "0");
    click(w, 30);
    EXPECT_EQ(w.lblNumGuesses->text(), "1");

    w.menus().item("mnu_reset_score")->trigger();
    EXPECT_EQ(labels(), (std::vector<QString>{"0", "0", "0"}));
    EXPECT_EQ(w.quiz().score().totalGuesses, 0);
}

TEST_F(NameNoteTest, ResetScoreLeavesTheNoteAsItWas) {
    FrmNameNote& w = nameNote(33);
    click(w, 33);
    w.mnu_reset_score_Click();
    EXPECT_TRUE(w.quiz().noteAnswered());
    EXPECT_EQ(w.NoteLabel->text(), "A");
    click(w, 30);
    EXPECT_EQ(w.lblStatus->text(), answered);
    EXPECT_EQ(w.lblNumGuesses->text(), "0");
}

struct JudgeCase {
    const char* name;
    std::vector<int> presses; // the answer is A4, key 33; later draws ask E5 (key 40)
    QString status, noteLabel;
    std::set<int> red;
    Messages midi;
    bool orvin;
};

TEST_F(NameNoteTest, EachPressIsJudged) {
    // The flourish: six notes rising to the answer, each ended by a reset and a note-off.
    Messages flourish = {off(69)}; // the note-off after the first reset
    for (int note = 64; note <= 69; ++note) {
        flourish.push_back(on(note));
        flourish.push_back(off(note));
    }
    auto then = [](Messages a, const Messages& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const std::vector<JudgeCase> cases = {
        {"a wrong key sounds and is named",
         {30},
         "That is not the correct key, you pressed 'F#'",
         "",
         {},
         {on(66), off(66)},
         false},
        {"the right key: flourish, red key, name and Orvin",
         {33},
         correct,
         "A",
         {33},
         then(flourish, {off(69)}),
         true},
        {"another key after the answer is silent",
         {33, 30},
         answered,
         "A",
         {33},
         then(flourish, {off(69), off(69)}),
         false},
        {"Middle C after the answer asks a new note",
         {33, 24},
         "",
         "",
         {},
         then(flourish, {off(69), on(76), off(76), off(76)}),
         false},
        {"Middle C before the answer is a wrong key",
         {24},
         "That is not the correct key, you pressed 'C'",
         "",
         {},
         {on(60), off(60)},
         false},
    };
    for (const JudgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        FrmNameNote& w = nameNote(33);
        test.random->values = {higherDraw(40)};
        for (int key : c.presses)
            click(w, key);
        EXPECT_EQ(w.lblStatus->text(), c.status);
        EXPECT_EQ(w.NoteLabel->text(), c.noteLabel);
        EXPECT_EQ(redKeys(w), c.red);
        EXPECT_EQ(sent(), c.midi);
        EXPECT_EQ(!w.imgOrvin->isHidden(), c.orvin);
    }
}

TEST_F(NameNoteTest, FlourishOnTheLowestKeysStaysValid) {
    FrmNameNote& w = nameNote(33);
    w.cmbRange_Click(1);
    test.random->values = {0.0};
    w.New_Note_Button_MouseDown(0, 0, 0, 0);
    ASSERT_EQ(w.quiz().targetNote(), 0);
    test.midiOut->clear();
    w.PanelWhite_MouseDown(0, 0, 0, 0, 0);
    const Messages m = sent();
    ASSERT_EQ(m.size(), 13u);
    EXPECT_EQ(m[1], on(31));
    EXPECT_EQ(m[11], on(36));
    EXPECT_EQ(redKeys(w), std::set<int>{0});

    // Indices no key has are ignored.
    test.midiOut->clear();
    for (int key : {-1, 65, 1000})
        w.PanelWhite_MouseDown(key, lessons::leftButton, 0, 0, 0);
    EXPECT_TRUE(sent().empty());
}

TEST_F(NameNoteTest, RevealedAnswerIsRedAndNamedButNotFound) {
    FrmNameNote& w = nameNote(33);
    click(w, 30);
    test.midiOut->clear();
    w.help_button_MouseDown(lessons::rightButton, 0, 0, 0);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(redKeys(w), std::set<int>{33});
    EXPECT_EQ(w.NoteLabel->text(), "A");
    EXPECT_FALSE(w.quiz().noteAnswered());
    EXPECT_EQ(w.lblNumGuesses->text(), "0");

    // A revealed Middle C is not found by pressing it: the press asks a new note.
    FrmNameNote& c = nameNote(24);
    c.help_button_MouseDown(lessons::middleButton, 0, 0, 0);
    test.random->values = {higherDraw(40)};
    click(c, 24);
    EXPECT_EQ(c.quiz().targetNote(), 40);
    EXPECT_EQ(c.lblNotesGuessed->text(), "0");
    EXPECT_EQ(sent(), (Messages{on(76), off(76), off(76)}));
}

TEST_F(NameNoteTest, EarButtonLeftPlaysAnyOtherButtonReveals) {
    FrmNameNote& w = nameNote(33);
    w.show();
    QTest::mouseClick(w.help_button, Qt::LeftButton);
    EXPECT_EQ(sent(), (Messages{on(69), off(69)}));
    EXPECT_EQ(test.midiOut->resetCount(), 1);
    EXPECT_EQ(w.NoteLabel->text(), "");

    QTest::keyClick(w.help_button, Qt::Key_Space); // as the left button
    EXPECT_EQ(sent(), (Messages{on(69), off(69), on(69), off(69)}));
    EXPECT_EQ(w.NoteLabel->text(), "");

    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        FrmNameNote& r = nameNote(33);
        r.show();
        QTest::mousePress(r.help_button, button);
        EXPECT_TRUE(sent().empty());
        EXPECT_EQ(r.NoteLabel->text(), "A");
        EXPECT_EQ(redKeys(r), std::set<int>{33});
        EXPECT_TRUE(r.help_button->isDown());
        QTest::mouseRelease(r.help_button, button);
        EXPECT_FALSE(r.help_button->isDown());
        EXPECT_EQ(sent(), Messages{off(69)});
    }

    // Left together with another button is no left click alone.
    FrmNameNote& both = nameNote(33);
    both.help_button_MouseDown(lessons::leftButton | lessons::rightButton, 0, 0, 0);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(both.NoteLabel->text(), "A");

    // Any button on New Note asks and sounds a new note, ended on release.
    both.show();
    test.random->values = {higherDraw(40)};
    QTest::mousePress(both.New_Note_Button, Qt::RightButton);
    EXPECT_EQ(both.quiz().targetNote(), 40);
    EXPECT_EQ(sent(), Messages{on(76)});
    QTest::mouseRelease(both.New_Note_Button, Qt::RightButton);
    EXPECT_EQ(sent(), (Messages{on(76), off(76)}));
    EXPECT_EQ(both.NoteLabel->text(), "");
    EXPECT_TRUE(redKeys(both).empty());
}

// The range option and the names selected in the list are what the next draw follows.
TEST_F(NameNoteTest, DrawsFollowTheRangeOptionAndTheSelectedNames) {
    FrmNameNote& w = nameNote(33);
    w.show();
    QTest::mouseClick(w.cmbRange[1], Qt::LeftButton);
    EXPECT_TRUE(w.cmbRange[1]->isChecked());
    EXPECT_FALSE(w.cmbRange[0]->isChecked());
    EXPECT_EQ(app->state.lastRangeOption, 1);
    w.lstKey->item(6)->setSelected(true);
    test.random->values = {0.0, (18 + 0.5) / 23};
    w.New_Note_Button_MouseDown(0, 0, 0, 0);
    EXPECT_EQ(w.quiz().targetNote(), 18); // F#3: the first draw, C2, is no F#
    EXPECT_TRUE(test.random->values.empty());
    EXPECT_EQ(sent(), Messages{on(54)});
}

TEST_F(NameNoteTest, DeselectingEveryNameLiftsTheFilter) {
    FrmNameNote& w = nameNote(33);
    w.lstKey->item(6)->setSelected(true);
    w.lstKey->item(6)->setSelected(false);
    test.random->values = {higherDraw(25), higherDraw(30)};
    w.New_Note_Button_MouseDown(0, 0, 0, 0);
    EXPECT_EQ(w.quiz().targetNote(), 25);
}

// The waits of the flourish and of Middle C run window events: the window may be closed, left
// or the program ended from inside them.
TEST_F(NameNoteTest, ClosingDuringTheFlourishStopsItAndUnloadsAfterwards) {
    useSteppingClock();
    FrmNameNote& w = nameNote(33);
    w.show();
    QPointer<QWidget> window(&w);
    later(w, [&w] { w.close(); });
    w.PanelWhite_MouseDown(33, lessons::leftButton, 0, 0, 0);
    EXPECT_EQ(sent(), (Messages{off(69), on(64), off(64)})); // the sounding note still ends
    EXPECT_TRUE(app->frmTitle().isVisible());
    EXPECT_FALSE(w.isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(app->loadedLessonWindow(shell::nameNoteCode), nullptr);

    // Loaded afresh next time.
    test.random->values = {higherDraw(40)};
    auto* fresh = qobject_cast<FrmNameNote*>(app->lessonWindow(shell::nameNoteCode));
    ASSERT_NE(fresh, nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(fresh->lblNotesGuessed->text(), "0");
    EXPECT_EQ(fresh->quiz().targetNote(), 40);
}

TEST_F(NameNoteTest, ExitDuringTheFlourishEndsItWithoutCrashing) {
    useSteppingClock();
    FrmNameNote& w = nameNote(33);
    w.show();
    later(w, [&w] { w.menus().item("mnu_exit")->trigger(); });
    w.PanelWhite_MouseDown(33, lessons::leftButton, 0, 0, 0);
    EXPECT_TRUE(test.process->ended);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(redKeys(w).empty()); // the flourish stopped
    // The program change of the exit, then the end of the note that was sounding.
    EXPECT_EQ(sent(), (Messages{off(69), on(64), 0xC0u, off(64)}));
}

TEST_F(NameNoteTest, LeavingDuringMiddleCKeepsTheWindowLoaded) {
    useSteppingClock();
    FrmNameNote& w = nameNote(24);
    w.show();
    w.PanelWhite_MouseDown(24, lessons::leftButton, 0, 0, 0); // found
    test.midiOut->clear();
    test.random->values = {higherDraw(40)};
    later(w, [&w] { w.menus().item("mnu_title")->trigger(); });
    click(w, 24);
    EXPECT_EQ(sent(), (Messages{on(76), off(76), off(76)}));
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(app->frmTitle().isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(app->loadedLessonWindow(shell::nameNoteCode), &w);
    EXPECT_EQ(w.quiz().targetNote(), 40);
}

TEST_F(NameNoteTest, PressesDuringTheFlourish) {
    useSteppingClock();
    // Another key while the flourish plays: the note is already found.
    FrmNameNote& w = nameNote(33);
    later(w, [&w] { click(w, 30); });
    click(w, 33);
    EXPECT_EQ(w.lblNumGuesses->text(), "1");
    EXPECT_EQ(w.lblStatus->text(), answered);
    EXPECT_EQ(w.NoteLabel->text(), "A");
    EXPECT_EQ(redKeys(w), std::set<int>{33});

    // New Note while it plays: the flourish ends there and the new note is the one to find.
    FrmNameNote& n = nameNote(33);
    test.random->values = {higherDraw(40)};
    later(n, [&n] { n.New_Note_Button_MouseDown(0, 0, 0, 0); });
    click(n, 33);
    EXPECT_EQ(n.quiz().targetNote(), 40);
    EXPECT_EQ(n.quiz().answerNote(), 40);
    EXPECT_EQ(n.NoteLabel->text(), "");
    EXPECT_TRUE(redKeys(n).empty());
    EXPECT_FALSE(n.quiz().noteAnswered());
    click(n, 40);
    EXPECT_EQ(n.lblStatus->text(), correct);
    EXPECT_EQ(n.lblNotesGuessed->text(), "2");
}

TEST_F(NameNoteTest, ClosingWhileTheFirstNotePlays) {
    useSteppingClock();
    makeLessonApp(false);
    openOutput();
    test.midiOut->clear();
    test.random->values = {higherDraw(33)};
    auto* w = qobject_cast<FrmNameNote*>(app->lessonWindow(shell::nameNoteCode));
    ASSERT_NE(w, nullptr);
    w->show();
    QPointer<QWidget> window(w);
    // Asked for again while the note plays: the same window.
    QWidget* again = nullptr;
    later(*w, [&] {
        again = app->lessonWindow(shell::nameNoteCode);
        w->close();
    });
    QCoreApplication::processEvents();
    EXPECT_EQ(again, w);
    EXPECT_EQ(sent(), (Messages{on(69), off(69)}));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

// Coming back from another program or from a message box is no new activation: the filter
// stays as the user set it. Coming from another window of the program clears it.
TEST_F(NameNoteTest, ReturningFromOutsideKeepsTheFilter) {
    FrmNameNote& w = nameNote(33);
    app->frmTitle().show();
    w.show();
    QApplication::setActiveWindow(&w);
    QCoreApplication::processEvents();
    w.lstKey->item(6)->setSelected(true);

    QApplication::setActiveWindow(nullptr);
    QApplication::setActiveWindow(&w);
    EXPECT_EQ(selectedRows(*w.lstKey), std::vector<int>{6});

    QApplication::setActiveWindow(&app->frmTitle());
    app->frmTitle().show();
    QApplication::setActiveWindow(&w);
    EXPECT_EQ(app->state.currentWindow, shell::nameNoteCode);
    EXPECT_TRUE(selectedRows(*w.lstKey).empty());
}
