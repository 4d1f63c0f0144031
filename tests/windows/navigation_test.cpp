// Moving between the main menu, Note Tutor and Name That Note: which windows are visible and
// which one is current after each View item, menu label and close box, and the sound switch
// that each window carries on its own.
#include "support/lessontestbase.h"

#include "lessons/frmchord.h"
#include "lessons/frmkeyboard.h"
#include "lessons/frmnamenote.h"
#include "lessons/frmnotetutor.h"
#include "lessons/lessonwindow.h"
#include "lessons/pianokeyboard.h"

#include "shell/frmtitle.h"
#include "shell/menulabel.h"
#include "shell/navigation.h"
#include "shell/picturebox.h"

#include "sound/soundsettings.h"

#include "platform/realbackends.h"

#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

using testing_support::AppTest;
using testing_support::LessonTest;

namespace {

// Records, each time its window is shown, which of the others were visible at that moment.
class ShowSpy : public QObject {
  public:
    ShowSpy(QWidget* watched, std::function<std::set<std::string>()> visible)
        : visible_(std::move(visible)) {
        watched->installEventFilter(this);
    }
    std::vector<std::set<std::string>> seen;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            std::set<std::string> others = visible_();
            others.erase(watched->objectName().toStdString());
            seen.push_back(others);
        }
        return false;
    }

  private:
    std::function<std::set<std::string>()> visible_;
};

// Runs `seen` each time its object receives an event of the type given.
class EventSpy : public QObject {
  public:
    EventSpy(QObject* watched, QEvent::Type type, std::function<void()> seen)
        : type_(type), seen_(std::move(seen)) {
        watched->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == type_)
            seen_();
        return false;
    }

  private:
    QEvent::Type type_;
    std::function<void()> seen_;
};

class NavigationTest : public LessonTest {
  protected:
    NavigationTest() {
        test.midiIn->devices = {"Keys"};
        makeLessonApp(false);
        sound::loadSoundSettings(app->sound, app->frmSetup());
        openOutput();
        app->frmTitle().show();
        settle();
    }

    // Lets the window system deliver the activations that showing windows asked for.
    static void settle() { QCoreApplication::processEvents(); }

    lessons::FrmNoteTutor* tutor() {
        return qobject_cast<lessons::FrmNoteTutor*>(app->loadedLessonWindow(shell::noteTutorCode));
    }
    lessons::FrmNameNote* nameNote() {
        return qobject_cast<lessons::FrmNameNote*>(app->loadedLessonWindow(shell::nameNoteCode));
    }

    std::set<std::string> visible() {
        std::set<std::string> names;
        if (app->frmTitle().isVisible())
            names.insert("frmTitle");
        for (const shell::LessonRow* lesson : testing_support::currentLessons())
            if (QWidget* w = app->loadedLessonWindow(lesson->code); w && w->isVisible())
                names.insert(w->objectName().toStdString());
        return names;
    }

    void expectShown(const std::set<std::string>& names, std::optional<int> current) {
        EXPECT_EQ(visible(), names);
        EXPECT_EQ(app->state.currentWindow, current);
    }
    // Only `window` of the program's windows is visible, and it is current.
    void expectShownWith(QWidget* window, int current) {
        int shown = 0;
        for (QWidget* top : QApplication::topLevelWidgets())
            shown += qobject_cast<shell::MenuWindow*>(top) && top->isVisible();
        EXPECT_EQ(shown, 1);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(app->state.currentWindow, current);
    }

    static void trigger(shell::MenuWindow& window, const char* item) {
        QAction* action = window.menus().item(item);
        ASSERT_NE(action, nullptr) << item;
        action->trigger();
        settle();
    }
};

const std::optional<int> mainMenu;

// A lesson window with only the shared parts, standing in for one not built yet.
class StubLesson final : public lessons::LessonWindow {
  public:
    StubLesson(shell::App& app, int code) : LessonWindow(app, code), code_(code) {
        setObjectName(QStringLiteral("stub%1").arg(code));
    }

  protected:
    void lessonActivated() override { app_.state.currentWindow = code_; }

  private:
    int code_;
};

} // namespace

