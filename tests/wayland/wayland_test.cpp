// Start-up and the moves between windows on a native Wayland compositor: a headless weston,
// which has no seat and so activates none of the program's windows.
#include "support/apptestbase.h"

#include "lessons/frmnamenote.h"
#include "lessons/frmnotetutor.h"

#include "shell/frmtitle.h"
#include "shell/startup.h"
#include "shell/windowcodes.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QTest>

namespace {

using WaylandTest = testing_support::AppTest;

// The program's windows in view.
int shownWindows() {
    int shown = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
        shown += qobject_cast<shell::MenuWindow*>(top) && top->isVisible();
    return shown;
}

TEST_F(WaylandTest, StartUpThenEachWindowShownBecomesCurrentAndHidesTheOneBefore) {
    ASSERT_EQ(QGuiApplication::platformName(), "wayland");
    test.midiIn->devices = {"Keys"};
    makeApp();
    ASSERT_TRUE(shell::startUp(*app));
    ASSERT_TRUE(app->frmTitle().isVisible());

    app->frmTitle().Label2_Click(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return app->state.currentWindow == shell::noteTutorCode; }))
        << "the Note Tutor never became current";
    EXPECT_FALSE(app->frmTitle().isVisible());
    EXPECT_TRUE(test.midiIn->isOpen());
    EXPECT_EQ(shownWindows(), 1);

    auto* tutor = qobject_cast<lessons::FrmNoteTutor*>(app->lessonWindow(shell::noteTutorCode));
    ASSERT_NE(tutor, nullptr);
    tutor->menus().item("mnu_name_note")->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return app->state.currentWindow == shell::nameNoteCode; }));
    auto* nameNote = qobject_cast<lessons::FrmNameNote*>(app->lessonWindow(shell::nameNoteCode));
    ASSERT_NE(nameNote, nullptr);
    EXPECT_TRUE(test.midiIn->isOpen());
    EXPECT_EQ(shownWindows(), 1);

    nameNote->menus().item("mnu_title")->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !app->state.currentWindow.has_value(); }));
    EXPECT_TRUE(app->frmTitle().isVisible());
    EXPECT_FALSE(test.midiIn->isOpen());
    EXPECT_EQ(shownWindows(), 1);
}

} // namespace
