// What a screen reader finds through Qt's accessibility interface: every control of every
// window named, the keys by note and state, the staff note hidden as "question", captioned
// scores, pictures as graphics.
#include "support/lessontestbase.h"

#include "lessons/frmchord.h"
#include "lessons/frmguess.h"
#include "lessons/frmkeyboard.h"
#include "lessons/frmnamenote.h"
#include "lessons/frmnotetutor.h"
#include "lessons/keyboardbasics.h"
#include "lessons/pianokeyboard.h"
#include "lessons/staffdisplay.h"

#include "shell/frmaboutproduct.h"
#include "shell/frmtitle.h"
#include "shell/menulabel.h"
#include "shell/picturebox.h"

#include "sound/frmsetup.h"
#include "sound/midipacking.h"

#include "platform/helpwindow.h"

#include "music/chords.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <gtest/gtest.h>

#include <functional>

using lessons::PianoKeyboard;
using namespace testing_support;

namespace {

QAccessibleInterface* accessible(QObject* object) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    EXPECT_NE(face, nullptr);
    return face;
}

QString spokenName(QObject* object) {
    QAccessibleInterface* face = accessible(object);
    return face ? face->text(QAccessible::Name) : QString();
}

// Roles a reader passes through without speaking them, when they hold controls.
bool isContainer(QAccessible::Role role) {
    return role == QAccessible::Client || role == QAccessible::Window ||
           role == QAccessible::Grouping || role == QAccessible::Pane ||
           role == QAccessible::Dialog || role == QAccessible::MenuBar ||
           role == QAccessible::PopupMenu || role == QAccessible::ScrollBar ||
           role == QAccessible::List || role == QAccessible::PageTabList ||
           role == QAccessible::LayeredPane;
}

// Lines and frames that only decorate.
bool isDecoration(QAccessible::Role role) {
    return role == QAccessible::Border || role == QAccessible::Separator;
}

// Every shown control under `root` that a reader would land on has a name (empty texts
// that say nothing yet are not controls). Gives the number of controls checked.
int expectEveryControlNamed(QAccessibleInterface* root, const QString& path) {
    int checked = 0;
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        if (!child || child->state().invisible)
            continue;
        // The parts Qt builds inside its own widgets (scroll areas, tab stacks) are its own.
        if (child->object() && child->object()->objectName().startsWith("qt_scrollarea"))
            continue;
        const QString where = path + '/' + (child->object() ? child->object()->objectName() : "");
        const QAccessible::Role role = child->role();
        const bool emptyText =
            (role == QAccessible::StaticText || role == QAccessible::Notification) &&
            child->text(QAccessible::Name).isEmpty() && child->text(QAccessible::Value).isEmpty();
        if (!emptyText && !isDecoration(role) && !(isContainer(role) && child->childCount() > 0)) {
            EXPECT_FALSE(child->text(QAccessible::Name).trimmed().isEmpty())
                << where.toStdString() << " role " << role;
            ++checked;
        }
        checked += expectEveryControlNamed(child, where);
    }
    return checked;
}

// What a reader is told without the focus moving: the notifications shown, in order.
class Announcements {
  public:
    Announcements() {
        said_ = &list_;
        QAccessible::installUpdateHandler(&record);
        platformAccessibility()->setActive(true);
    }
    ~Announcements() {
        QAccessible::installUpdateHandler(nullptr);
        platformAccessibility()->setActive(false);
        said_ = nullptr;
    }
    // What was said since the last call, one announcement a line.
    std::string take() { return std::exchange(list_, {}).join('\n').toStdString(); }

  private:
    static QPlatformAccessibility* platformAccessibility() {
        return QGuiApplicationPrivate::platformIntegration()->accessibility();
    }
    static void record(QAccessibleEvent* event) {
        QAccessibleInterface* face = event->accessibleInterface();
        if (!face)
            return;
        if (event->type() == QAccessible::ObjectShow && face->role() == QAccessible::Notification)
            said_->append(face->text(QAccessible::Name));
        // A changed description of the focused control is spoken too.
        if (event->type() == QAccessible::DescriptionChanged)
            said_->append("description: " + face->text(QAccessible::Description));
    }
    static inline QStringList* said_ = nullptr;
    QStringList list_;
};

