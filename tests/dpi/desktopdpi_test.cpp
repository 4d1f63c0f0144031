// The windows on the desktop the tests run on, measured as start-up measures it. ctest runs
// these at 96 dpi, at 120 dpi under Qt's high-DPI scaling and at 120 dpi with the scaling off;
// KLAVORIN_TEST_DESKTOP names the desktop, so each run checks the mapping it stands for.
#include "support/languagescope.h"
#include "support/lessontestbase.h"
#include "support/rendering.h"
#include "support/textfit.h"

#include "lessons/frmchord.h"
#include "lessons/frmkeyboard.h"
#include "lessons/frmnamenote.h"
#include "lessons/frmnotetutor.h"
#include "lessons/keyboardbasicspictures.h"
#include "lessons/pointerline.h"
#include "lessons/staffdisplay.h"

#include "music/stafftable.h"
#include "platform/layout.h"
#include "platform/realbackends.h"
#include "shell/frmaboutproduct.h"
#include "shell/frmsplash.h"
#include "shell/frmtitle.h"
#include "shell/menulabel.h"
#include "shell/picturebox.h"
#include "shell/startup.h"
#include "sound/frmsetup.h"
#include "sound/instrumentnames.h"

#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QScreen>

#include <algorithm>
#include <functional>
#include <set>

using testing_support::DarkRun;
using testing_support::darkRuns;
using testing_support::LessonTest;
using testing_support::renderAtRatio;
using testing_support::textFitsProblems;

namespace {

struct Desktop {
    const char* name;
    int largeFonts;
    double twipsPerPixel;
    double devicePixelRatio;
};

const Desktop desktops[] = {
    {"96", 0, 15, 1.0},
    {"120-scaled", 0, 15, 1.25},  // QT_FONT_DPI=120: Qt scales the 96-dpi windows
    {"120-unscaled", 1, 12, 1.0}, // and QT_ENABLE_HIGHDPI_SCALING=0: the large-font layouts
    {"144-unscaled", 1, 10, 1.0}, // a resolution no layout was made for
};

const Desktop& thisDesktop() {
    const QByteArray name = qgetenv("KLAVORIN_TEST_DESKTOP");
    for (const Desktop& desktop : desktops)
        if (name == desktop.name)
            return desktop;
    return desktops[0]; // the offscreen platform's own
}

class DesktopTest : public LessonTest {
  protected:
    // An App that measures the real screen, both layout files beside it.
    void startOnThisDesktop() {
        const QString shipped = QStringLiteral(KLAVORIN_SOURCE_DIR "/resources/data/");
        for (const char* file : {"lf_nt.dat", "lf_nn.dat"}) {
            ASSERT_TRUE(QFile::copy(shipped + file, programFile(file)));
        }
        test.platform.display = platform::makeScreenDisplay();
        test.display = nullptr;
        makeLessonApp(true);
        sound::buildInstrumentNames(app->instrumentNames);
        shell::measureDisplay(*app);
    }
};

struct WindowCase {
    const char* name;
    std::function<QWidget*(shell::App&)> build;
};

const WindowCase windows[] = {
    {"frmTitle", [](shell::App& a) -> QWidget* { return &a.frmTitle(); }},
    {"frmSplash", [](shell::App& a) -> QWidget* { return &a.frmSplash(); }},
    {"frmAboutProduct",
     [](shell::App& a) -> QWidget* {
         shell::fillAboutWindow(a);
         return &a.frmAboutProduct();
     }},
    {"frmSetup", [](shell::App& a) -> QWidget* { return &a.frmSetup(); }},
    {"frmNoteTutor", [](shell::App& a) { return a.lessonWindow(shell::noteTutorCode); }},
    {"frmNameNote", [](shell::App& a) { return a.lessonWindow(shell::nameNoteCode); }},
    {"frmChord", [](shell::App& a) { return a.lessonWindow(shell::chordCode); }},
    {"frmKeyboard", [](shell::App& a) { return a.lessonWindow(shell::keyboardCode); }},
    {"frmGuess", [](shell::App& a) { return a.lessonWindow(shell::guessTimerCode); }},
};

std::string problemsOf(const QWidget* window) {
    return textFitsProblems(window).join(QLatin1Char('\n')).toStdString();
}

} // namespace

