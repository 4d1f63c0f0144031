// The Chord Encyclopedia window: its layout, the keys marked on the rendered picture, the notes
// sent while "Hear and See" is held, and moving to and from the window.
#include "support/lessontestbase.h"

#include "lessons/chordkeyspicture.h"
#include "lessons/chordpictures.h"
#include "lessons/frmchord.h"

#include "shell/frmtitle.h"
#include "shell/picturebox.h"

#include "base/layout.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <set>

using lessons::FrmChord;
using namespace testing_support;

namespace {

constexpr int slotCount = music::chordKeyboardUsed;

// A point well inside key `slot` of the chord key table, in the bitmap's pixels: the upper
// part of a black key, the lower part of a white one.
QPoint insideKey(const music::ChordKey& key) {
    return key.shape == music::KeyShape::blackKey ? QPoint(key.x + 7, 30) : QPoint(key.x + 10, 95);
}

class ChordTest : public LessonTest {
  protected:
    FrmChord& window() {
        makeLessonApp(false);
        music::buildChordTable(app->state.chordTables);
        openOutput();
        auto* w = qobject_cast<FrmChord*>(app->lessonWindow(shell::chordCode));
        EXPECT_NE(w, nullptr);
        w->show();
        QCoreApplication::processEvents();
        test.midiOut->clear();
        return *w;
    }

    static void choose(FrmChord& w, int root, int type, int inversion) {
        w.key->setCurrentIndex(root);
        w.cmbChordType->setCurrentIndex(type);
        w.root_opt[inversion]->click();
    }

    // The picture as it is on the screen, one pixel per pixel of the bitmap.
    static QImage rendered(FrmChord& w) {
        QImage image = w.picChordKeys->grab().toImage();
        const QPoint origin = w.picChordKeys->pictureOrigin();
        return image.copy(QRect(origin, lessons::chordKeyboardPictureSize));
    }

    // Slots of the chord key table whose inside shows red.
    std::set<int> redSlots(FrmChord& w) const {
        const QImage image = rendered(w);
        std::set<int> marked;
        for (int slot = 0; slot < slotCount; ++slot) {
            const QPoint at = insideKey(app->state.chordTables.chordKeyboard[slot]);
            if (QColor(image.pixel(at)) == red)
                marked.insert(slot);
        }
        return marked;
    }

    static std::vector<int> noteOns(const Messages& messages) {
        std::vector<int> notes;
        for (std::uint32_t m : messages)
            if ((m & 0xF0) == 0x90)
                notes.push_back(static_cast<int>((m >> 8) & 0x7F));
        return notes;
    }
};

} // namespace

