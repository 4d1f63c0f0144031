// The Keyboard Basics window: its start state on every activation, the topics, the key
// signatures drawn and played, the Great Staff's names, keyboard use, layout and navigation.
#include "support/lessontestbase.h"
#include "support/rendering.h"

#include "lessons/frmkeyboard.h"
#include "lessons/frmkeyboardlayout.h"
#include "lessons/keyboardbasics.h"
#include "lessons/pointerline.h"
#include "lessons/questionmarkpanel.h"
#include "lessons/staffwidget.h"

#include "shell/frmtitle.h"
#include "shell/picturebox.h"

#include "base/layout.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>

#include <QPointer>

#include <algorithm>
#include <vector>

using lessons::FrmKeyboard;
using namespace testing_support;

namespace {

std::vector<int> noteOns(const Messages& messages) {
    std::vector<int> notes;
    for (std::uint32_t m : messages)
        if ((m & 0xF0) == 0x90)
            notes.push_back(int((m >> 8) & 0x7F));
    return notes;
}

std::vector<int> scaleFrom(int start) {
    std::vector<int> notes;
    for (int step : {0, 2, 4, 5, 7, 9, 11, 12})
        notes.push_back(start + step);
    return notes;
}

const char* const arrays[4] = {"trebimg", "bassimg", "trebbimg", "bassbimg"};

class KeyboardTest : public LessonTest {
  protected:
    FrmKeyboard& window() {
        makeLessonApp(false);
        openOutput();
        auto* w = qobject_cast<FrmKeyboard*>(app->lessonWindow(shell::keyboardCode));
        EXPECT_NE(w, nullptr);
        w->Form_Activate();
        test.midiOut->clear();
        return *w;
    }

    // The names of the accidental pictures shown, as "trebimg_0".
    static std::vector<std::string> shownSigns(const FrmKeyboard& w) {
        std::vector<std::string> shown;
        for (const char* array : arrays)
            for (int slot = 0; slot < 7; ++slot)
                if (QWidget* sign = w.signatureStaff->signPicture(array, slot);
                    sign && sign->isVisibleTo(w.signatureStaff))
                    shown.push_back(sign->objectName().toStdString());
        std::sort(shown.begin(), shown.end());
        return shown;
    }

    static std::vector<std::string> slotNames(const char* first, const char* second, int count) {
        std::vector<std::string> names;
        for (const char* array : {first, second})
            for (int slot = 0; slot < count; ++slot)
                names.push_back(base::controlName(array, slot).toStdString());
        std::sort(names.begin(), names.end());
        return names;
    }

    static std::vector<std::string> sorted(std::vector<std::string> names) {
        std::sort(names.begin(), names.end());
        return names;
    }

    static void choose(FrmKeyboard& w, int row) { w.lstKeySigName->setCurrentRow(row); }
};

} // namespace

TEST_F(KeyboardTest, EveryActivationStartsOnCMajorWithNoAccidentalAndNothingSounding) {
    FrmKeyboard& w = window();
    app->frmTitle().show();
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        w.Form_Activate();
        EXPECT_EQ(app->state.currentWindow, shell::keyboardCode);
        EXPECT_EQ(w.windowTitle(), "Klavorin for Windows : Keyboard Basics");
        ASSERT_EQ(w.lstKeySigName->count(), 15);
        for (int i = 0; i < 15; ++i)
            EXPECT_EQ(w.lstKeySigName->item(i)->text().toStdString(), music::keySignatureText(i));
        EXPECT_EQ(w.lstKeySigName->currentItem()->text(), "C Major/A Minor");
        EXPECT_TRUE(w.lstKeySigName->currentItem()->isSelected());
        EXPECT_TRUE(w.model().keySigClickEnabled);
        EXPECT_TRUE(shownSigns(w).empty());
        EXPECT_TRUE(sent().empty());
        EXPECT_FALSE(app->frmTitle().isVisible());
        choose(w, 14); // left behind for the next visit
        test.midiOut->clear();
    }
    EXPECT_EQ(w.tabKeyboard->tabText(0), "Keyboard");
    EXPECT_EQ(w.tabKeyboard->tabText(1), "Key Signatures");
    EXPECT_EQ(w.tabKeyboard->tabText(2), "Great Staff");
}

