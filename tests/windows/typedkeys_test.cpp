// The computer keyboard on the piano keyboard: the key map and base octave, one press at a
// time, shortcuts with Ctrl or Alt left alone; in both lessons a typed key acts as a click.
#include "support/lessontestbase.h"

#include "lessons/frmnamenote.h"
#include "lessons/frmnotetutor.h"
#include "lessons/pianokeyboard.h"

#include "shell/frmtitle.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <vector>

using lessons::PianoKeyboard;
using namespace testing_support;

namespace {

// A keyboard with the focus in a shown window; every down and up recorded as +k / -k - 1000.
class TypedKeys : public ::testing::Test {
  protected:
    TypedKeys() {
        window.resize(560, 160);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        keyboard.setFocus();
        QObject::connect(&keyboard, &PianoKeyboard::keyMouseDown,
                         [this](int k, int button, int shift, int x, int y) {
                             events.push_back(k);
                             EXPECT_EQ(button, lessons::leftButton);
                             lastShift = shift;
                             lastPlace = QPoint(x, y);
                         });
        QObject::connect(&keyboard, &PianoKeyboard::keyMouseUp,
                         [this](int k, int button, int, int x, int y) {
                             events.push_back(-k - 1000);
                             EXPECT_EQ(button, lessons::leftButton);
                             lastPlace = QPoint(x, y);
                         });
    }

    void type(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(&keyboard, key, modifiers);
    }
    static int up(int k) { return -k - 1000; }

    QWidget window;
    PianoKeyboard keyboard{7650, &window};
    std::vector<int> events;
    int lastShift = -1;
    QPoint lastPlace{-1, -1};
};

} // namespace

TEST_F(TypedKeys, TwoRowsPlayAnOctaveAndAHalfFromTheBaseOctave) {
    struct Row {
        Qt::Key key;
        int index; // at base octave 2, Middle C on A
    };
    const Row rows[] = {
        {Qt::Key_A, 24},         {Qt::Key_W, 25},          {Qt::Key_S, 26}, {Qt::Key_E, 27},
        {Qt::Key_D, 28},         {Qt::Key_F, 29},          {Qt::Key_T, 30}, {Qt::Key_G, 31},
        {Qt::Key_Y, 32},         {Qt::Key_H, 33},          {Qt::Key_U, 34}, {Qt::Key_J, 35},
        {Qt::Key_K, 36},         {Qt::Key_O, 37},          {Qt::Key_L, 38}, {Qt::Key_P, 39},
        {Qt::Key_Semicolon, 40}, {Qt::Key_Apostrophe, 41},
    };
    ASSERT_EQ(keyboard.baseOctave(), 2);
    for (const Row& row : rows) {
        events.clear();
        type(row.key);
        EXPECT_EQ(events, (std::vector<int>{row.index, up(row.index)})) << row.index;
        EXPECT_EQ(lastShift, 0);
        EXPECT_EQ(lastPlace, QPoint(0, 0));
        // The black keys lie on the row above the white ones.
        EXPECT_EQ(PianoKeyboard::isBlackKey(row.index),
                  row.key == Qt::Key_W || row.key == Qt::Key_E || row.key == Qt::Key_T ||
                      row.key == Qt::Key_Y || row.key == Qt::Key_U || row.key == Qt::Key_O ||
                      row.key == Qt::Key_P);
    }
    events.clear();
    for (Qt::Key key : {Qt::Key_Q, Qt::Key_R, Qt::Key_I, Qt::Key_Space, Qt::Key_1})
        type(key);
    EXPECT_TRUE(events.empty());
}

TEST_F(TypedKeys, ZAndXMoveTheBaseOctaveWithinTheKeyboard) {
    type(Qt::Key_Z);
    type(Qt::Key_A);
    EXPECT_EQ(events, (std::vector<int>{12, up(12)}));
    for (int i = 0; i < 5; ++i)
        type(Qt::Key_Z);
    EXPECT_EQ(keyboard.baseOctave(), PianoKeyboard::lowestBaseOctave);
    events.clear();
    type(Qt::Key_A);
    EXPECT_EQ(events, (std::vector<int>{0, up(0)}));

    for (int i = 0; i < 9; ++i)
        type(Qt::Key_X);
    EXPECT_EQ(keyboard.baseOctave(), PianoKeyboard::highestBaseOctave);
    events.clear();
    // From C6 the keys reach E6, the last key that can be played; above it nothing sounds.
    for (Qt::Key key : {Qt::Key_A, Qt::Key_D, Qt::Key_F, Qt::Key_K})
        type(key);
    EXPECT_EQ(events, (std::vector<int>{48, up(48), 52, up(52)}));
}