class Accessibility : public LessonTest {
  protected:
    template <typename Window> Window& lesson(int code) {
        auto* w = qobject_cast<Window*>(app->lessonWindow(code));
        EXPECT_NE(w, nullptr);
        w->show();
        QCoreApplication::processEvents();
        test.midiOut->clear();
        return *w;
    }
};

} // namespace

TEST_F(Accessibility, EveryWindowNamesEveryControl) {
    makeLessonApp(true);
    music::buildChordTable(app->state.chordTables);
    openOutput();
    std::vector<std::pair<std::string, std::function<QWidget*()>>> windows = {
        {"frmTitle", [&] { return &app->frmTitle(); }},
        {"frmAboutProduct", [&] { return &app->frmAboutProduct(); }},
        {"frmSetup", [&] { return &app->frmSetup(); }},
        {"frmGuess", [&] { return app->lessonWindow(shell::guessTimerCode); }},
    };
    for (const shell::LessonRow* lesson : testing_support::currentLessons())
        windows.emplace_back(lesson->caption,
                             [&, code = lesson->code] { return app->lessonWindow(code); });
    for (const auto& [name, open] : windows) {
        SCOPED_TRACE(name);
        QWidget* w = open();
        ASSERT_NE(w, nullptr);
        w->show();
        QCoreApplication::processEvents();
        EXPECT_GE(expectEveryControlNamed(accessible(w), QString::fromStdString(name)), 3);
        w->hide();
    }
}

TEST_F(Accessibility, KeysAreButtonsNamedByNoteThatSayWhenPressed) {
    makeLessonApp(false);
    PianoKeyboard keyboard(7650);
    QAccessibleInterface* cSharp = accessible(keyboard.key(25));
    EXPECT_EQ(cSharp->role(), QAccessible::Button);
    EXPECT_EQ(cSharp->text(QAccessible::Name), "C sharp 4");
    EXPECT_FALSE(cSharp->state().pressed);

    keyboard.highlightKey(25);
    EXPECT_EQ(cSharp->text(QAccessible::Name), "C sharp 4, pressed");
    EXPECT_TRUE(cSharp->state().pressed);
    keyboard.highlightKey(27);
    EXPECT_EQ(cSharp->text(QAccessible::Name), "C sharp 4");
    EXPECT_FALSE(cSharp->state().pressed);
    EXPECT_EQ(spokenName(keyboard.key(27)), "E flat 4, pressed");
    keyboard.releaseHighlightedKey();
    EXPECT_EQ(spokenName(keyboard.key(27)), "E flat 4");

    // The press action plays the key as a click does.
    QSignalSpy downs(&keyboard, &PianoKeyboard::keyMouseDown);
    QSignalSpy ups(&keyboard, &PianoKeyboard::keyMouseUp);
    ASSERT_NE(cSharp->actionInterface(), nullptr);
    EXPECT_TRUE(cSharp->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));
    cSharp->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_EQ(downs.count(), 1);
    EXPECT_EQ(downs.at(0).at(0).toInt(), 25);
    EXPECT_EQ(ups.count(), 1);

    // The keyboard says what the letter keys play, and follows the octave.
    QAccessibleInterface* frame = accessible(&keyboard);
    EXPECT_EQ(frame->text(QAccessible::Name), "Piano keyboard");
    EXPECT_EQ(frame->role(), QAccessible::Grouping);
    EXPECT_TRUE(frame->text(QAccessible::Description).contains("from C 4"));
    keyboard.setBaseOctave(3);
    EXPECT_TRUE(frame->text(QAccessible::Description).contains("from C 5"));
}