TEST_F(KeyboardTest, FMajorShowsBFlatOnBothStavesAndPlaysThenCMajorRemovesIt) {
    FrmKeyboard& w = window();
    choose(w, 0);
    EXPECT_EQ(shownSigns(w), sorted({"trebbimg_0", "bassbimg_0"}));
    EXPECT_EQ(w.signatureStaff->sign("trebbimg", 0), lessons::StaffSign::flat);
    EXPECT_EQ(w.signatureStaff->signPicture("trebbimg", 0)->accessibleName(),
              "B flat on the treble staff");
    EXPECT_EQ(w.signatureStaff->signPicture("bassbimg", 0)->accessibleName(),
              "B flat on the bass staff");
    EXPECT_EQ(w.model().currentSymbol(), music::Accidental::flat);
    EXPECT_EQ(noteOns(sent()), scaleFrom(65));

    test.midiOut->clear();
    choose(w, 7);
    EXPECT_TRUE(shownSigns(w).empty());
    EXPECT_EQ(noteOns(sent()), scaleFrom(60));
    // The scale ends with the output reset and the last note off.
    EXPECT_EQ(sent().back(), testing_support::off(72));
}

// A click plays the row clicked, chosen before or not, and only once.
TEST_F(KeyboardTest, AClickOnARowPlaysItWhetherChosenAlreadyOrNot) {
    FrmKeyboard& w = window();
    w.show();
    w.tabKeyboard->setCurrentIndex(1);
    QApplication::processEvents();
    auto clickRow = [&w](int row) {
        QTest::mouseClick(w.lstKeySigName->viewport(), Qt::LeftButton, {},
                          w.lstKeySigName->visualItemRect(w.lstKeySigName->item(row)).center());
    };
    for (int row : {music::cMajorIndex, 0, 0}) {
        SCOPED_TRACE(row);
        test.midiOut->clear();
        clickRow(row);
        EXPECT_EQ(noteOns(sent()), scaleFrom(row == 0 ? 65 : 60));
        EXPECT_EQ(w.lstKeySigName->currentRow(), row);
    }
}

TEST_F(KeyboardTest, SevenSharpsAndSevenFlatsStandAtTheirSlotsOnTheRenderedPanel) {
    FrmKeyboard& w = window();
    const QImage plain = testing_support::renderAtRatio(*w.Panel3D1);
    struct Case {
        int row;
        const char* treble;
        const char* bass;
        int firstNote;
    };
    for (const Case c : {Case{14, "trebimg", "bassimg", 61}, Case{6, "trebbimg", "bassbimg", 71}}) {
        SCOPED_TRACE(c.row);
        test.midiOut->clear();
        choose(w, c.row);
        EXPECT_EQ(shownSigns(w), slotNames(c.treble, c.bass, 7));
        EXPECT_EQ(noteOns(sent()), scaleFrom(c.firstNote));
        const QImage drawn = testing_support::renderAtRatio(*w.Panel3D1);
        for (const char* array : {c.treble, c.bass}) {
            for (int slot = 0; slot < 7; ++slot) {
                const QRect area = w.signatureStaff->signPicture(array, slot)->geometry();
                const QRect pixels(area.topLeft() * 2, area.size() * 2);
                int added = 0;
                for (int y = pixels.top(); y <= pixels.bottom(); ++y)
                    for (int x = pixels.left(); x <= pixels.right(); ++x)
                        added += qGray(drawn.pixel(x, y)) < 100 && qGray(plain.pixel(x, y)) > 200;
                EXPECT_GT(added, 40) << array << slot;
            }
        }
    }
}

TEST_F(KeyboardTest, WithMusicOffSignaturesAreDrawnAndTopicsShownButNothingSounds) {
    FrmKeyboard& w = window();
    app->state.musicOn = false;
    choose(w, 8);
    EXPECT_EQ(shownSigns(w), sorted({"trebimg_0", "bassimg_0"}));
    w.QuestionMark_Click(2);
    EXPECT_EQ(w.Text1->toPlainText().toStdString(), lessons::topicText(2));
    w.QuestionMark_Click(5);
    EXPECT_EQ(w.Text1->toPlainText().toStdString(), lessons::topicText(5));
    EXPECT_TRUE(noteOns(sent()).empty());
}

