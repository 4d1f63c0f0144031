// Every window's controls against its layout table: each row has its control, and each control
// named through the table has its row.
#include "support/lessontestbase.h"

#include "lessons/frmguess.h"
#include "lessons/lessonwindow.h"

#include "shell/frmaboutproduct.h"
#include "shell/frmsplash.h"
#include "shell/frmtitle.h"
#include "sound/frmsetup.h"

#include "base/controllayout.h"

#include <QLabel>

#include <functional>
#include <string>
#include <vector>

using testing_support::LessonTest;

namespace {

struct WindowTable {
    std::string name;
    std::function<QWidget*(shell::App&)> build;
    std::function<std::span<const base::ControlEntry>(QWidget*)> table;
};

template <typename Window> WindowTable shellWindow(const char* name, Window& (shell::App::*get)()) {
    return {name, [get](shell::App& a) -> QWidget* { return &(a.*get)(); },
            [](QWidget*) { return Window::controlTable(); }};
}

std::vector<WindowTable> windowTables() {
    std::vector<WindowTable> windows = {
        shellWindow("frmTitle", &shell::App::frmTitle),
        shellWindow("frmSplash", &shell::App::frmSplash),
        shellWindow("frmAboutProduct", &shell::App::frmAboutProduct),
        shellWindow("frmSetup", &shell::App::frmSetup),
        {"frmGuess", [](shell::App& a) { return a.lessonWindow(shell::guessTimerCode); },
         [](QWidget*) { return lessons::FrmGuess::controlTable(); }},
    };
    for (const shell::LessonRow* lesson : testing_support::currentLessons())
        windows.push_back(
            {lesson->caption, [code = lesson->code](shell::App& a) { return a.lessonWindow(code); },
             [](QWidget* w) { return qobject_cast<lessons::LessonWindow*>(w)->controlTable(); }});
    return windows;
}

} // namespace

class ControlTables : public LessonTest {};

TEST_F(ControlTables, EveryWindowHasAControlForEachRowAndARowForEachControl) {
    makeLessonApp(true);
    for (const WindowTable& window : windowTables()) {
        SCOPED_TRACE(window.name);
        QWidget* built = window.build(*app);
        ASSERT_NE(built, nullptr);
        const std::span<const base::ControlEntry> table = window.table(built);
        EXPECT_FALSE(table.empty());
        EXPECT_EQ(base::applyLayout(built, table, false), QStringList{});
        EXPECT_EQ(base::unlistedControls(built), QStringList{});
    }
}

// A control renamed in the code but not in its table is found, and so is the row it left.
TEST(ControlTable, AControlWithoutItsRowIsReportedAndItsRowUnplaced) {
    constexpr base::ControlEntry table[] = {
        {"lblName", base::ControlKind::label, {0, 0, 1500, 300}},
        {"optChoice_0", base::ControlKind::option, {0, 300, 1500, 300}},
        {"optChoice_1", base::ControlKind::option, {0, 600, 1500, 300}},
    };
    const base::RowNames named(table);
    QWidget window;
    window.setObjectName("window");
    EXPECT_EQ(named(new QLabel(&window), "lblName")->objectName(), "lblName");
    EXPECT_EQ(named(new QLabel(&window), "optChoice", 1)->objectName(), "optChoice_1");
    EXPECT_EQ(named(new QLabel(&window), "optChoise", 0)->objectName(), "optChoise_0");
    EXPECT_EQ(base::unlistedControls(&window), QStringList{"optChoise_0"});
    EXPECT_EQ(base::applyLayout(&window, table, false), QStringList{"optChoice_0"});
}