TEST_F(Accessibility, TheStaffNoteIsAQuestionUntilItsNameIsShown) {
    makeLessonApp(true);
    openOutput();
    auto& w = lesson<lessons::FrmNoteTutor>(shell::noteTutorCode);
    // Play Keyboard: the note played is written and named.
    w.PanelWhite_MouseDown(25, lessons::leftButton, 0, 0, 0);
    w.PanelWhite_MouseUp(25, lessons::leftButton, 0, 0, 0);
    EXPECT_EQ(spokenName(w.staff->Image1), "C sharp 4");
    EXPECT_EQ(spokenName(w.NoteLabel), "Note name: C#");

    // Guess Note hides the name, and the reader hears "question" until Hear and See.
    w.KeyMode_Click(1);
    test.random->values.push_back(testing_support::higherDraw(33));
    w.New_Note_Button_MouseDown(0, 0, 0, 0);
    w.New_Note_Button_MouseUp(0, 0, 0, 0);
    EXPECT_EQ(spokenName(w.staff->Image1), "question");
    EXPECT_EQ(spokenName(w.NoteLabel), "Note name");
    w.help_button_MouseDown(lessons::leftButton, 0, 0, 0);
    w.help_button_MouseUp(lessons::leftButton, 0, 0, 0);
    EXPECT_EQ(spokenName(w.staff->Image1), "A 4");

    // The verdict is read as it is written.
    w.PanelWhite_MouseDown(30, lessons::leftButton, 0, 0, 0);
    w.PanelWhite_MouseUp(30, lessons::leftButton, 0, 0, 0);
    EXPECT_EQ(spokenName(w.lblMessage), w.lblMessage->text());
    EXPECT_FALSE(w.lblMessage->text().isEmpty());
}

TEST_F(Accessibility, ScoresAreReadWithTheirCaptionsAndPicturesAsGraphics) {
    makeLessonApp(false);
    openOutput();
    test.random->values = {testing_support::higherDraw(33)};
    auto& w = lesson<lessons::FrmNameNote>(shell::nameNoteCode);
    EXPECT_EQ(spokenName(w.lblNumGuesses), "Number of Guesses for this Note: 0");
    w.PanelWhite_MouseDown(30, lessons::leftButton, 0, 0, 0);
    w.PanelWhite_MouseUp(30, lessons::leftButton, 0, 0, 0);
    EXPECT_EQ(spokenName(w.lblNumGuesses), "Number of Guesses for this Note: 1");
    EXPECT_EQ(accessible(w.lblNumGuesses)->role(), QAccessible::StaticText);
    EXPECT_EQ(spokenName(w.lblStatus), "That is not the correct key, you pressed 'F#'");

    QAccessibleInterface* orvin = accessible(w.imgOrvin);
    EXPECT_EQ(orvin->role(), QAccessible::Graphic);
    EXPECT_EQ(orvin->text(QAccessible::Name), "Orvin, well done");
    QAccessibleInterface* title = accessible(app->frmTitle().findChild<QWidget*>("Image1"));
    EXPECT_EQ(title->role(), QAccessible::Graphic);
    EXPECT_EQ(title->text(QAccessible::Name), "Klavorin title picture");
}

TEST_F(Accessibility, NameThatNoteSpeaksEachAnswerOnceWithTheKeyAndTheScore) {
    auto& w = nameNote(33);
    w.show();
    QCoreApplication::processEvents();
    Announcements spoken;
    click(w, 12); // below the range: always wrong
    EXPECT_EQ(spoken.take(), "C 3. That is not the correct key, you pressed 'C'. Number of "
                             "Guesses for this Note: 1");
    EXPECT_EQ(w.lblStatus->text(), "That is not the correct key, you pressed 'C'");

    // The answer from the keyboard, as the right button on the ear gives it.
    auto* showAnswer = w.findChild<QShortcut*>("showAnswerShortcut");
    ASSERT_NE(showAnswer, nullptr);
    EXPECT_EQ(showAnswer->key(), QKeySequence(Qt::CTRL | Qt::Key_R));
    emit showAnswer->activated();
    EXPECT_EQ(spoken.take(), "A 4. Number of Guesses for this Note: 0");
    EXPECT_EQ(w.NoteLabel->text(), "A");

    click(w, 33);
    EXPECT_EQ(spoken.take(), "A 4. Correct, press the Note Button or Middle C for a new note! "
                             "Number of Guesses for this Note: 1. Number of Notes Guessed: 1");

    w.mnu_reset_score_Click();
    EXPECT_EQ(spoken.take(), "Number of Guesses for this Note: 0. Number of Notes Guessed: 0");
    w.mnu_reset_score_Click(); // nothing changed: nothing said
    EXPECT_EQ(spoken.take(), "");
}

