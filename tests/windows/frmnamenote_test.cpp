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
using testing_support::later;
using testing_support::LessonTest;
using testing_support::Messages;
using testing_support::off;
using testing_support::on;
using testing_support::red;

namespace {

const QString correct = "Correct, press the Note Button or Middle C for a new note!";
const QString answered =
    "Your answer was correct, press the Note Button or Middle C for a new note.";

// The draw that asks key `key` in "Middle C and Higher" (keys 24..52).
double draw(int key) {
    return (key - 24 + 0.5) / 29;
}

class NameNoteTest : public LessonTest {
  protected:
    // The window loaded, its first note (key `firstKey`) played, and activated.
    FrmNameNote& window(int firstKey = 33) {
        makeLessonApp(false);
        openOutput();
        test.random->values = {draw(firstKey)};
        auto* w = qobject_cast<FrmNameNote*>(app->lessonWindow(shell::nameNoteCode));
        EXPECT_NE(w, nullptr);
        QCoreApplication::processEvents();
        EXPECT_EQ(w->targetNote, firstKey);
        w->Form_Activate();
        test.midiOut->clear();
        test.messageBoxes->boxes.clear();
        return *w;
    }

    static void press(FrmNameNote& w, int key) {
        w.PanelWhite_MouseDown(key, lessons::leftButton, 0, 0, 0);
        w.PanelWhite_MouseUp(key, lessons::leftButton, 0, 0, 0);
    }

