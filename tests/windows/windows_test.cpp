// What every window shows as it is built: texts that fit their boxes in both layouts and with
// any desktop font, a position centred on the screen, and its caption. A new window joins the
// table below with one line.
#include "support/languagescope.h"
#include "support/lessontestbase.h"
#include "support/textfit.h"

#include "shell/frmaboutproduct.h"
#include "shell/frmsplash.h"
#include "shell/frmtitle.h"
#include "shell/programfont.h"

#include "sound/frmsetup.h"
#include "sound/instrumentnames.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

#include <functional>

using testing_support::LessonTest;
using testing_support::textFitsProblems;

namespace {

struct WindowCase {
    const char* name;
    std::function<QWidget*(shell::App&)> build;
    bool centred;    // placed by centreForm
    QString caption; // empty: not checked
};

const QString product = "Klavorin for Windows";

const std::vector<WindowCase>& windows() {
    static const std::vector<WindowCase> table = {
        {"frmTitle", [](shell::App& a) -> QWidget* { return &a.frmTitle(); }, true, product},
        {"frmSplash", [](shell::App& a) -> QWidget* { return &a.frmSplash(); }, true, {}},
        {"frmAboutProduct",
         [](shell::App& a) -> QWidget* {
             shell::fillAboutWindow(a);
             return &a.frmAboutProduct();
         },
         true, "About " + product},
        {"frmSetup", [](shell::App& a) -> QWidget* { return &a.frmSetup(); }, false,
         "Klavorin - Setup Screen"},
        {"frmNoteTutor", [](shell::App& a) { return a.lessonWindow(shell::noteTutorCode); }, true,
         product + " : Note Tutor"},
        {"frmNameNote", [](shell::App& a) { return a.lessonWindow(shell::nameNoteCode); }, true,
         product + " : Name That Note"},
    };
    return table;
}

class WindowsTest : public LessonTest {
  protected:
    ~WindowsTest() override { QApplication::setFont(savedFont_); }

    // A fresh App on a desktop with this font, in the small- or large-font layout.
    void startWith(const QFont& desktopFont, int largeFonts) {
        app.reset();
        QApplication::setFont(desktopFont);
        makeLessonApp(true);
        sound::buildInstrumentNames(app->instrumentNames);
        app->state.largeFonts = largeFonts;
    }

  private:
    QFont savedFont_ = QApplication::font();
};

// Common desktop fonts that differ from the one the layouts were measured in.
std::vector<QFont> desktopFonts() {
    std::vector<QFont> fonts{QApplication::font()};
    for (const char* family : {"DejaVu Sans", "Liberation Sans"})
        if (QFontDatabase::hasFamily(family))
            fonts.emplace_back(family, 11);
    return fonts;
}

} // namespace

// In English and in every translation.
class WindowsTextFitTest : public WindowsTest, public ::testing::WithParamInterface<const char*> {
  protected:
    void SetUp() override { ASSERT_TRUE(language_.installed()); }
    void TearDown() override { app.reset(); }

  private:
    testing_support::LanguageScope language_{GetParam()};
};

TEST_P(WindowsTextFitTest, TextsFitTheirBoxesInBothLayoutsWithAnyDesktopFont) {
    for (const QFont& desktop : desktopFonts()) {
        for (int largeFonts : {0, 1}) {
            startWith(desktop, largeFonts);
            // Texts a lesson shows only later are tried in the lessons' own text-fit tests.
            for (const WindowCase& window : windows()) {
                SCOPED_TRACE(std::string(window.name) + " with " +
                             desktop.toString().toStdString() +
                             (largeFonts ? ", large fonts" : ", small fonts"));
                QWidget* built = window.build(*app);
                ASSERT_NE(built, nullptr);
                EXPECT_EQ(textFitsProblems(built).join('\n').toStdString(), "");
            }
            // Every instrument's name fits the Setup window's caption panel.
            sound::FrmSetup& setup = app->frmSetup();
            setup.HScroll2->setEnabled(true);
            QStringList problems;
            for (int program = 0; program <= setup.HScroll2->maximum(); ++program) {
                setup.HScroll2->setValue(program);
                problems << textFitsProblems(setup.Panel3D3);
            }
            EXPECT_EQ(problems.join('\n').toStdString(), "");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowsTextFitTest,
                         ::testing::ValuesIn(testing_support::programLanguages()),
                         [](const auto& info) { return std::string(info.param); });

// The check itself finds a clipped text: a label too narrow, a wrapped one too low, a button.
TEST(TextFits, FindsTextsWiderOrTallerThanTheirBox) {
    QWidget window;
    window.setObjectName("window");
    auto* wide = new QLabel("A text far too long for its box", &window);
    wide->setObjectName("wide");
    wide->setGeometry(0, 0, 40, 30);
    auto* fits = new QLabel("Fits", &window);
    fits->setObjectName("fits");
    fits->setGeometry(0, 40, 200, 30);
    auto* wrapped = new QLabel("Many words that wrap onto more lines than the box holds", &window);
    wrapped->setObjectName("wrapped");
    wrapped->setWordWrap(true);
    wrapped->setGeometry(0, 80, 80, 20);
    auto* button = new QPushButton("&Long caption for a button", &window);
    button->setObjectName("button");
    button->setGeometry(0, 110, 50, 30);
    const QStringList problems = textFitsProblems(&window);
    ASSERT_EQ(problems.size(), 3) << problems.join('\n').toStdString();
    EXPECT_TRUE(problems[0].startsWith("wide: "));
    EXPECT_TRUE(problems[1].startsWith("wrapped: "));
    EXPECT_TRUE(problems[2].startsWith("button: "));
    wrapped->setFixedHeight(200);
    button->setFixedWidth(400);
    EXPECT_EQ(textFitsProblems(&window).size(), 1);
}

// Each window stands in the middle of the screen at the size it is shown with.
TEST_F(WindowsTest, CentredWindowsStandInTheMiddleOfTheScreen) {
    for (int largeFonts : {0, 1}) {
        startWith(QApplication::font(), largeFonts);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        for (const WindowCase& window : windows()) {
            if (!window.centred)
                continue;
            SCOPED_TRACE(std::string(window.name) + (largeFonts ? " large" : " small"));
            QWidget* built = window.build(*app);
            ASSERT_NE(built, nullptr);
            built->show();
            QCoreApplication::processEvents();
            // The frame is not known before the first show: half of it is the margin.
            const QRect frame = built->frameGeometry();
            const QSize frameExtra = frame.size() - built->size();
            EXPECT_NEAR(frame.left(), screen.left() + (screen.width() - frame.width()) / 2,
                        frameExtra.width() / 2 + 1);
            EXPECT_NEAR(frame.top(), screen.top() + (screen.height() - frame.height()) / 2,
                        frameExtra.height() / 2 + 1);
            built->hide();
        }
    }
}

// A window that is never activated still has its caption.
TEST_F(WindowsTest, EachWindowHasItsCaptionWhenBuilt) {
    startWith(QApplication::font(), 0);
    for (const WindowCase& window : windows()) {
        if (window.caption.isEmpty())
            continue;
        SCOPED_TRACE(window.name);
        QWidget* built = window.build(*app);
        ASSERT_NE(built, nullptr);
        EXPECT_EQ(built->windowTitle(), window.caption);
    }
}