TEST_F(DesktopTest, TheScreenSetsLargeFontsAndTheSizeOfATwip) {
    startOnThisDesktop();
    const Desktop& desktop = thisDesktop();
    EXPECT_EQ(app->state.largeFonts, desktop.largeFonts);
    EXPECT_DOUBLE_EQ(platform::twipsPerPixel(), desktop.twipsPerPixel);
    EXPECT_DOUBLE_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(),
                     desktop.devicePixelRatio);
    // Either way an inch of twips is an inch of the screen's dots.
    EXPECT_DOUBLE_EQ(platform::twipsToPixelsF(1440) * desktop.devicePixelRatio,
                     1440 / desktop.twipsPerPixel * desktop.devicePixelRatio);
}

// The main menu and the splash stand as they were laid out round their pictures: at 96 and
// 120 dpi at the screen's resolution, at any other as at 120 dpi, every text in its box.
TEST_F(DesktopTest, MainMenuAndSplashStandOnTheirPicturesAsLaidOut) {
    startOnThisDesktop();
    const bool large = thisDesktop().largeFonts == 1;
    const auto at = [large](int twips) { return qRound(twips / (large ? 12.0 : 15.0)); };

    shell::FrmTitle& title = app->frmTitle();
    EXPECT_EQ(title.client->size(),
              large ? QSize(at(7560) - at(1600), at(5745) - at(1200)) : QSize(at(7560), at(5745)));
    EXPECT_EQ(title.Label7[0]->pos(),
              large ? QPoint(at(2832), at(1704)) : QPoint(at(2970), at(2415)));
    EXPECT_EQ(title.Label5[1]->pos(), large ? QPoint(at(96), at(3904)) : QPoint(at(255), at(5070)));
    EXPECT_EQ(title.Label6->pos(), large ? QPoint(at(5304), at(3684)) : QPoint(at(6600), at(4590)));
    EXPECT_EQ(problemsOf(&title), "");

    shell::FrmSplash& splash = app->frmSplash();
    EXPECT_EQ(splash.size(), QSize(at(7470), at(5610)));
    EXPECT_EQ(splash.lblVersion->pos(),
              large ? QPoint(at(1560), at(3600)) : QPoint(at(1890), at(3825)));
    EXPECT_EQ(splash.InfoBox->pos(),
              large ? QPoint(at(1790), at(4050)) : QPoint(at(1890), at(4350)));
    EXPECT_EQ(problemsOf(&splash), "");
}

// In English and in every translation.
class DesktopLanguageTest : public DesktopTest, public ::testing::WithParamInterface<const char*> {
  protected:
    void SetUp() override { ASSERT_TRUE(language_.installed()); }
    void TearDown() override { app.reset(); }

  private:
    testing_support::LanguageScope language_{GetParam()};
};