TEST_F(Accessibility, NoteTutorSpeaksPlayedKeysAndVerdictsButNotTheHiddenNote) {
    auto& w = noteTutor();
    w.show();
    QCoreApplication::processEvents();
    w.KeyMode_Click(1);
    Announcements spoken;
    test.random->values.push_back(testing_support::higherDraw(33));
    w.New_Note_Button_MouseDown(0, 0, 0, 0);
    w.New_Note_Button_MouseUp(0, 0, 0, 0);
    EXPECT_EQ(spoken.take(), "") << "the new note is a question";

    click(w, 30);
    EXPECT_EQ(spoken.take(), "F sharp 4. That is not the correct key, you pressed 'F#'.");
    click(w, 45);
    EXPECT_EQ(spoken.take(), "A 5. Correct note but it is in the wrong octave.");

    w.help_button_MouseDown(lessons::leftButton, 0, 0, 0);
    w.help_button_MouseUp(lessons::leftButton, 0, 0, 0);
    EXPECT_EQ(spoken.take(), "A 4");

    click(w, 33);
    EXPECT_EQ(spoken.take(), "A 4. Correct, press the Note Button or Middle C for a new note!");
}

TEST_F(Accessibility, MainMenuLessonsAreButtonsAndTheirShadowsAreNotThere) {
    makeLessonApp(false);
    shell::FrmTitle& t = app->frmTitle();
    t.show();
    QAccessibleInterface* face = accessible(t.labelPair("Label5")[1]);
    EXPECT_EQ(face->role(), QAccessible::Button);
    EXPECT_EQ(face->text(QAccessible::Name), "Name That Note");
    EXPECT_TRUE(
        face->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    EXPECT_TRUE(accessible(t.labelPair("Label5")[0])->state().invisible);
    EXPECT_FALSE(face->state().invisible);
}

TEST_F(Accessibility, HelpAndGuessTimerAreWindowsAndScoresTakeTheTabFocus) {
    makeLessonApp(false);
    platform::HelpWindow help;
    EXPECT_EQ(accessible(&help)->role(), QAccessible::Window);
    EXPECT_EQ(accessible(app->lessonWindow(shell::guessTimerCode))->role(), QAccessible::Dialog);
    EXPECT_EQ(accessible(&app->frmTitle())->role(), QAccessible::Window);

    auto* w = qobject_cast<lessons::FrmNameNote*>(app->lessonWindow(shell::nameNoteCode));
    ASSERT_NE(w, nullptr);
    for (QLabel* score : {w->lblNumGuesses, w->lblNotesGuessed, w->lblAveGuesses})
        EXPECT_TRUE(score->focusPolicy() & Qt::TabFocus) << score->objectName().toStdString();
}

TEST_F(Accessibility, TopicTextsAreSpokenAndComboBoxesGiveTheirValueAsTheFocusComes) {
    makeLessonApp(true);
    music::buildChordTable(app->state.chordTables);
    openOutput();
    app->state.musicOn = false;
    auto& basics = lesson<lessons::FrmKeyboard>(shell::keyboardCode);
    Announcements spoken;
    basics.QuestionMark_Click(2);
    EXPECT_EQ(spoken.take(), lessons::topicText(2));

    auto& chord = lesson<lessons::FrmChord>(shell::chordCode);
    spoken.take();
    chord.cmbChordType->setCurrentIndex(1);
    const std::string type = chord.cmbChordType->currentText().toStdString();
    EXPECT_EQ(spoken.take(), "description: " + type);
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(chord.key, &in);
    EXPECT_EQ(spoken.take(), "description: \ndescription: C");
    EXPECT_TRUE(chord.lblAlternateName->focusPolicy() & Qt::TabFocus);
}

// Keys handed on together from the MIDI input are announced once, as the last of them.
TEST_F(Accessibility, NoteTutorSpeaksOnlyTheLastOfTheKeysArrivedTogether) {
    auto& w = noteTutor();
    w.show();
    w.Form_Activate();
    QCoreApplication::processEvents();
    Announcements spoken;
    test.midiIn->sendFromThread({sound::packMessage(0x90, 60, 100), sound::packMessage(0x80, 60, 0),
                                 sound::packMessage(0x90, 66, 100)});
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(spoken.take(), "F sharp 4");
    test.midiIn->sendFromThread({sound::packMessage(0x90, 64, 100)});
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(spoken.take(), "E 4") << "the next run is heard again";
}