TEST_F(ChordTest, ControlsSitWhereTheLayoutPutsThemWithTheirFontsAndColours) {
    FrmChord& w = window();
    EXPECT_EQ(w.client->size(), QSize(568, 370));
    EXPECT_EQ(w.picChordKeys->geometry(), QRect(10, 12, 548, 118));
    EXPECT_FALSE(w.Picture2->isVisibleTo(&w));
    EXPECT_EQ(w.view_button->geometry(), QRect(436, 228, 99, 66));
    EXPECT_EQ(w.root_opt[3]->geometry(), QRect(9, 75, 125, 20));
    EXPECT_DOUBLE_EQ(w.ctext->font().pointSizeF(), 15.75);
    EXPECT_DOUBLE_EQ(w.lblMessage->font().pointSizeF(), 9.75);
    EXPECT_DOUBLE_EQ(w.Label2->font().pointSizeF(), 9);
    EXPECT_EQ(w.ctext->palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_EQ(w.Label1->palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_EQ(w.lblMessage->palette().color(QPalette::WindowText), red);
    EXPECT_EQ(w.view_button->text(), "Hear and See");
    EXPECT_EQ(w.view_button->iconSize(), QSize(65, 36));
    EXPECT_EQ(w.picChordKeys->cursor().shape(), Qt::ArrowCursor);
    // Every text fits its box.
    for (QWidget* control : std::initializer_list<QWidget*>{
             w.Label1, w.Label2, w.root_opt[0], w.root_opt[1], w.root_opt[2], w.root_opt[3]})
        EXPECT_LE(control->sizeHint().width(), control->width())
            << control->objectName().toStdString();
}

TEST_F(ChordTest, LargeFontsNarrowThePictureAndMoveItRight) {
    makeLessonApp(false);
    app->state.largeFonts = 1;
    auto* w = qobject_cast<FrmChord*>(app->lessonWindow(shell::chordCode));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->picChordKeys->geometry(), base::twipsRect(1000, 180, 6520, 1770));
    EXPECT_EQ(w->ctext->geometry(), base::twipsRect(150, 2160, 8205, 525));
}

TEST_F(ChordTest, StartsOnCMajorWithNoInversionCheckedAndThePlainPicture) {
    FrmChord& w = window();
    EXPECT_EQ(w.key->currentText(), "C");
    EXPECT_EQ(w.key->count(), 12);
    EXPECT_EQ(w.cmbChordType->currentText(), "Major");
    EXPECT_EQ(w.cmbChordType->count(), 16);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(w.root_opt[i]->isChecked()) << i;
        EXPECT_EQ(w.root_opt[i]->isEnabled(), i < 3) << i;
    }
    EXPECT_EQ(w.lblMessage->text(), "");
    EXPECT_EQ(w.lblAlternateName->text(), "Alternate Name: M;Maj");
    EXPECT_EQ(w.ctext->text(), "");
    EXPECT_EQ(redSlots(w), std::set<int>{});
    EXPECT_EQ(app->state.lastInversionOption, 99);
}

TEST_F(ChordTest, CMajorRootPositionIsMarkedAndSoundsWhileTheButtonIsHeld) {
    FrmChord& w = window();
    QToolButton* button = w.view_button;
    QTest::mousePress(button, Qt::LeftButton, {}, button->rect().center());
    EXPECT_EQ(sent(), (Messages{on(60), on(64), on(67)}));
    EXPECT_EQ(test.midiOut->resetCount(), 0);
    EXPECT_EQ(redSlots(w), (std::set<int>{0, 4, 7}));
    EXPECT_EQ(w.ctext->text(), "C Major : Root Position");
    EXPECT_TRUE(w.root_opt[0]->isChecked());
    EXPECT_EQ(app->state.lastInversionOption, 0);

    // Each key is outlined in black over the bitmap: C4's left and right edges.
    const QImage image = rendered(w);
    EXPECT_EQ(QColor(image.pixel(8, 95)), QColor(Qt::black));
    EXPECT_EQ(QColor(image.pixel(29, 95)), QColor(Qt::black));
    EXPECT_EQ(QColor(image.pixel(9, 95)), red);
    EXPECT_EQ(QColor(image.pixel(28, 95)), red);

    test.midiOut->clear();
    QTest::mouseRelease(button, Qt::LeftButton, {}, button->rect().center());
    // Two resets, each with the note-off of the last note, then positions 1 to 4.
    EXPECT_EQ(sent(), (Messages{off(67), off(67), off(60), off(64), off(67), off(0)}));
    EXPECT_EQ(test.midiOut->resetCount(), 2);
    using Kind = testing_support::RecordingMidiOut::Event::Kind;
    ASSERT_EQ(test.midiOut->events.size(), 8u);
    EXPECT_EQ(test.midiOut->events[0].kind, Kind::Reset);
    EXPECT_EQ(test.midiOut->events[2].kind, Kind::Reset);
    // The marks stay after the release and through a repaint.
    w.picChordKeys->repaint();
    EXPECT_EQ(redSlots(w), (std::set<int>{0, 4, 7}));
}