TEST_F(KeyboardTest, TheOctaveLabelShowsItsTextAndPlaysTheScaleFromE4Only) {
    FrmKeyboard& w = window();
    w.show();
    QTest::mouseClick(w.lblQuestionText[5], Qt::LeftButton);
    EXPECT_EQ(w.Text1->toPlainText().toStdString(), lessons::topicText(5));
    EXPECT_EQ(noteOns(sent()), scaleFrom(64));
}

TEST_F(KeyboardTest, EachTopicSoundsItsNoteForAFifthOfASecond) {
    useSteppingClock();
    FrmKeyboard& w = window();
    const int notes[5] = {61, 66, 73, 57, 60};
    for (int topic = 0; topic < 5; ++topic) {
        test.midiOut->clear();
        w.QuestionMark_Click(topic);
        EXPECT_EQ(w.Text1->toPlainText().toStdString(), lessons::topicText(topic));
        const auto& events = test.midiOut->events;
        ASSERT_EQ(events.size(), 3u) << topic;
        EXPECT_EQ(events[0].packed, testing_support::on(notes[topic]));
        EXPECT_EQ(events[1].kind, testing_support::RecordingMidiOut::Event::Reset);
        EXPECT_EQ(events[2].packed, testing_support::off(notes[topic]));
        EXPECT_NEAR(events[1].time - events[0].time, 0.2, 0.051);
    }
}

TEST_F(KeyboardTest, ClickingTheTextHidesItAndQuestionMarkSixChangesItWithoutShowingIt) {
    FrmKeyboard& w = window();
    w.show();
    EXPECT_EQ(w.Text1->toPlainText().toStdString(), lessons::initialTopicText());
    EXPECT_TRUE(w.Text1->isVisible());

    QTest::mouseClick(w.Text1->viewport(), Qt::LeftButton);
    EXPECT_FALSE(w.Text1->isVisible());
    w.QuestionMark_Click(6);
    EXPECT_FALSE(w.Text1->isVisible());
    EXPECT_EQ(w.Text1->toPlainText(), "Click on any of the question marks for more information! ");
    EXPECT_TRUE(sent().empty());

    QTest::mouseClick(w.QuestionMark[0], Qt::LeftButton);
    EXPECT_TRUE(w.Text1->isVisible());
    EXPECT_EQ(w.Text1->toPlainText().toStdString(), lessons::topicText(0));
    EXPECT_EQ(noteOns(sent()), std::vector<int>{61});
}

TEST_F(KeyboardTest, IndexesOutOfRangeDrawAndPlayNothing) {
    FrmKeyboard& w = window();
    choose(w, 0);
    test.midiOut->clear();
    const std::string text = w.Text1->toPlainText().toStdString();
    for (int bad : {-1, 7, 100})
        w.QuestionMark_Click(bad);
    w.lstKeySigName->setCurrentRow(-1);
    w.lstKeySigName_Click();
    EXPECT_EQ(shownSigns(w), sorted({"trebbimg_0", "bassbimg_0"}));
    EXPECT_EQ(w.Text1->toPlainText().toStdString(), text);
    EXPECT_TRUE(sent().empty());
}

TEST_F(KeyboardTest, SolfeggioGreatStaffNamesMiddleCDoOnBothStavesWithoutDashes) {
    FrmKeyboard& w = window();
    EXPECT_EQ(w.greatStaff->label("lbl_treb", 0)->text(), "-C-");
    EXPECT_EQ(w.greatStaff->label("lbl_bass", 1)->text(), "-E-");
    EXPECT_EQ(w.greatStaff->label("lbl_bass", 2)->text(), "F");

    app->state.notation = music::solfeggioNotation;
    w.Form_Activate();
    EXPECT_EQ(w.greatStaff->label("lbl_treb", 0)->text(), "Do");
    EXPECT_EQ(w.greatStaff->label("lbl_bass", 13)->text(), "Do");
    EXPECT_EQ(w.greatStaff->label("lbl_bass", 8)->text(), "Me");
    EXPECT_EQ(w.greatStaff->label("lbl_treb", 2)->text(), "Mi");
    for (int i = 0; i < 14; ++i)
        for (const char* array : {"lbl_treb", "lbl_bass"})
            EXPECT_FALSE(w.greatStaff->label(array, i)->text().contains('-')) << array << i;
}