TEST_F(NavigationTest, MainMenuToNoteTutorToNameThatNoteAndBack) {
    expectShown({"frmTitle"}, mainMenu);

    app->frmTitle().Label2_Click(0);
    settle();
    expectShown({"frmNoteTutor"}, shell::noteTutorCode);

    trigger(*tutor(), "mnu_name_note");
    expectShown({"frmNameNote"}, shell::nameNoteCode);

    trigger(*nameNote(), "mnu_note_tutor");
    expectShown({"frmNoteTutor"}, shell::noteTutorCode);

    trigger(*tutor(), "mnu_name_note");
    trigger(*nameNote(), "mnu_title");
    expectShown({"frmTitle"}, mainMenu);

    // The hidden lessons stay loaded and keep their state.
    ASSERT_NE(nameNote(), nullptr);
    nameNote()->lblNotesGuessed->setText("4");
    app->frmTitle().Label5_Click(1);
    settle();
    expectShown({"frmNameNote"}, shell::nameNoteCode);
    EXPECT_EQ(nameNote()->lblNotesGuessed->text(), "4");

    trigger(*nameNote(), "mnu_title");
    trigger(app->frmTitle(), "mnu_note");
    expectShown({"frmNoteTutor"}, shell::noteTutorCode);
    trigger(*tutor(), "mnu_title");
    expectShown({"frmTitle"}, mainMenu);
    trigger(app->frmTitle(), "mnu_name_note");
    expectShown({"frmNameNote"}, shell::nameNoteCode);
}

