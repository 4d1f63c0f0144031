#include "support/apptestbase.h"

#include "shell/frmtitle.h"
#include "shell/menulabel.h"

#include <QMenu>
#include <QMenuBar>
#include <QTest>

using testing_support::AppTest;

namespace {

QColor fore(const QLabel* label) {
    return label->palette().color(QPalette::WindowText);
}
const QColor red(255, 0, 0);
const QColor black(0, 0, 0);

class FrmTitleTest : public AppTest {
  protected:
    shell::FrmTitle& title() {
        if (!app)
            makeApp();
        return app->frmTitle();
    }
};

} // namespace

TEST_F(FrmTitleTest, LabelsStandAtTheirPlacesWithFacesOverShadows) {
    auto& t = title();
    EXPECT_EQ(t.client->size(), QSize(504, 383));
    EXPECT_EQ(t.Label7[0]->text(), "Chord Encylopedia");
    EXPECT_EQ(t.Label7[0]->geometry(), QRect(198, 161, 177, 25));
    EXPECT_EQ(t.Label5[1]->geometry().topLeft(), QPoint(17, 338));
    EXPECT_EQ(t.Label6->text(), "TM");
    EXPECT_EQ(t.Label6->geometry().topLeft(), QPoint(440, 306));
    EXPECT_EQ(fore(t.Label5[0]), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(fore(t.Label5[1]), black);
    // The face is above its shadow in the stacking order.
    const auto children = t.client->children();
    EXPECT_GT(children.indexOf(t.Label5[1]), children.indexOf(t.Label5[0]));
    EXPECT_GT(children.indexOf(t.Label2[0]), children.indexOf(t.Label2[1]));
    EXPECT_EQ(t.findChild<QLabel*>("Label5_1"), t.Label5[1]);
}

TEST_F(FrmTitleTest, HoverPaintsTheFaceRedUntilThePointerCrossesThePicture) {
    auto& t = title();
    t.show();
    QTest::mouseMove(t.Label2[0], QPoint(5, 5));
    EXPECT_EQ(fore(t.Label2[0]), red);
    t.Label5_MouseMove(0); // either element paints the face, element 1
    EXPECT_EQ(fore(t.Label5[1]), red);
    EXPECT_EQ(fore(t.Label5[0]), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_TRUE(t.labelHighlighted);
    t.Image1_MouseMove();
    for (QLabel* face : {t.Label5[1], t.Label2[0], t.Label7[0], t.Label3[0]})
        EXPECT_EQ(fore(face), black);
    EXPECT_FALSE(t.labelHighlighted);
    t.Label3_MouseMove(1);
    t.Form_Activate();
    EXPECT_EQ(fore(t.Label3[0]), black);
    EXPECT_EQ(t.windowTitle(), "Klavorin for Windows");
    EXPECT_FALSE(app->state.currentWindow.has_value());
}

TEST_F(FrmTitleTest, NotationItemsKeepExactlyOneCheckAndRenameNotes) {
    auto& t = title();
    QAction* standard = t.menus().item("mnu_standard");
    QAction* suzuki = t.menus().item("mnu_suzuki");
    suzuki->trigger();
    EXPECT_TRUE(suzuki->isChecked());
    EXPECT_FALSE(standard->isChecked());
    EXPECT_EQ(app->state.notation, 2);
    EXPECT_EQ(app->state.noteTable[64 - 36].name, "Me");
    standard->trigger();
    standard->trigger(); // choosing it again keeps it checked
    EXPECT_TRUE(standard->isChecked());
    EXPECT_FALSE(suzuki->isChecked());
    EXPECT_EQ(app->state.noteTable[64 - 36].name, "E");
}

TEST_F(FrmTitleTest, MenusCarryTheirNamesAndCaptionsInOrder) {
    auto& t = title();
    QStringList seen;
    std::function<void(const QList<QAction*>&, int)> walk = [&](const QList<QAction*>& actions,
                                                                int depth) {
        for (QAction* a : actions) {
            seen << QString(depth, '>') + a->objectName() + "=" + a->text() +
                        (a->isChecked() ? "*" : "");
            if (a->menu())
                walk(a->menu()->actions(), depth + 1);
        }
    };
    walk(t.menuBar()->actions(), 0);
    EXPECT_EQ(seen, QStringList({"mnu_file=&File",
                                 ">mnu_music=&Music On*",
                                 ">mnu_setup=&Setup",
                                 ">mnu_exit=E&xit",
                                 "mnu_view=&View",
                                 ">mnu_chord=&Chord Encyclopedia",
                                 ">mnu_keyboard=&Keyboard Basics",
                                 ">mnu_name_note=N&ame That Note",
                                 ">mnu_note=&Note Tutor",
                                 "mnu_options=&Options",
                                 ">mnu_notation=&Notation",
                                 ">>mnu_standard=&Standard*",
                                 ">>mnu_suzuki=S&olfeggio",
                                 ">mnu_progress=&Progress...",
                                 ">mnu_language=&Language",
                                 ">>mnu_language_desktop=Desktop default*",
                                 ">>mnu_language_en=English",
                                 ">>mnu_language_fr=Français",
                                 ">>mnu_language_es=Español",
                                 ">>mnu_language_it=Italiano",
                                 ">>mnu_language_de=Deutsch",
                                 "mnu_help=&Help",
                                 ">mnu_contents=&Contents",
                                 ">mnu_about=&About Klavorin"}));
}

// In both layouts every name's shadow falls down and to the right of its face.
TEST_F(FrmTitleTest, EveryShadowFallsDownAndRight) {
    for (int largeFonts : {0, 1}) {
        app.reset();
        makeApp();
        app->state.largeFonts = largeFonts;
        auto& t = app->frmTitle();
        const struct {
            const char* name;
            shell::MenuLabel* face;
            shell::MenuLabel* shadow;
        } names[] = {{"Label7", t.Label7[0], t.Label7[1]},
                     {"Label3", t.Label3[0], t.Label3[1]},
                     {"Label2", t.Label2[0], t.Label2[1]},
                     {"Label5", t.Label5[1], t.Label5[0]}};
        for (const auto& n : names) {
            SCOPED_TRACE(std::string(n.name) + (largeFonts ? " large" : " small"));
            const QPoint fall = n.shadow->pos() - n.face->pos();
            EXPECT_GE(fall.x(), 0);
            EXPECT_GT(fall.y(), 0);
        }
    }
}

TEST_F(FrmTitleTest, LargeFontsShrinkTheWindowAndMoveTheNames) {
    makeApp();
    app->state.largeFonts = 1;
    auto& t = app->frmTitle();
    EXPECT_EQ(t.client->size(), QSize(504 - 107, 383 - 80));
    EXPECT_EQ(t.Label6->pos(), QPoint(354, 246));
    EXPECT_EQ(t.Label5[1]->pos(), QPoint(6, 260));
}