// Round every name's letters only the background shows: no staff line and no side of the
// box near Middle C runs through them, in either notation.
TEST_F(KeyboardTest, NoLineOrBorderCrossesAGreatStaffName) {
    FrmKeyboard& w = window();
    for (int notation : {music::standardNotation, music::solfeggioNotation}) {
        SCOPED_TRACE(notation);
        app->state.notation = notation;
        w.Form_Activate();
        const QImage tab = renderAtRatio(*w.greatStaff);
        const QColor background = tab.pixelColor(2, 2);
        for (const lessons::LabelSlot& slot : lessons::greatStaffTab.labels) {
            QLabel* label = w.greatStaff->label(QLatin1String(slot.array), slot.index);
            const QImage letters = renderAtRatio(*label, Qt::transparent);
            QRect ink;
            for (int y = 0; y < letters.height(); ++y)
                for (int x = 0; x < letters.width(); ++x)
                    if (qAlpha(letters.pixel(x, y)) > 0)
                        ink |= QRect(x, y, 1, 1);
            ASSERT_FALSE(ink.isEmpty()) << label->objectName().toStdString();
            const QPoint at = label->pos() * int(renderRatio);
            int crossed = 0;
            for (int y = ink.top() - 1; y <= ink.bottom() + 1; ++y)
                for (int x = ink.left() - 1; x <= ink.right() + 1; ++x) {
                    const bool letter =
                        letters.rect().contains(x, y) && qAlpha(letters.pixel(x, y)) > 0;
                    crossed += !letter && tab.pixelColor(at + QPoint(x, y)) != background;
                }
            EXPECT_EQ(crossed, 0) << label->objectName().toStdString() << " "
                                  << label->text().toStdString();
        }
    }
}

TEST_F(KeyboardTest, AClickDuringAScaleRunsAtOnceAndMixesWithIt) {
    useSteppingClock();
    FrmKeyboard& w = window();
    later(w, [&w] { w.QuestionMark_Click(0); });
    choose(w, 8);
    const std::vector<int> notes = noteOns(sent());
    ASSERT_FALSE(notes.empty());
    EXPECT_EQ(notes.front(), 61); // within the scale's first wait
    EXPECT_EQ(std::vector<int>(notes.begin() + 1, notes.end()), scaleFrom(67));
    EXPECT_EQ(w.Text1->toPlainText().toStdString(), lessons::topicText(0));
}

TEST_F(KeyboardTest, TheHintShowsOverTheListAndHidesOverTheTabSurface) {
    FrmKeyboard& w = window();
    w.show();
    w.tabKeyboard->setCurrentIndex(1);
    QApplication::processEvents();
    w.KeySigHelpText->hide();
    QTest::mouseMove(w.lstKeySigName->viewport(), QPoint(20, 20));
    EXPECT_TRUE(w.KeySigHelpText->isVisible());
    QTest::mouseMove(w.tabKeyboard->currentWidget(), QPoint(40, 40));
    EXPECT_FALSE(w.KeySigHelpText->isVisible());
}

TEST_F(KeyboardTest, TopicsListAndTabsWorkFromTheKeyboardAndAreNamedForAScreenReader) {
    FrmKeyboard& w = window();
    w.show();
    QApplication::setActiveWindow(&w);
    const char* const names[7] = {"Black Keys", "Sharps", "Flats",           "WhiteKeys",
                                  "Middle C",   "Octave", "More information"};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(w.QuestionMark[i]->accessibleName(), names[i]);
        EXPECT_EQ(w.QuestionMark[i]->focusPolicy(), Qt::StrongFocus);
    }
    w.QuestionMark[1]->setFocus();
    QTest::keyClick(w.QuestionMark[1], Qt::Key_Space);
    EXPECT_EQ(noteOns(sent()), std::vector<int>{66});
    test.midiOut->clear();
    QTest::keyClick(w.QuestionMark[3], Qt::Key_Return);
    QTest::qWait(300); // the button's click animation
    EXPECT_EQ(noteOns(sent()), std::vector<int>{57});

    QTest::keyClick(w.tabKeyboard->tabBar(), Qt::Key_Right);
    EXPECT_EQ(w.tabKeyboard->currentIndex(), 1);
    test.midiOut->clear();
    w.lstKeySigName->setFocus();
    QTest::keyClick(w.lstKeySigName, Qt::Key_Down);
    EXPECT_EQ(w.lstKeySigName->currentRow(), 8);
    EXPECT_EQ(shownSigns(w), sorted({"trebimg_0", "bassimg_0"}));
    EXPECT_EQ(w.signatureStaff->signPicture("trebimg", 0)->accessibleName(),
              "F sharp on the treble staff");
    EXPECT_EQ(noteOns(sent()), scaleFrom(67));
}