TEST_F(NavigationTest, TheMainMenuLessonsAreReachedWithTabAndOpenedWithReturnOrSpace) {
    shell::FrmTitle& t = app->frmTitle();
    // Tab goes through the four faces, top to bottom; the shadows take no focus.
    QList<QWidget*> faces;
    QWidget* next = t.labelPair("Label7")[0];
    do {
        if (qobject_cast<shell::MenuLabel*>(next) && (next->focusPolicy() & Qt::TabFocus))
            faces << next;
        next = next->nextInFocusChain();
    } while (next != t.labelPair("Label7")[0] && faces.size() < 10);
    EXPECT_EQ(faces, (QList<QWidget*>{t.labelPair("Label7")[0], t.labelPair("Label3")[0],
                                      t.labelPair("Label2")[0], t.labelPair("Label5")[1]}));
    EXPECT_EQ(t.labelPair("Label5")[0]->focusPolicy(), Qt::NoFocus);

    // The focus the window gives as it opens marks nothing; the name Tab moves to is marked
    // red, alone.
    QFocusEvent opening(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(t.labelPair("Label7")[0], &opening);
    EXPECT_EQ(t.labelPair("Label7")[0]->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    for (shell::MenuLabel* label : {t.labelPair("Label2")[0], t.labelPair("Label3")[0]}) {
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(label, &in);
    }
    EXPECT_EQ(t.labelPair("Label3")[0]->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(t.labelPair("Label2")[0]->palette().color(QPalette::WindowText), QColor(0, 0, 0));

    QTest::keyClick(t.labelPair("Label5")[1], Qt::Key_Return);
    settle();
    expectShown({"frmNameNote"}, shell::nameNoteCode);
    trigger(*nameNote(), "mnu_title");
    QTest::keyClick(t.labelPair("Label2")[0], Qt::Key_Space);
    settle();
    expectShown({"frmNoteTutor"}, shell::noteTutorCode);
    trigger(*tutor(), "mnu_title");
    QTest::keyClick(t.labelPair("Label3")[0], Qt::Key_A); // other keys do nothing
    settle();
    expectShown({"frmTitle"}, mainMenu);
}

TEST_F(NavigationTest, BetweenTheLessonsEachHidesItselfBeforeTheOtherShows) {
    app->frmTitle().Label2_Click(0);
    settle();
    ASSERT_NE(tutor(), nullptr);
    ShowSpy tutorShown(tutor(), [this] { return visible(); });

    trigger(*tutor(), "mnu_name_note");
    ASSERT_NE(nameNote(), nullptr);
    ShowSpy nameNoteShown(nameNote(), [this] { return visible(); });
    trigger(*nameNote(), "mnu_note_tutor");
    trigger(*tutor(), "mnu_name_note");

    // Name That Note's first show was before the spy; its second one found nothing visible.
    ASSERT_EQ(tutorShown.seen.size(), 1u);
    EXPECT_EQ(tutorShown.seen[0], std::set<std::string>{});
    ASSERT_EQ(nameNoteShown.seen.size(), 1u);
    EXPECT_EQ(nameNoteShown.seen[0], std::set<std::string>{});

    // To the main menu the lesson stays until the main menu is shown.
    ShowSpy titleShown(&app->frmTitle(), [this] { return visible(); });
    trigger(*nameNote(), "mnu_title");
    ASSERT_EQ(titleShown.seen.size(), 1u);
    EXPECT_EQ(titleShown.seen[0], std::set<std::string>{"frmNameNote"});
    EXPECT_EQ(nameNote()->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(NavigationTest, CloseBoxesShowTheMainMenuAndUnload) {
    for (int code : {shell::noteTutorCode, shell::nameNoteCode}) {
        SCOPED_TRACE(code);
        shell::showLessonFromMain(*app, code);
        settle();
        QPointer<QWidget> lesson(app->loadedLessonWindow(code));
        ASSERT_FALSE(lesson.isNull());
        expectShown({lesson->objectName().toStdString()}, code);

        lesson->close();
        settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(lesson.isNull());
        EXPECT_EQ(app->loadedLessonWindow(code), nullptr);
        expectShown({"frmTitle"}, mainMenu);
    }
    // Opened again, a closed lesson is loaded afresh.
    test.random->values = {(40 - 24 + 0.5) / 29};
    app->frmTitle().Label5_Click(0);
    settle();
    ASSERT_NE(nameNote(), nullptr);
    EXPECT_EQ(nameNote()->quiz().targetNote(), 40);
    expectShown({"frmNameNote"}, shell::nameNoteCode);
}

TEST_F(NavigationTest, ExitFromALessonHidesItAndTheMainMenu) {
    for (int code : {shell::noteTutorCode, shell::nameNoteCode}) {
        SCOPED_TRACE(code);
        if (code == shell::noteTutorCode)
            app->frmTitle().Label2_Click(0);
        else
            app->frmTitle().Label5_Click(1);
        settle();
        auto* lesson = qobject_cast<shell::MenuWindow*>(app->loadedLessonWindow(code));
        ASSERT_NE(lesson, nullptr);
        expectShown({lesson->objectName().toStdString()}, code);
        trigger(*lesson, "mnu_exit");
        EXPECT_TRUE(test.process->ended);
        expectShown({}, code);
        // Ready for the next round.
        app->state.exiting = false;
        test.process->ended = false;
        app->frmTitle().show();
        settle();
    }
}

// Each window carries its own "&Music On" mark; only the chosen one changes.
TEST_F(NavigationTest, EachWindowKeepsItsOwnMusicMark) {
    app->frmTitle().Label2_Click(0);
    settle();
    auto mark = [](shell::MenuWindow* w) { return w->menus().item("mnu_music")->isChecked(); };

    trigger(*tutor(), "mnu_music");
    EXPECT_FALSE(mark(tutor()));
    EXPECT_FALSE(app->state.musicOn);

    trigger(*tutor(), "mnu_name_note");
    lessons::FrmNameNote& nn = *nameNote();
    EXPECT_TRUE(mark(&nn)); // still checked while the sound is off
    EXPECT_FALSE(app->state.musicOn);
    test.midiOut->clear();
    ASSERT_NE(nn.quiz().targetNote(), 30);
    nn.PanelWhite_MouseDown(30, lessons::leftButton, 0, 0, 0); // a wrong key, unheard
    EXPECT_TRUE(test.midiOut->messages().empty());

    trigger(nn, "mnu_music"); // unchecks it and leaves the sound off
    EXPECT_FALSE(mark(&nn));
    EXPECT_FALSE(app->state.musicOn);
    trigger(nn, "mnu_music"); // once more switches it on
    EXPECT_TRUE(mark(&nn));
    EXPECT_TRUE(app->state.musicOn);

    EXPECT_FALSE(mark(tutor()));
    EXPECT_TRUE(mark(&app->frmTitle()));

    // Without a working output, checking the mark leaves the sound off.
    app->state.midiOutOk = false;
    trigger(nn, "mnu_music");
    trigger(nn, "mnu_music");
    EXPECT_TRUE(mark(&nn));
    EXPECT_FALSE(app->state.musicOn);
}

// Leaving for another program and coming back is no move between the program's windows.
TEST_F(AppTest, FocusLeavingTheProgramRunsNeitherActivationHandler) {
    makeApp();
    auto* tutor = qobject_cast<lessons::FrmNoteTutor*>(app->lessonWindow(shell::noteTutorCode));
    ASSERT_NE(tutor, nullptr);
    tutor->show();
    QApplication::processEvents();
    tutor->Form_Activate();
    tutor->menus().item("mnu_play")->setEnabled(false);
    tutor->imgOrvin->show();

    QApplication::setActiveWindow(nullptr);
    QEvent leave(QEvent::WindowDeactivate);
    QApplication::sendEvent(tutor, &leave);
    QEvent back(QEvent::WindowActivate);
    QApplication::sendEvent(tutor, &back);
    EXPECT_FALSE(tutor->menus().item("mnu_play")->isEnabled()); // no Form_Deactivate
    EXPECT_TRUE(tutor->imgOrvin->isVisibleTo(tutor));           // no Form_Activate

    QApplication::setActiveWindow(&app->frmTitle());
    QApplication::sendEvent(tutor, &leave);
    EXPECT_TRUE(tutor->menus().item("mnu_play")->isEnabled());
}

// A View item to a window that cannot be built leaves the lesson shown, current and listening.
TEST_F(NavigationTest, AMoveToAWindowNotBuiltLeavesTheLessonAsItWas) {
    // Keyboard Basics fails to build.
    app->setLessonFactory(shell::keyboardCode, [](shell::App&) -> QWidget* { return nullptr; });
    struct Case {
        int from;
        const char* item;
    };
    const std::vector<Case> cases = {
        {shell::nameNoteCode, "keyboard_menu"},
        {shell::noteTutorCode, "keyboard_menu"},
        {shell::chordCode, "mnu_keyboard"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        shell::showLessonFromMain(*app, c.from);
        settle();
        auto* lesson = qobject_cast<shell::MenuWindow*>(app->loadedLessonWindow(c.from));
        ASSERT_NE(lesson, nullptr);
        expectShownWith(lesson, c.from);
        const bool listening = test.midiIn->isOpen();
        trigger(*lesson, c.item);
        expectShownWith(lesson, c.from);
        EXPECT_EQ(test.midiIn->isOpen(), listening);
        EXPECT_EQ(lesson->cursor().shape(), Qt::ArrowCursor);
        trigger(*lesson, "mnu_title");
    }
    // From the main menu nothing is left either.
    trigger(app->frmTitle(), "mnu_keyboard");
    expectShown({"frmTitle"}, mainMenu);
}

// Each View item opens the window the menu table names, whatever the item is called: in
// Keyboard Basics "keyboard_menu" is the Note Tutor, in the Note Tutor it is Keyboard Basics.
TEST_F(NavigationTest, ViewItemsOpenTheWindowTheirTableNames) {
    app->setLessonFactory(shell::keyboardCode,
                          [](shell::App& a) { return new StubLesson(a, shell::keyboardCode); });
    app->setLessonFactory(shell::chordCode,
                          [](shell::App& a) { return new StubLesson(a, shell::chordCode); });
    auto window = [this](int code) {
        return qobject_cast<shell::MenuWindow*>(app->loadedLessonWindow(code));
    };
    struct Case {
        int from;
        const char* item;
        int to;
    };
    const std::vector<Case> cases = {
        {shell::keyboardCode, "keyboard_menu", shell::noteTutorCode},
        {shell::noteTutorCode, "keyboard_menu", shell::keyboardCode},
        {shell::keyboardCode, "mnu_name_note", shell::nameNoteCode},
        {shell::nameNoteCode, "keyboard_menu", shell::keyboardCode},
        {shell::keyboardCode, "chord_menu", shell::chordCode},
        {shell::chordCode, "mnu_keyboard", shell::keyboardCode},
        {shell::keyboardCode, "chord_menu", shell::chordCode},
        {shell::chordCode, "mnu_note", shell::noteTutorCode},
        {shell::noteTutorCode, "chord_menu", shell::chordCode},
        {shell::chordCode, "mnu_name_note", shell::nameNoteCode},
        {shell::nameNoteCode, "chord_menu", shell::chordCode},
    };
    app->frmTitle().Label3_Click(0);
    settle();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " " + c.item);
        shell::MenuWindow* from = window(c.from);
        ASSERT_NE(from, nullptr);
        ASSERT_EQ(app->state.currentWindow, c.from);
        trigger(*from, c.item);
        ASSERT_NE(window(c.to), nullptr);
        expectShownWith(window(c.to), c.to);
    }
}

// The help window is outside the program's windows, like a message box: going there and back
// keeps the lesson's choices and its MIDI input.
TEST_F(NavigationTest, HelpContentsFromALessonIsNoMoveBetweenWindows) {
    test.platform.helpEngine = platform::makeWindowHelpEngine();
    app->frmTitle().Label5_Click(1);
    settle();
    lessons::FrmNameNote& nn = *nameNote();
    QApplication::setActiveWindow(&nn);
    settle();
    nn.lstKey->item(6)->setSelected(true);
    ASSERT_TRUE(test.midiIn->isOpen());

    trigger(nn, "mnu_contents");
    QWidget* help = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "helpWindow" && top->isVisible())
            help = top;
    ASSERT_NE(help, nullptr);
    QApplication::setActiveWindow(help);
    settle();
    EXPECT_TRUE(test.midiIn->isOpen());
    QApplication::setActiveWindow(&nn);
    settle();
    EXPECT_TRUE(nn.lstKey->item(6)->isSelected());
    EXPECT_TRUE(test.midiIn->isOpen());
    help->hide();
}

// The menu bar of each lesson window: names, captions and check marks in menu order, and the
// window each View item opens ("->code"). Windows not built yet are checked on their table.
TEST_F(NavigationTest, EachLessonWindowCarriesItsMenuBar) {
    const QStringList file = {"mnu_file=&File", ">mnu_music=&Music On*", ">mnu_setup=&Setup",
                              ">mnu_exit=E&xit"};
    const QStringList help = {"mnu_help=&Help", ">mnu_contents=&Contents",
                              ">mnu_about=&About Klavorin"};
    struct Case {
        int code;
        QStringList viewAndOptions;
    };
    const std::vector<Case> cases = {
        {shell::noteTutorCode,
         {"mnu_view=&View", ">chord_menu=&Chord Encyclopedia->2", ">keyboard_menu=&Keyboard->3",
          ">mnu_title=M&ain Menu->0", ">mnu_name_note=&Name That Note->5", "mnu_options=&Options",
          ">mnu_record=&Record", ">mnu_play=&Play", ">mnu_sticky_keys=&Sticky Keys*",
          ">mnu_demo=&Demo Fur Elise", ">mnu_guess=&Guess Timer",
          ">mnu_weak_notes=Practise my weak notes"}},
        {shell::nameNoteCode,
         {"mnu_view=&View", ">chord_menu=&Chord Encyclopedia->2",
          ">keyboard_menu=&Keyboard Basics->3", ">mnu_title=M&ain Menu->0",
          ">mnu_note_tutor=&Note Tutor->1", "mnu_option=&Options", ">mnu_reset_score=Reset Score",
          ">mnu_weak_notes=Practise my weak notes"}},
        {shell::chordCode,
         {"mnu_view=&View", ">mnu_keyboard=&Keyboard Basics->3", ">mnu_title=M&ain Menu->0",
          ">mnu_name_note=N&ame That Note->5", ">mnu_note=&Note Tutor->1"}},
        {shell::keyboardCode,
         {"mnu_view=&View", ">chord_menu=&Chord Encyclopedia->2", ">mnu_title=M&ain Menu->0",
          ">mnu_name_note=N&ame That Note->5", ">keyboard_menu=&Note Tutor->1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        QMenuBar tableBar;
        std::optional<shell::MenuBar> fromTable;
        QMenuBar* bar = &tableBar;
        const shell::MenuBar* menus = nullptr;
        if (auto* window = qobject_cast<shell::MenuWindow*>(app->lessonWindow(c.code))) {
            bar = window->menuBar();
            menus = &window->menus();
        } else {
            menus = &fromTable.emplace(&tableBar, shell::windowMenus(c.code));
        }
        QStringList seen;
        std::function<void(const QList<QAction*>&, int)> walk = [&](const QList<QAction*>& actions,
                                                                    int depth) {
            for (QAction* a : actions) {
                QString entry = QString(depth, '>') + a->objectName() + "=" + a->text() +
                                (a->isChecked() ? "*" : "");
                if (const auto target = menus->target(a->objectName()))
                    entry += QStringLiteral("->%1").arg(target->windowCode);
                seen << entry;
                if (a->menu())
                    walk(a->menu()->actions(), depth + 1);
            }
        };
        walk(bar->actions(), 0);
        EXPECT_EQ(seen.join('\n').toStdString(),
                  (file + c.viewAndOptions + help).join('\n').toStdString());
    }
}

// However the user leaves a lesson, its MIDI input is closed.
TEST_F(NavigationTest, EveryWayOutOfALessonClosesItsMidiInput) {
    enum Way { viewSwitch, mainMenuItem, closeBox, exitItem };
    struct Case {
        int code;
        Way way;
    };
    std::vector<Case> cases;
    for (int code : {shell::noteTutorCode, shell::nameNoteCode})
        for (Way way : {viewSwitch, mainMenuItem, closeBox, exitItem})
            cases.push_back({code, way});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " way " + std::to_string(c.way));
        shell::showLessonFromMain(*app, c.code);
        settle();
        auto* lesson = qobject_cast<shell::MenuWindow*>(app->loadedLessonWindow(c.code));
        ASSERT_NE(lesson, nullptr);
        ASSERT_TRUE(test.midiIn->isOpen());
        switch (c.way) {
        case viewSwitch:
            trigger(*lesson, c.code == shell::noteTutorCode ? "mnu_name_note" : "mnu_note_tutor");
            // The other lesson listens now: leave it for the main menu.
            ASSERT_TRUE(test.midiIn->isOpen());
            ASSERT_NE(app->state.currentWindow, c.code);
            trigger(*qobject_cast<shell::MenuWindow*>(
                        app->loadedLessonWindow(*app->state.currentWindow)),
                    "mnu_title");
            break;
        case mainMenuItem:
            trigger(*lesson, "mnu_title");
            break;
        case closeBox:
            lesson->close();
            settle();
            break;
        case exitItem:
            trigger(*lesson, "mnu_exit");
            EXPECT_TRUE(test.process->ended);
            app->state.exiting = false;
            test.process->ended = false;
            app->frmTitle().show();
            settle();
            break;
        }
        EXPECT_FALSE(test.midiIn->isOpen());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

namespace {

// A window system that activates none of the program's windows (a compositor with no seat, or
// one that prevents focus stealing): their activations are dropped until it is removed.
class NoActivation : public QObject {
  public:
    NoActivation() { qApp->installEventFilter(this); }
    ~NoActivation() override { qApp->removeEventFilter(this); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        return event->type() == QEvent::WindowActivate &&
               qobject_cast<shell::MenuWindow*>(watched) != nullptr;
    }
};

} // namespace

// Shown but never activated, a window still becomes current, once: the lesson hides the main
// menu and listens, and an activation that comes late sets nothing up again.
TEST_F(NavigationTest, AWindowShownWithoutActivationBecomesCurrentOnce) {
    auto noActivation = std::make_unique<NoActivation>();
    app->frmTitle().Label2_Click(0);
    settle();
    EXPECT_EQ(app->state.currentWindow, mainMenu) << "the handler waits for an activation first";
    QTest::qWait(500);
    expectShown({"frmNoteTutor"}, shell::noteTutorCode);
    EXPECT_EQ(test.midiIn->opens.size(), 1u);

    noActivation.reset();
    QEvent late(QEvent::WindowActivate);
    QApplication::sendEvent(tutor(), &late);
    EXPECT_EQ(test.midiIn->opens.size(), 1u) << "set up twice";

    noActivation = std::make_unique<NoActivation>();
    trigger(*tutor(), "mnu_name_note");
    QTest::qWait(500);
    expectShown({"frmNameNote"}, shell::nameNoteCode);
    EXPECT_EQ(test.midiIn->opens.size(), 2u);
    trigger(*nameNote(), "mnu_title");
    QTest::qWait(500);
    expectShown({"frmTitle"}, mainMenu);

    // A handler run before the wait is over is not run again by it.
    tutor()->show();
    tutor()->Form_Activate();
    EXPECT_EQ(test.midiIn->opens.size(), 3u);
    QTest::qWait(500);
    EXPECT_EQ(test.midiIn->opens.size(), 3u) << "set up twice";
}

// Every lesson's activation starts alike: by the time its own steps have run and the main menu
// hides, which it does last, the window is current, with its caption and the normal pointer.
TEST_F(NavigationTest, EveryActivationSetsTheWindowUpBeforeItHidesTheMainMenu) {
    music::buildChordTable(app->state.chordTables);
    struct Case {
        int code;
        QString caption;
        std::function<void(QWidget*)> undoOwnStep;
        std::function<bool(QWidget*)> ownStepDone;
    };
    const QString product = "Klavorin for Windows";
    const std::vector<Case> cases = {
        {shell::noteTutorCode, product + " : Note Tutor",
         [](QWidget* w) { qobject_cast<lessons::FrmNoteTutor*>(w)->imgOrvin->show(); },
         [](QWidget* w) { return qobject_cast<lessons::FrmNoteTutor*>(w)->imgOrvin->isHidden(); }},
        {shell::nameNoteCode, product + " : Name That Note",
         [](QWidget* w) { qobject_cast<lessons::FrmNameNote*>(w)->lstKey->clear(); },
         [](QWidget* w) { return qobject_cast<lessons::FrmNameNote*>(w)->lstKey->count() == 12; }},
        {shell::chordCode, product + " : Chord Encyclopedia",
         [](QWidget* w) { qobject_cast<lessons::FrmChord*>(w)->lblAlternateName->setText("-"); },
         [](QWidget* w) {
             return qobject_cast<lessons::FrmChord*>(w)->lblAlternateName->text() != "-";
         }},
        {shell::keyboardCode, product + " : Keyboard Basics",
         [](QWidget* w) { qobject_cast<lessons::FrmKeyboard*>(w)->lstKeySigName->clear(); },
         [](QWidget* w) {
             return qobject_cast<lessons::FrmKeyboard*>(w)->lstKeySigName->count() == 15;
         }},
    };
    for (const shell::LessonRow* lesson : testing_support::currentLessons()) {
        // A lesson without its own case is held to the shared steps only.
        const auto known = std::find_if(cases.begin(), cases.end(),
                                        [&](const Case& c) { return c.code == lesson->code; });
        const Case c = known != cases.end() ? *known
                                            : Case{lesson->code, product + " : " + lesson->caption,
                                                   [](QWidget*) {}, [](QWidget*) { return true; }};
        SCOPED_TRACE(c.caption.toStdString());
        auto* w = qobject_cast<lessons::LessonWindow*>(app->lessonWindow(c.code));
        ASSERT_NE(w, nullptr);
        w->setWindowTitle(QString());
        w->setCursor(Qt::WaitCursor);
        c.undoOwnStep(w);
        app->state.currentWindow.reset();
        app->frmTitle().show();
        const std::size_t opensBefore = test.midiIn->opens.size();
        struct Seen {
            QString caption;
            std::optional<int> current;
            bool normalPointer;
            bool ownStepDone;
            std::size_t opens;
        };
        std::optional<Seen> atHide;
        EventSpy spy(&app->frmTitle(), QEvent::Hide, [&] {
            atHide = Seen{w->windowTitle(), app->state.currentWindow,
                          w->cursor().shape() == Qt::ArrowCursor, c.ownStepDone(w),
                          test.midiIn->opens.size()};
        });
        w->Form_Activate();
        ASSERT_TRUE(atHide.has_value());
        EXPECT_EQ(atHide->caption, c.caption);
        EXPECT_EQ(atHide->current, c.code);
        EXPECT_TRUE(atHide->normalPointer);
        EXPECT_TRUE(atHide->ownStepDone);
        const bool listens = c.code == shell::noteTutorCode || c.code == shell::nameNoteCode;
        EXPECT_EQ(atHide->opens > opensBefore, listens);
        w->hide();
    }
}
