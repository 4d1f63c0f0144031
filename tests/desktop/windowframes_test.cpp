// The windows on a desktop with a window manager (tests/support/with-desktop.sh): each stands
// in the middle of the screen with its title bar and borders, and has no resize handle along
// its bottom edge.
#include "support/lessontestbase.h"

#include "shell/frmaboutproduct.h"
#include "shell/frmtitle.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <functional>

namespace {

using testing_support::LessonTest;

struct WindowCase {
    const char* name;
    std::function<QWidget*(shell::App&)> build;
};

// The main menu, every lesson and the About window.
std::vector<WindowCase> windowCases() {
    std::vector<WindowCase> cases = {
        {"frmTitle", [](shell::App& a) -> QWidget* { return &a.frmTitle(); }}};
    for (const shell::LessonRow* lesson : testing_support::currentLessons())
        cases.push_back({lesson->caption,
                         [code = lesson->code](shell::App& a) { return a.lessonWindow(code); }});
    cases.push_back({"frmAboutProduct", [](shell::App& a) -> QWidget* {
                         shell::fillAboutWindow(a);
                         return &a.frmAboutProduct();
                     }});
    return cases;
}

class WindowFramesTest : public LessonTest {};

TEST_F(WindowFramesTest, EachWindowStandsCentredFrameAndAllWithoutAResizeHandle) {
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run under with-desktop.sh";
    makeLessonApp(true);
    const QPoint screenCentre = QGuiApplication::primaryScreen()->geometry().center();
    for (const WindowCase& window : windowCases()) {
        SCOPED_TRACE(window.name);
        QWidget* built = window.build(*app);
        ASSERT_NE(built, nullptr);
        built->show();
        // The window manager frames the window a moment after it is shown.
        const auto offset = [&] { return built->frameGeometry().center() - screenCentre; };
        const bool centred = QTest::qWaitFor(
            [&] {
                return built->frameGeometry() != built->geometry() &&
                       offset().manhattanLength() <= 2;
            },
            5000);
        EXPECT_TRUE(centred) << "frame centre off by " << offset().x() << ", " << offset().y();
        const QRect frame = built->frameGeometry();
        const QRect inner = built->geometry();
        EXPECT_GT(inner.top() - frame.top(), 0) << "a title bar";
        EXPECT_EQ(frame.bottom() - inner.bottom(), inner.left() - frame.left())
            << "the bottom edge is a border like the sides";
        built->hide();
        QTest::qWait(50);
    }
}

} // namespace