TEST_F(ChordTest, EveryMouseButtonPressesAndTheSpaceKeyToo) {
    FrmChord& w = window();
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        test.midiOut->clear();
        QTest::mousePress(w.view_button, button, {}, w.view_button->rect().center());
        EXPECT_EQ(noteOns(sent()), (std::vector<int>{60, 64, 67}));
        QTest::mouseRelease(w.view_button, button, {}, w.view_button->rect().center());
        EXPECT_EQ(test.midiOut->resetCount(), 2);
    }
    test.midiOut->clear();
    w.view_button->setFocus();
    QTest::keyPress(w.view_button, Qt::Key_Space);
    EXPECT_EQ(noteOns(sent()), (std::vector<int>{60, 64, 67}));
    QTest::keyRelease(w.view_button, Qt::Key_Space);
    EXPECT_EQ(test.midiOut->resetCount(), 2);
}

TEST_F(ChordTest, ASecondPressWipesTheFirstChordsMarks) {
    FrmChord& w = window();
    choose(w, 0, 3, 3); // C 7, third inversion: C5, E5, G5 raised, B flat 4 stays
    w.view_button_MouseDown(lessons::leftButton, 0, 0, 0);
    EXPECT_EQ(noteOns(sent()), (std::vector<int>{72, 76, 79, 70}));
    EXPECT_EQ(redSlots(w), (std::set<int>{10, 12, 16, 19}));
    w.view_button_MouseUp(lessons::leftButton, 0, 0, 0);

    choose(w, 2, 1, 1); // D Minor, first inversion: D5 raised, F4 and A4
    test.midiOut->clear();
    w.view_button_MouseDown(lessons::leftButton, 0, 0, 0);
    EXPECT_EQ(noteOns(sent()), (std::vector<int>{74, 65, 69}));
    EXPECT_EQ(redSlots(w), (std::set<int>{5, 9, 14}));
    EXPECT_EQ(w.ctext->text(), "D Minor : First Inversion");
    test.midiOut->clear();
    w.view_button_MouseUp(lessons::leftButton, 0, 0, 0);
    // Position 4 still holds the seventh of the chord before.
    EXPECT_EQ(sent(), (Messages{off(69), off(69), off(74), off(65), off(69), off(70)}));
}

TEST_F(ChordTest, WithMusicOffTheKeysAreMarkedButNothingSounds) {
    FrmChord& w = window();
    app->state.musicOn = false;
    w.view_button_MouseDown(lessons::leftButton, 0, 0, 0);
    w.view_button_MouseUp(lessons::leftButton, 0, 0, 0);
    EXPECT_EQ(noteOns(sent()), std::vector<int>{});
    EXPECT_EQ(redSlots(w), (std::set<int>{0, 4, 7}));
}