TEST_F(TypedKeys, OnePressAtATimeLikeTheMouse) {
    // Held keys repeat: one press. A second key ends the first; the first's release is then
    // nobody's.
    QTest::keyPress(&keyboard, Qt::Key_A);
    for (QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress}) {
        QKeyEvent repeat(type, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"), true);
        QApplication::sendEvent(&keyboard, &repeat);
    }
    EXPECT_EQ(events, (std::vector<int>{24}));
    events.clear();
    QTest::keyPress(&keyboard, Qt::Key_S);
    QTest::keyRelease(&keyboard, Qt::Key_A);
    QTest::keyRelease(&keyboard, Qt::Key_S);
    EXPECT_EQ(events, (std::vector<int>{up(24), 26, up(26)}));

    // Shift is passed on as with the mouse; the released key is found under either symbol.
    events.clear();
    QTest::keyPress(&keyboard, Qt::Key_Semicolon, Qt::ShiftModifier);
    EXPECT_EQ(lastShift, lessons::shiftMask);
    QTest::keyRelease(&keyboard, Qt::Key_Colon, Qt::ShiftModifier);
    EXPECT_EQ(events, (std::vector<int>{40, up(40)}));

    // Losing the focus while a key is held ends its press.
    events.clear();
    QTest::keyPress(&keyboard, Qt::Key_D);
    keyboard.clearFocus();
    QTest::keyRelease(&keyboard, Qt::Key_D);
    EXPECT_EQ(events, (std::vector<int>{28, up(28)}));

    // A mouse press ends a typed press first; typing while the mouse holds a key plays nothing.
    keyboard.setFocus();
    events.clear();
    QTest::keyPress(&keyboard, Qt::Key_D);
    QWidget* f = keyboard.key(29);
    const QPoint inF = f->mapTo(&window, QPoint(f->width() / 2, f->height() - 5));
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, inF);
    QTest::keyClick(&keyboard, Qt::Key_A);
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, inF);
    QTest::keyRelease(&keyboard, Qt::Key_D);
    EXPECT_EQ(events, (std::vector<int>{28, up(28), 29, up(29)}));
}

TEST_F(TypedKeys, ShortcutsWithCtrlOrAltKeepWorkingOneLetterOnesYield) {
    QAction accelerator(&window);
    accelerator.setShortcut(QKeySequence(Qt::ALT | Qt::Key_A));
    QAction withCtrl(&window);
    withCtrl.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    QAction oneLetter(&window);
    oneLetter.setShortcut(QKeySequence(Qt::Key_D));
    window.addActions({&accelerator, &withCtrl, &oneLetter});
    QSignalSpy accelerated(&accelerator, &QAction::triggered);
    QSignalSpy controlled(&withCtrl, &QAction::triggered);
    QSignalSpy lettered(&oneLetter, &QAction::triggered);

    type(Qt::Key_A, Qt::AltModifier);
    type(Qt::Key_S, Qt::ControlModifier);
    type(Qt::Key_D);
    EXPECT_EQ(accelerated.count(), 1);
    EXPECT_EQ(controlled.count(), 1);
    EXPECT_EQ(lettered.count(), 0);
    EXPECT_EQ(events, (std::vector<int>{28, up(28)}));
}

TEST_F(TypedKeys, ClickOnAKeyGivesTheKeyboardTheFocus) {
    keyboard.clearFocus();
    QWidget other(&window);
    other.setFocusPolicy(Qt::StrongFocus);
    other.setFocus();
    QWidget* c = keyboard.key(24);
    const QPoint inC = c->mapTo(&window, QPoint(c->width() / 2, c->height() - 5));
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, inC);
    EXPECT_TRUE(keyboard.hasFocus());
}

namespace {

class TypedKeysInLessons : public LessonTest {
  protected:
    template <typename Window> Window& lesson(int code) {
        auto* w = qobject_cast<Window*>(app->lessonWindow(code));
        EXPECT_NE(w, nullptr);
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        w->Panel3D3->setFocus();
        QCoreApplication::processEvents();
        test.midiOut->clear();
        return *w;
    }
};

} // namespace

TEST_F(TypedKeysInLessons, NoteTutorSoundsNamesAndJudgesATypedKey) {
    makeLessonApp(true);
    openOutput();
    auto& w = lesson<lessons::FrmNoteTutor>(shell::noteTutorCode);
    // Play Keyboard: the key sounds while held, is named and turns red.
    QTest::keyPress(w.Panel3D3, Qt::Key_A);
    EXPECT_EQ(sent(), Messages{on(60)});
    EXPECT_EQ(w.NoteLabel->text(), "C");
    EXPECT_EQ(redKeys(w), std::set<int>{24});
    QTest::keyRelease(w.Panel3D3, Qt::Key_A);
    EXPECT_EQ(sent(), (Messages{on(60), off(60)}));

    // Guess Note: the asked A4 typed is judged right.
    w.KeyMode_Click(1);
    test.random->values.push_back(testing_support::higherDraw(33));
    w.New_Note_Button_MouseDown(0, 0, 0, 0);
    w.New_Note_Button_MouseUp(0, 0, 0, 0);
    ASSERT_EQ(w.quiz().targetNote(), 33);
    test.midiOut->clear();
    w.Panel3D3->setFocus();
    QTest::keyClick(w.Panel3D3, Qt::Key_H);
    EXPECT_EQ(w.lblMessage->text(), "Correct, press the Note Button or Middle C for a new note!");
    EXPECT_EQ(redKeys(w), std::set<int>{33});
    EXPECT_EQ(sent(), (Messages{on(69), off(69)}));
}

TEST_F(TypedKeysInLessons, NameThatNoteJudgesATypedKey) {
    makeLessonApp(false);
    openOutput();
    test.random->values = {testing_support::higherDraw(33)}; // asks A4
    auto& w = lesson<lessons::FrmNameNote>(shell::nameNoteCode);
    QTest::keyClick(w.Panel3D3, Qt::Key_T);
    EXPECT_EQ(w.lblStatus->text(), "That is not the correct key, you pressed 'F#'");
    EXPECT_EQ(sent(), (Messages{on(66), off(66)}));
}