TEST_P(DesktopLanguageTest, EveryTextOfEveryWindowFitsItsBox) {
    startOnThisDesktop();
    for (const WindowCase& window : windows) {
        SCOPED_TRACE(window.name);
        QWidget* built = window.build(*app);
        ASSERT_NE(built, nullptr);
        EXPECT_EQ(problemsOf(built), "");
    }
    EXPECT_TRUE(test.messageBoxes->boxes.empty()) << "both layout files are there";

    // The Chord Encyclopedia's names and explanations of every chord and inversion.
    auto* chord = qobject_cast<lessons::FrmChord*>(app->lessonWindow(shell::chordCode));
    ASSERT_NE(chord, nullptr);
    QStringList problems;
    for (int type = 0; type < chord->cmbChordType->count(); ++type) {
        chord->cmbChordType->setCurrentIndex(type);
        for (int inversion = 0; inversion < 4; ++inversion) {
            chord->root_opt[inversion]->click();
            problems << textFitsProblems(chord);
        }
    }
    problems.removeDuplicates();
    EXPECT_EQ(problems.join(QLatin1Char('\n')).toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Languages, DesktopLanguageTest,
                         ::testing::ValuesIn(testing_support::programLanguages()),
                         [](const auto& info) { return std::string(info.param); });

// Every key of the Note Tutor, drawn on its staff as the window loads it here, has its head on
// its line or space of the staff as painted: large-font offsets included.
TEST_F(DesktopTest, NoteTutorHeadsSitOnTheirLinesAndSpaces) {
    startOnThisDesktop();
    auto* window = qobject_cast<lessons::FrmNoteTutor*>(app->lessonWindow(shell::noteTutorCode));
    ASSERT_NE(window, nullptr);
    lessons::StaffDisplay& staff = *window->staff;
    EXPECT_EQ(app->state.staffNoteOffset, thisDesktop().largeFonts ? 125 : 0);
    const lessons::StaffLayout& layout = staff.layout();

    // Right of the first note, a column crosses the ten lines only.
    const double clear = staff.pixelX(layout.staves[0].right - 400);
    const std::vector<DarkRun> lines = darkRuns(renderAtRatio(staff), clear, true);
    ASSERT_EQ(lines.size(), 10u);
    // Rows of the painted staff, by twips of the layout: through the top and the bottom line.
    const int top = layout.staves[0].y[0];
    const int bottom = layout.staves[1].y[4];
    const auto row = [&](double twips) {
        return lines[0].centre() +
               (twips - top) * (lines[9].centre() - lines[0].centre()) / (bottom - top);
    };
    const int halfSpace = (layout.staves[1].y[1] - layout.staves[1].y[0]) / 2;
    constexpr int bottomLineStep = 4; // G2, on the bass staff's bottom line

    const double unit = platform::twipsToPixelsF(15); // of the note picture's design
    for (int key = 0; key <= 52; ++key) {
        SCOPED_TRACE(key);
        staff.resetNotePosition();
        staff.drawNote(key, false, false);
        // Through the middle of the head the longest dark run is the head.
        const double headColumn = platform::twipsToPixelsF(staff.noteLeft()) + 19 * unit;
        const std::vector<DarkRun> runs = darkRuns(renderAtRatio(staff), headColumn, true);
        ASSERT_FALSE(runs.empty());
        const DarkRun head = *std::max_element(
            runs.begin(), runs.end(), [](auto& a, auto& b) { return a.length() < b.length(); });
        const int place = bottom + halfSpace * (bottomLineStep - music::staffStep(key));
        // Within a pixel of the 96-dpi layout: the table steps by 89 twips, the staff by 90.
        EXPECT_NEAR(head.centre(), row(place), unit);
    }
}

// The twelve names of Name That Note's filter stand in two rows of six, all in view.
TEST_F(DesktopTest, NameThatNoteShowsAllTwelveNamesAtOnce) {
    startOnThisDesktop();
    lessons::FrmNameNote& window = loadNameNote(33);
    window.show();
    QCoreApplication::processEvents();
    QListWidget& list = *window.lstKey;
    ASSERT_EQ(list.count(), 12);
    const QRect view = list.viewport()->rect();
    for (int i = 0; i < list.count(); ++i) {
        const QRect item = list.visualItemRect(list.item(i));
        EXPECT_TRUE(view.contains(item)) << list.item(i)->text().toStdString();
        if (i == 6) {
            EXPECT_GT(item.top(), list.visualItemRect(list.item(0)).bottom());
        }
        const QRect rowStart = list.visualItemRect(list.item(i < 6 ? 0 : 6));
        EXPECT_EQ(item.top(), rowStart.top()) << list.item(i)->text().toStdString();
    }
}

// The Keyboard tab's picture keeps its size, whole in its sunken panel and centred across the
// raised one; every pointer ends on a key of its topic and crosses none of the picture's letters.
TEST_F(DesktopTest, KeyboardPointersEndOnTheirKeysAndCrossNoLetter) {
    startOnThisDesktop();
    auto* w = qobject_cast<lessons::FrmKeyboard*>(app->lessonWindow(shell::keyboardCode));
    ASSERT_NE(w, nullptr);
    w->Form_Activate();
    auto* picture = w->SSPanel1->findChild<shell::PictureBox*>("keyboardPicture");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->size(), QSize(540, 207));
    const QPoint corner = picture->mapTo(w->SSPanel1, QPoint(0, 0));
    const int frame = w->SSPanel2->frameWidth();
    EXPECT_EQ(w->SSPanel2->geometry(),
              QRect(corner - QPoint(frame, frame), picture->size() + QSize(2 * frame, 2 * frame)));
    EXPECT_LE(std::abs(corner.x() - (w->SSPanel1->width() - corner.x() - picture->width())), 1);

    // Semitones above the picture's first C: C4 is the second C.
    const auto black = [](int key) { return key >= 0 && std::set{1, 3, 6, 8, 10}.count(key % 12); };
    const auto white = [&black](int key) { return key >= 0 && !black(key); };
    struct Pointer {
        const char* line;
        double probeY; // the key is found here below the end, or at the end itself (-1)
        std::function<bool(int)> ofTopic;
    };
    const Pointer pointers[] = {
        {"lineBlack", -1, black},
        {"lineSharp", 30, [](int key) { return key % 12 == 1 || key % 12 == 6; }},
        {"lineFlat", 30,
         [](int key) {
             return std::set{3, 8, 10}.count(key % 12) == 1;
         }},
        {"lineWhite", -1, white},
        {"lineMiddle", -1, [](int key) { return key == 12; }},
        {"lineOctave1", 200, [](int key) { return key % 12 == 11; }},
        {"lineOctave2", 200, [](int key) { return key % 12 == 11; }},
    };
    for (const Pointer& pointer : pointers) {
        auto* line = w->SSPanel1->findChild<lessons::PointerLine*>(pointer.line);
        ASSERT_NE(line, nullptr) << pointer.line;
        QPointF end = QPointF(platform::twipsToPixelsF(line->firstEnd().x()),
                              platform::twipsToPixelsF(line->firstEnd().y())) -
                      QPointF(corner);
        if (pointer.probeY >= 0)
            end.setY(pointer.probeY);
        const int key = lessons::threeOctavesKeyAt(end);
        EXPECT_TRUE(pointer.ofTopic(key)) << pointer.line << " ends on key " << key;
    }

    // No red of a line within a pixel and a half of a letter's ink (dark red).
    const QImage letters = renderAtRatio(*picture);
    const QImage panel = renderAtRatio(*w->SSPanel1);
    const QPoint at = corner * 2;
    const auto ink = [](QColor c) { return c.red() > 90 && c.red() < 170 && c.green() < 40; };
    const auto lineRed = [](QColor c) { return c.red() > 200 && c.green() < 80 && c.blue() < 80; };
    int near = 0;
    for (int y = 0; y < letters.height(); ++y)
        for (int x = 0; x < letters.width(); ++x) {
            if (!ink(letters.pixelColor(x, y)))
                continue;
            for (int dy = -3; dy <= 3; ++dy)
                for (int dx = -3; dx <= 3; ++dx)
                    near += lineRed(panel.pixelColor(at + QPoint(x + dx, y + dy)));
        }
    EXPECT_EQ(near, 0);

    // Every key is edged: the last key's right side and the keys' lower edge show in the panel.
    for (int y = 60; y < 400; y += 20)
        EXPECT_LT(panel.pixelColor(at + QPoint(1079, y)).lightness(), 100) << y;
    for (int x = 2; x < 1080; x += 20)
        EXPECT_LT(panel.pixelColor(at + QPoint(x, 413)).lightness(), 100) << x;
}

// The main menu and splash pictures are shown at their own size, as the large-font windows and
// positions expect: the main menu's trademark stays on its place beside the name in the
// picture, the splash picture stands in the middle of its window.
TEST_F(DesktopTest, MainMenuAndSplashPicturesKeepTheirSize) {
    startOnThisDesktop();
    shell::FrmTitle& title = app->frmTitle();
    EXPECT_EQ(title.Image1->size(), QSize(512, 385));
    const QPoint onPicture = title.Label6->pos() - title.Image1->pos();
    EXPECT_NEAR(onPicture.x(), (6600 + 105) / 15, 5);
    EXPECT_NEAR(onPicture.y(), (4590 + 45) / 15, 5);

    shell::FrmSplash& splash = app->frmSplash();
    EXPECT_EQ(splash.Image1->size(), QSize(500, 375));
    const QPoint margin = splash.Image1->pos();
    EXPECT_NEAR(margin.x(), (splash.width() - 500) / 2, 2);
    EXPECT_NEAR(margin.y(), (splash.height() - 375) / 2, 2);
}