TEST_F(ChordTest, ChoosingWithoutPressingLeavesThePictureAndCaption) {
    FrmChord& w = window();
    w.view_button_MouseDown(lessons::leftButton, 0, 0, 0);
    w.view_button_MouseUp(lessons::leftButton, 0, 0, 0);
    const QImage before = rendered(w);
    test.midiOut->clear();
    choose(w, 6, 5, 1);
    w.key->setCurrentIndex(11);
    w.cmbChordType->setCurrentIndex(15);
    EXPECT_EQ(rendered(w), before);
    EXPECT_EQ(w.ctext->text(), "C Major : Root Position");
    // Letting go of an option ends any sound, as stopChord does.
    QTest::mouseClick(w.root_opt[0], Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(sent(), (Messages{off(67)}));
    EXPECT_EQ(test.midiOut->resetCount(), 1);
    EXPECT_EQ(app->state.lastInversionOption, 0);
    EXPECT_EQ(rendered(w), before);
}

TEST_F(ChordTest, OptionsFollowTheChordType) {
    FrmChord& w = window();
    w.cmbChordType->setCurrentIndex(3); // "7"
    EXPECT_TRUE(w.root_opt[3]->isEnabled());
    w.root_opt[3]->click();
    w.cmbChordType->setCurrentIndex(0); // "Major"
    EXPECT_FALSE(w.root_opt[3]->isEnabled());
    for (QRadioButton* option : w.root_opt)
        EXPECT_FALSE(option->isChecked());
    w.view_button_MouseDown(lessons::leftButton, 0, 0, 0);
    EXPECT_EQ(w.ctext->text(), "C Major : Root Position");
    EXPECT_TRUE(w.root_opt[0]->isChecked());
    w.view_button_MouseUp(lessons::leftButton, 0, 0, 0);

    w.cmbChordType->setCurrentIndex(14); // "Minor 9"
    EXPECT_TRUE(w.root_opt[0]->isChecked());
    for (int i = 1; i < 4; ++i)
        EXPECT_FALSE(w.root_opt[i]->isEnabled()) << i;
    EXPECT_EQ(w.lblMessage->text(), "Only the root position is shown for this chord.");
    EXPECT_EQ(w.lblAlternateName->text(), "Alternate Name: m9;min9");
    w.cmbChordType->setCurrentIndex(5); // "Minor 7"
    for (QRadioButton* option : w.root_opt)
        EXPECT_TRUE(option->isEnabled());
    EXPECT_EQ(w.lblMessage->text(), "");
}

TEST_F(ChordTest, ADamagedTableDrawsAndSoundsNothing) {
    FrmChord& w = window();
    app->state.chordTables.chordIntervals[0][2] = 40; // a step past slot 28
    w.view_button_MouseDown(lessons::leftButton, 0, 0, 0);
    EXPECT_EQ(noteOns(sent()), std::vector<int>{});
    EXPECT_EQ(redSlots(w), std::set<int>{});
    w.view_button_MouseUp(lessons::leftButton, 0, 0, 0);

    music::buildChordTable(app->state.chordTables);
    w.key->setCurrentIndex(-1); // no root chosen
    w.view_button_MouseDown(lessons::leftButton, 0, 0, 0);
    w.view_button_MouseUp(lessons::leftButton, 0, 0, 0);
    EXPECT_EQ(noteOns(sent()), std::vector<int>{});
    EXPECT_TRUE(test.messageBoxes->boxes.empty());
}

TEST_F(ChordTest, HidingTheWindowWhileTheButtonIsHeldEndsTheChord) {
    FrmChord& w = window();
    w.view_button_MouseDown(lessons::leftButton, 0, 0, 0);
    test.midiOut->clear();
    w.hide();
    EXPECT_EQ(test.midiOut->resetCount(), 2);
    test.midiOut->clear();
    w.show();
    w.hide();
    EXPECT_EQ(test.midiOut->resetCount(), 0);
}

// Every road by which the button loses its press before the release ends the chord at once,
// as a release does; the release that may still come afterwards sends nothing more.
TEST_F(ChordTest, AChordEndsWhenTheButtonLosesItsPressByAnyRoad) {
    struct Road {
        const char* name;
        bool byKey; // Space holds the button, else the left mouse button
        std::function<void(FrmChord&)> lose;
    };
    const Road roads[] = {
        {"Tab moves the focus on", true,
         [](FrmChord& w) { QTest::keyClick(w.view_button, Qt::Key_Tab); }},
        {"a click gives another control the focus", false,
         [](FrmChord& w) { w.key->setFocus(Qt::MouseFocusReason); }},
        {"a menu pops up and takes the mouse", false,
         [](FrmChord& w) {
             auto* menu = w.menuBar()->actions().at(1)->menu(); // View
             menu->popup(w.mapToGlobal(QPoint(20, 20)));
             QCoreApplication::processEvents();
             menu->hide();
         }},
        {"another window becomes active", true,
         [](FrmChord& w) {
             QApplication::setActiveWindow(&w);
             QWidget other;
             other.show();
             QApplication::setActiveWindow(&other);
             QCoreApplication::processEvents();
             EXPECT_FALSE(w.isActiveWindow());
         }},
    };
    // Presses "Hear and See" with Space or the left mouse button, or lets go of it.
    const auto holdButton = [](FrmChord& w, bool byKey, bool down) {
        const QPoint centre = w.view_button->rect().center();
        if (byKey && down)
            QTest::keyPress(w.view_button, Qt::Key_Space);
        else if (byKey)
            QTest::keyRelease(w.view_button, Qt::Key_Space);
        else if (down)
            QTest::mousePress(w.view_button, Qt::LeftButton, {}, centre);
        else
            QTest::mouseRelease(w.view_button, Qt::LeftButton, {}, centre);
    };
    FrmChord& w = window();
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        QApplication::setActiveWindow(&w);
        w.view_button->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(w.view_button->hasFocus());
        test.midiOut->clear();
        holdButton(w, road.byKey, true);
        ASSERT_EQ(noteOns(sent()), (std::vector<int>{60, 64, 67}));
        test.midiOut->clear();
        road.lose(w);
        EXPECT_EQ(test.midiOut->resetCount(), 2);
        EXPECT_EQ(sent(), (Messages{off(67), off(67), off(60), off(64), off(67), off(0)}));
        EXPECT_FALSE(w.view_button->isDown());
        test.midiOut->clear();
        holdButton(w, road.byKey, false);
        EXPECT_EQ(test.midiOut->events.size(), 0u);
    }
}