TEST_F(KeyboardTest, QuestionMarksTakeTheKeyCursorOnHover) {
    FrmKeyboard& w = window();
    w.show();
    EXPECT_NE(w.QuestionMark[4]->cursor().shape(), Qt::BitmapCursor);
    QTest::mouseMove(w.QuestionMark[4], QPoint(5, 5));
    EXPECT_EQ(w.QuestionMark[4]->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(w.QuestionMark[4]->cursor().hotSpot(), QPoint(12, 1));
}

TEST_F(KeyboardTest, ControlsSitAtTheirTwipsWithTheirFontsColoursAndTexts) {
    FrmKeyboard& w = window();
    EXPECT_EQ(w.tabKeyboard->geometry(), base::twipsRect(0, 15, 9420, 6870));
    EXPECT_EQ(w.SSPanel2->y(), base::twipsToPixels(570));
    EXPECT_EQ(w.SSPanel2->parentWidget(), w.SSPanel1);
    EXPECT_EQ(w.QuestionMark[5]->geometry(), base::twipsRect(7425, 3885, 315, 495));
    EXPECT_EQ(w.Text1->geometry(), base::twipsRect(1815, 4995, 7365, 1725));
    EXPECT_EQ(w.Panel3D1->geometry(), base::twipsRect(1275, 1725, 3810, 2805));
    EXPECT_EQ(w.signatureStaff->signPicture("bassbimg", 6)->geometry(),
              base::twipsRect(2085, 2325, 300, 300));
    EXPECT_TRUE(w.Text1->font().bold());
    EXPECT_DOUBLE_EQ(w.Text1->font().pointSizeF(), 9.75);
    EXPECT_DOUBLE_EQ(w.lstKeySigName->font().pointSizeF(), 9.75);
    EXPECT_EQ(w.Text1->palette().color(QPalette::Text), QColor(0, 0, 128));
    EXPECT_EQ(w.Text1->palette().color(QPalette::Base), w.palette().color(QPalette::Button));
    EXPECT_EQ(w.Text1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(w.KeySigHelpText->palette().color(QPalette::WindowText), QColor(128, 0, 0));
    EXPECT_EQ(w.Label3->palette().color(QPalette::WindowText), QColor(128, 0, 0));
    EXPECT_EQ(w.KeySigHelpText->text(),
              "Click on the keysignature you would like to see and hear.");
    EXPECT_EQ(w.Label2->text(), "Click on a");
    EXPECT_EQ(w.Label1[0]->text(), "to find out");
    EXPECT_EQ(w.Label1[1]->text(), "more!");
    EXPECT_FALSE(w.current_sym->isVisibleTo(&w));

    auto* lineOctave2 = w.SSPanel1->findChild<lessons::PointerLine*>("lineOctave2");
    ASSERT_NE(lineOctave2, nullptr);
    // The key end follows the picture, 6 pixels right of and 1 below SSPanel2's corner in the
    // layout, (360, 570): centred, in its frame.
    EXPECT_EQ(lineOctave2->firstEnd(), QPoint(8340 + 6 * 15, 3705 + 15));
    EXPECT_EQ(lineOctave2->secondEnd(), QPoint(7845, 4080));
}

TEST_F(KeyboardTest, PointerLinesStopAtTheTopicLabelsInBothLayouts) {
    for (int largeFonts : {0, 1}) {
        SCOPED_TRACE(largeFonts);
        makeLessonApp(false);
        app->state.largeFonts = largeFonts;
        auto* w = qobject_cast<FrmKeyboard*>(app->lessonWindow(shell::keyboardCode));
        ASSERT_NE(w, nullptr);
        w->Form_Activate();
        const QImage panel = testing_support::renderAtRatio(*w->SSPanel1);
        int lineRed = 0;
        for (int i = 0; i < lessons::labelledTopicCount; ++i) {
            const QRect area = w->lblQuestionText[i]->geometry();
            int red = 0;
            for (int y = area.top() * 2; y < (area.bottom() + 1) * 2; ++y)
                for (int x = area.left() * 2; x < (area.right() + 1) * 2; ++x) {
                    const QColor c = panel.pixelColor(x, y);
                    red += c.red() > 200 && c.green() < 80 && c.blue() < 80;
                }
            EXPECT_EQ(red, 0) << w->lblQuestionText[i]->text().toStdString();
        }
        // The lines themselves still show.
        for (int y = 0; y < panel.height(); ++y)
            for (int x = 0; x < panel.width(); ++x) {
                const QColor c = panel.pixelColor(x, y);
                lineRed += c.red() > 200 && c.green() < 80 && c.blue() < 80;
            }
        EXPECT_GT(lineRed, 500);
    }
}

TEST_F(KeyboardTest, LargeFontsShiftTheControlsOnceOnTheFirstActivation) {
    makeLessonApp(false);
    app->state.largeFonts = 1;
    auto* w = qobject_cast<FrmKeyboard*>(app->lessonWindow(shell::keyboardCode));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->QuestionMark[5]->geometry(), base::twipsRect(7425, 3885, 315, 495));
    EXPECT_EQ(w->greatStaff->clefTopTwips(0), 870);
    for (int visit = 0; visit < 2; ++visit) {
        w->Form_Activate();
        EXPECT_EQ(w->QuestionMark[5]->geometry(), base::twipsRect(5925, 3885, 315, 495));
        EXPECT_EQ(w->lblQuestionText[5]->x(), base::twipsToPixels(4755));
        // The clefs stay on their lines, where the staff's Tops say they are.
        EXPECT_EQ(w->greatStaff->clefTopTwips(0), 870);
        EXPECT_EQ(w->greatStaff->clefTopTwips(1), 3420);
        EXPECT_EQ(w->greatStaff->clefPicture(0)->y(), base::twipsToPixels(870));
        auto* lineOctave1 = w->SSPanel1->findChild<lessons::PointerLine*>("lineOctave1");
        EXPECT_EQ(lineOctave1->secondEnd(), QPoint(4920, 4080));
    }
}

TEST_F(KeyboardTest, ViewItemsOpenTheOtherWindowsAndTheNoteTutorItemOpensTheNoteTutor) {
    FrmKeyboard& w = window();
    w.show();
    w.menus().item("keyboard_menu")->trigger();
    QWidget* tutor = app->loadedLessonWindow(shell::noteTutorCode);
    ASSERT_NE(tutor, nullptr);
    EXPECT_TRUE(tutor->isVisible());
    EXPECT_FALSE(w.isVisible());

    w.show();
    w.menus().item("mnu_title")->trigger();
    EXPECT_TRUE(app->frmTitle().isVisible());
    EXPECT_FALSE(w.isVisible());
}

TEST_F(KeyboardTest, TheCloseBoxDuringAScaleUnloadsTheWindowAndSilencesTheOutput) {
    useSteppingClock();
    FrmKeyboard& w = window();
    w.show();
    const QPointer<FrmKeyboard> alive(&w);
    later(w, [&w] { w.close(); });
    choose(w, 8);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
    EXPECT_EQ(app->loadedLessonWindow(shell::keyboardCode), nullptr);
    EXPECT_TRUE(noteOns(sent()).size() < 8u);
    EXPECT_EQ(test.midiOut->events.back().kind, testing_support::RecordingMidiOut::Event::Message);
    EXPECT_GE(test.midiOut->resetCount(), 1);
    EXPECT_TRUE(app->frmTitle().isVisible());
}

TEST_F(KeyboardTest, OpensCentredOnTheScreen) {
    FrmKeyboard& w = window();
    w.show();
    QApplication::processEvents();
    const QRect screen = w.screen()->geometry();
    const QPoint centre = w.frameGeometry().center();
    // Centred before it is shown, when the frame's margins are not known yet.
    const int margin = (w.frameGeometry().width() - w.width()) / 2 + 1;
    EXPECT_LE(std::abs(centre.x() - screen.center().x()), margin) << centre.x();
    EXPECT_LE(std::abs(centre.y() - screen.center().y()), margin) << centre.y();
}