    void newNote(FrmNameNote& w, int key) {
        test.random->values = {draw(key)};
        w.New_Note_Button_MouseDown(lessons::leftButton, 0, 0, 0);
        w.New_Note_Button_MouseUp(lessons::leftButton, 0, 0, 0);
        ASSERT_EQ(w.targetNote, key);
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

TEST(NameNoteFormat, AverageHasThousandsAndTwoDecimalsButNoLeadingZero) {
    const std::vector<std::pair<double, QString>> cases = {
        {0, ".00"},
        {0.5, ".50"},
        {0.004, ".00"},
        {0.995, "1.00"},
        {3, "3.00"},
        {4.0 / 3, "1.33"},
        {5.0 / 3, "1.67"},
        {0.625, ".63"},  // half rounds up
        {2.675, "2.68"}, // though its double lies just below
        {999.999, "1,000.00"},
        {1234.5, "1,234.50"},
        {1234567.891, "1,234,567.89"},
        {-1.5, "-1.50"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(lessons::formatAverage(value), text) << value;
}

TEST(NameNoteFormat, CaptionsReadBackAsTheirLeadingNumber) {
    const std::vector<std::pair<QString, int>> cases = {
        {"0", 0},     {"17", 17},
        {" 42", 42},  {"+5", 5},
        {"-3", -3},   {"", 0},
        {"abc", 0},   {"12abc", 12},
        {"2.75", 2},  {"1,234", 1},
        {"-", 0},     {"99999999999999999999", INT_MAX},
        {"\t 7 ", 7}, {QString(QChar(0x0663)), 0}, // only the digits 0 to 9 count
    };
    for (const auto& [caption, value] : cases)
        EXPECT_EQ(lessons::captionValue(caption), value) << caption.toStdString();
}

TEST_F(NameNoteTest, LoadPlaysTheFirstNoteAndActivationListsTheNames) {
    makeApp();
    music::buildNoteNames(app->state.noteTable, app->state.notation);
    app->output.openMidiOutput();
    app->state.musicOn = true;
    app->frmTitle().show();
    test.midiOut->clear();
    test.random->values = {draw(33)};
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
    EXPECT_FALSE(w->noteAnswered);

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

// After each step: the three counters and the average, and the sum behind the average.
struct ScoreStep {
    enum Kind { press, newNote, reveal, resetScore } kind;
    int key;   // press: the key pressed; newNote: the key asked
    int count; // press: how many times
    QString guesses, found, average;
    int total;
};

struct ScoreCase {
    const char* name;
    std::vector<ScoreStep> steps;
    int boxes = 0; // message 1003 shown
};

TEST_F(NameNoteTest, ScoreAfterEachStep) {
    using S = ScoreStep;
    // Every case starts on A4 (key 33); 30 is F#4, 40 E5, 24 Middle C.
    const std::vector<ScoreCase> cases = {
        {"found at the third guess",
         {{S::press, 30, 1, "1", "0", "0", 0},
          {S::press, 31, 1, "2", "0", "0", 0},
          {S::press, 33, 1, "3", "1", "0", 0},
          {S::newNote, 40, 1, "0", "1", "3.00", 3}}},
        {"guesses on a note never found are discarded",
         {{S::press, 30, 1, "1", "0", "0", 0},
          {S::press, 31, 1, "2", "0", "0", 0},
          {S::newNote, 40, 1, "0", "0", "0", 0},
          {S::press, 40, 1, "1", "1", "0", 0},
          {S::newNote, 33, 1, "0", "1", "1.00", 1}}},
        {"revealed, then clicked: one guess, one note",
         {{S::press, 30, 1, "1", "0", "0", 0},
          {S::reveal, 0, 1, "0", "0", "0", 0},
          {S::press, 30, 1, "0", "0", "0", 0}, // the name is shown: no guess
          {S::press, 33, 1, "1", "1", "0", 0},
          {S::newNote, 40, 1, "0", "1", "1.00", 1}}},
        {"presses after the note was found count nothing",
         {{S::press, 33, 1, "1", "1", "0", 0},
          {S::press, 30, 1, "1", "1", "0", 0},
          {S::press, 33, 1, "1", "1", "0", 0},
          {S::reveal, 0, 1, "1", "1", "0", 0}, // a found note keeps its guesses
          {S::newNote, 40, 1, "0", "1", "1.00", 1}}},
        {"the average of several notes",
         {{S::press, 33, 1, "1", "1", "0", 0},
          {S::newNote, 40, 1, "0", "1", "1.00", 1},
          {S::press, 40, 1, "1", "2", "1.00", 1},
          {S::newNote, 30, 1, "0", "2", "1.00", 2},
          {S::press, 31, 1, "1", "2", "1.00", 2},
          {S::press, 30, 1, "2", "3", "1.00", 2},
          {S::newNote, 40, 1, "0", "3", "1.33", 4}}},
        {"the hundredth wrong guess starts the count again",
         {{S::press, 30, 99, "99", "0", "0", 0},
          {S::press, 30, 1, "0", "0", "0", 0},
          {S::press, 30, 1, "1", "0", "0", 0},
          {S::press, 33, 1, "2", "1", "0", 0},
          {S::newNote, 40, 1, "0", "1", "2.00", 2}},
         1},
        {"Reset Score clears all three and the sum",
         {{S::press, 30, 1, "1", "0", "0", 0},
          {S::press, 33, 1, "2", "1", "0", 0},
          {S::newNote, 40, 1, "0", "1", "2.00", 2},
          {S::press, 40, 1, "1", "2", "2.00", 2},
          {S::resetScore, 0, 1, "0", "0", "0", 0},
          {S::newNote, 33, 1, "0", "0", "0", 0},
          {S::press, 31, 1, "1", "0", "0", 0},
          {S::press, 33, 1, "2", "1", "0", 0},
          {S::newNote, 40, 1, "0", "1", "2.00", 2}}},
    };
    for (const ScoreCase& c : cases) {
        SCOPED_TRACE(c.name);
        FrmNameNote& w = window(33);
        for (size_t i = 0; i < c.steps.size(); ++i) {
            const ScoreStep& s = c.steps[i];
            SCOPED_TRACE(i);
            switch (s.kind) {
            case S::press:
                for (int n = 0; n < s.count; ++n)
                    press(w, s.key);
                break;
            case S::newNote:
                newNote(w, s.key);
                break;
            case S::reveal:
                w.help_button_MouseDown(lessons::rightButton, 0, 0, 0);
                w.help_button_MouseUp(lessons::rightButton, 0, 0, 0);
                break;
            case S::resetScore:
                w.menus().item("mnu_reset_score")->trigger();
                break;
            }
            EXPECT_EQ(w.lblNumGuesses->text(), s.guesses);
            EXPECT_EQ(w.lblNotesGuessed->text(), s.found);
            EXPECT_EQ(w.lblAveGuesses->text(), s.average);
            EXPECT_EQ(w.totalGuesses, s.total);
        }
        ASSERT_EQ(test.messageBoxes->boxes.size(), static_cast<size_t>(c.boxes));
        if (c.boxes) {
            EXPECT_EQ(test.messageBoxes->boxes[0].caption, "Klavorin Information");
            EXPECT_EQ(test.messageBoxes->boxes[0].text.rfind("100 Guesses!  Did you know", 0), 0u);
        }
    }
}

TEST_F(NameNoteTest, ResetScoreLeavesTheNoteAsItWas) {
    FrmNameNote& w = window(33);
    press(w, 33);
    w.mnu_reset_score_Click();
    EXPECT_TRUE(w.noteAnswered);
    EXPECT_EQ(w.NoteLabel->text(), "A");
    press(w, 30);
    EXPECT_EQ(w.lblStatus->text(), answered);
    EXPECT_EQ(w.lblNumGuesses->text(), "0");
}

TEST_F(NameNoteTest, SumOfGuessesSaturatesInsteadOfOverflowing) {
    FrmNameNote& w = window(33);
    w.totalGuesses = std::numeric_limits<int>::max() - 1;
    w.lblNumGuesses->setText("5");
    w.lblNotesGuessed->setText("1");
    w.foldNoteScore();
    EXPECT_EQ(w.totalGuesses, std::numeric_limits<int>::max());
    EXPECT_EQ(w.lblAveGuesses->text(), "2,147,483,647.00");

    // Captions that are no numbers count 0.
    w.totalGuesses = 4;
    w.lblNumGuesses->setText("lots");
    w.lblNotesGuessed->setText("");
    w.foldNoteScore();
    EXPECT_EQ(w.totalGuesses, 4);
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
        FrmNameNote& w = window(33);
        test.random->values = {draw(40)};
        for (int key : c.presses)
            press(w, key);
        EXPECT_EQ(w.lblStatus->text(), c.status);
        EXPECT_EQ(w.NoteLabel->text(), c.noteLabel);
        EXPECT_EQ(redKeys(w), c.red);
        EXPECT_EQ(sent(), c.midi);
        EXPECT_EQ(!w.imgOrvin->isHidden(), c.orvin);
    }
}

TEST_F(NameNoteTest, FlourishOnTheLowestKeysStaysValid) {
    FrmNameNote& w = window(33);
    w.cmbRange_Click(1);
    test.random->values = {0.0};
    w.New_Note_Button_MouseDown(0, 0, 0, 0);
    ASSERT_EQ(w.targetNote, 0);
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
    FrmNameNote& w = window(33);
    press(w, 30);
    test.midiOut->clear();
    w.help_button_MouseDown(lessons::rightButton, 0, 0, 0);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(redKeys(w), std::set<int>{33});
    EXPECT_EQ(w.NoteLabel->text(), "A");
    EXPECT_FALSE(w.noteAnswered);
    EXPECT_EQ(w.lblNumGuesses->text(), "0");

    // A revealed Middle C is not found by pressing it: the press asks a new note.
    FrmNameNote& c = window(24);
    c.help_button_MouseDown(lessons::middleButton, 0, 0, 0);
    test.random->values = {draw(40)};
    press(c, 24);
    EXPECT_EQ(c.targetNote, 40);
    EXPECT_EQ(c.lblNotesGuessed->text(), "0");
    EXPECT_EQ(sent(), (Messages{on(76), off(76), off(76)}));
}

TEST_F(NameNoteTest, EarButtonLeftPlaysAnyOtherButtonReveals) {
    FrmNameNote& w = window(33);
    w.show();
    QTest::mouseClick(w.help_button, Qt::LeftButton);
    EXPECT_EQ(sent(), (Messages{on(69), off(69)}));
    EXPECT_EQ(test.midiOut->resetCount(), 1);
    EXPECT_EQ(w.NoteLabel->text(), "");

    QTest::keyClick(w.help_button, Qt::Key_Space); // as the left button
    EXPECT_EQ(sent(), (Messages{on(69), off(69), on(69), off(69)}));
    EXPECT_EQ(w.NoteLabel->text(), "");

    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        FrmNameNote& r = window(33);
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
    FrmNameNote& both = window(33);
    both.help_button_MouseDown(lessons::leftButton | lessons::rightButton, 0, 0, 0);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(both.NoteLabel->text(), "A");

    // Any button on New Note asks and sounds a new note, ended on release.
    both.show();
    test.random->values = {draw(40)};
    QTest::mousePress(both.New_Note_Button, Qt::RightButton);
    EXPECT_EQ(both.targetNote, 40);
    EXPECT_EQ(sent(), Messages{on(76)});
    QTest::mouseRelease(both.New_Note_Button, Qt::RightButton);
    EXPECT_EQ(sent(), (Messages{on(76), off(76)}));
    EXPECT_EQ(both.NoteLabel->text(), "");
    EXPECT_TRUE(redKeys(both).empty());
}

struct DrawCase {
    const char* name;
    int range;
    std::vector<int> selected; // lstKey rows
    std::vector<double> draws;
    int expected;
    size_t left; // draws not used
};

TEST_F(NameNoteTest, DrawsFollowTheRangeAndTheNameFilter) {
    const double top = std::nextafter(1.0, 0.0);
    std::vector<double> noFsharp(101, 0.0); // 101 draws of Middle C
    noFsharp.push_back(draw(30));
    const std::vector<DrawCase> cases = {
        {"higher: lowest", 0, {}, {0.0}, 24, 0},
        {"higher: highest", 0, {}, {top}, 52, 0},
        {"lower: lowest", 1, {}, {0.0}, 0, 0},
        {"lower: highest is Bb3, never B3", 1, {}, {top}, 22, 0},
        {"entire: highest", 2, {}, {top}, 52, 0},
        {"faulty draws stay in range", 1, {}, {1.0}, 0, 0},
        {"no filter takes the first draw", 0, {}, {draw(25), draw(30)}, 25, 1},
        {"F# only: the first F#", 0, {6}, {draw(24), draw(25), draw(30), draw(42)}, 30, 1},
        {"F# only: any octave", 0, {6}, {draw(41), draw(54 - 12)}, 42, 0},
        {"C or F#", 0, {0, 6}, {draw(26), draw(36), draw(30)}, 36, 1},
        {"F# only, lower range", 1, {6}, {0.0, (18 + 0.5) / 23}, 18, 0},
        {"101 draws without F#: the 101st stands", 0, {6}, noFsharp, 24, 1},
    };
    for (const DrawCase& c : cases) {
        SCOPED_TRACE(c.name);
        FrmNameNote& w = window(33);
        w.show();
        QTest::mouseClick(w.cmbRange[c.range], Qt::LeftButton);
        EXPECT_TRUE(w.cmbRange[c.range]->isChecked());
        EXPECT_EQ(app->state.lastRangeOption, c.range);
        for (int row : c.selected)
            w.lstKey->item(row)->setSelected(true);
        test.random->values.assign(c.draws.begin(), c.draws.end());
        const int reseeds = test.random->reseeds;
        w.New_Note_Button_MouseDown(0, 0, 0, 0);
        EXPECT_EQ(w.targetNote, c.expected);
        EXPECT_EQ(w.answerNote, c.expected);
        EXPECT_EQ(test.random->values.size(), c.left);
        EXPECT_EQ(test.random->reseeds - reseeds, static_cast<int>(c.draws.size() - c.left));
    }
}

TEST_F(NameNoteTest, DeselectingEveryNameLiftsTheFilter) {
    FrmNameNote& w = window(33);
    w.lstKey->item(6)->setSelected(true);
    w.lstKey->item(6)->setSelected(false);
    test.random->values = {draw(25), draw(30)};
    w.New_Note_Button_MouseDown(0, 0, 0, 0);
    EXPECT_EQ(w.targetNote, 25);
}

// The waits of the flourish and of Middle C run window events: the window may be closed, left
// or the program ended from inside them.
TEST_F(NameNoteTest, ClosingDuringTheFlourishStopsItAndUnloadsAfterwards) {
    useSteppingClock();
    FrmNameNote& w = window(33);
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
    test.random->values = {draw(40)};
    auto* fresh = qobject_cast<FrmNameNote*>(app->lessonWindow(shell::nameNoteCode));
    ASSERT_NE(fresh, nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(fresh->lblNotesGuessed->text(), "0");
    EXPECT_EQ(fresh->targetNote, 40);
}

TEST_F(NameNoteTest, ExitDuringTheFlourishEndsItWithoutCrashing) {
    useSteppingClock();
    FrmNameNote& w = window(33);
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
    FrmNameNote& w = window(24);
    w.show();
    w.PanelWhite_MouseDown(24, lessons::leftButton, 0, 0, 0); // found
    test.midiOut->clear();
    test.random->values = {draw(40)};
    later(w, [&w] { w.menus().item("mnu_title")->trigger(); });
    press(w, 24);
    EXPECT_EQ(sent(), (Messages{on(76), off(76), off(76)}));
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(app->frmTitle().isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(app->loadedLessonWindow(shell::nameNoteCode), &w);
    EXPECT_EQ(w.targetNote, 40);
}

TEST_F(NameNoteTest, PressesDuringTheFlourish) {
    useSteppingClock();
    // Another key while the flourish plays: the note is already found.
    FrmNameNote& w = window(33);
    later(w, [&w] { press(w, 30); });
    press(w, 33);
    EXPECT_EQ(w.lblNumGuesses->text(), "1");
    EXPECT_EQ(w.lblStatus->text(), answered);
    EXPECT_EQ(w.NoteLabel->text(), "A");
    EXPECT_EQ(redKeys(w), std::set<int>{33});

    // New Note while it plays: the flourish ends there and the new note is the one to find.
    FrmNameNote& n = window(33);
    test.random->values = {draw(40)};
    later(n, [&n] { n.New_Note_Button_MouseDown(0, 0, 0, 0); });
    press(n, 33);
    EXPECT_EQ(n.targetNote, 40);
    EXPECT_EQ(n.answerNote, 40);
    EXPECT_EQ(n.NoteLabel->text(), "");
    EXPECT_TRUE(redKeys(n).empty());
    EXPECT_FALSE(n.noteAnswered);
    press(n, 40);
    EXPECT_EQ(n.lblStatus->text(), correct);
    EXPECT_EQ(n.lblNotesGuessed->text(), "2");
}

TEST_F(NameNoteTest, ClosingWhileTheFirstNotePlays) {
    useSteppingClock();
    makeApp();
    music::buildNoteNames(app->state.noteTable, app->state.notation);
    app->output.openMidiOutput();
    app->state.musicOn = true;
    test.midiOut->clear();
    test.random->values = {draw(33)};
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
    FrmNameNote& w = window(33);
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