TEST_F(ChordTest, AClickOnADisabledOptionDoesNothing) {
    FrmChord& w = window(); // "Major": Third Inversion is disabled
    ASSERT_FALSE(w.root_opt[3]->isEnabled());
    QTest::mouseClick(w.root_opt[3], Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(test.midiOut->events.size(), 0u);
    EXPECT_EQ(app->state.lastInversionOption, 99);
    EXPECT_FALSE(w.root_opt[3]->isChecked());
}

TEST_F(ChordTest, OpensFromTheMainMenuAndGoesBackKeepingItsChoices) {
    makeLessonApp(false);
    music::buildChordTable(app->state.chordTables);
    openOutput();
    app->frmTitle().show();
    QCoreApplication::processEvents();
    app->frmTitle().Label7_Click(0);
    QCoreApplication::processEvents();
    auto* w = qobject_cast<FrmChord*>(app->loadedLessonWindow(shell::chordCode));
    ASSERT_NE(w, nullptr);
    w->Form_Activate(); // the offscreen platform may not activate it
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(app->frmTitle().isVisible());
    EXPECT_EQ(app->state.currentWindow, shell::chordCode);
    EXPECT_EQ(w->windowTitle(), "Klavorin for Windows : Chord Encyclopedia");

    w->cmbChordType->setCurrentIndex(4);
    w->root_opt[2]->click();
    w->menus().item("mnu_title")->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(app->frmTitle().isVisible());
    EXPECT_FALSE(w->isVisible());

    app->frmTitle().menus().item("mnu_chord")->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->cmbChordType->currentText(), "Major 7");
    EXPECT_TRUE(w->root_opt[2]->isChecked());
    EXPECT_EQ(app->state.lastInversionOption, 2);

    // The View items lead to the three other windows that are loaded.
    w->menus().item("mnu_name_note")->trigger();
    QCoreApplication::processEvents();
    EXPECT_FALSE(w->isVisible());
    ASSERT_NE(app->loadedLessonWindow(shell::nameNoteCode), nullptr);
    EXPECT_TRUE(app->loadedLessonWindow(shell::nameNoteCode)->isVisible());

    // The close box brings back the main menu; the window loads afresh, the last option stays.
    app->frmTitle().menus().item("mnu_chord")->trigger();
    QCoreApplication::processEvents();
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(app->frmTitle().isVisible());
    EXPECT_EQ(app->loadedLessonWindow(shell::chordCode), nullptr);
    auto* fresh = qobject_cast<FrmChord*>(app->lessonWindow(shell::chordCode));
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->cmbChordType->currentText(), "Major");
    EXPECT_FALSE(fresh->root_opt[2]->isChecked());
    EXPECT_EQ(app->state.lastInversionOption, 2);
}
