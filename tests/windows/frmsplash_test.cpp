// The splash window: its version text and where its picture, version and information box stand
// in both layouts.
#include "support/apptestbase.h"

#include "shell/frmsplash.h"
#include "shell/picturebox.h"

#include <QLabel>

using testing_support::AppTest;

TEST_F(AppTest, SplashShowsTheVersionAtItsPlaceInBothLayouts) {
    struct Case {
        int largeFonts;
        QRect image, version, info;
    };
    // Twips / 15: the large-font layout moves the picture to (720, 564), the version 330 twips
    // left and 225 up, and the information box up 300, left 100, 700 narrower and 70 lower.
    const std::vector<Case> cases = {
        {0, {-2, -2, 500, 375}, {126, 255, 223, 28}, {126, 290, 223, 47}},
        {1, {48, 38, 500, 375}, {104, 240, 223, 28}, {119, 270, 176, 42}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.largeFonts);
        app.reset();
        makeApp();
        app->state.largeFonts = c.largeFonts;
        shell::FrmSplash& splash = app->frmSplash();
        EXPECT_EQ(splash.size(), QSize(498, 374));
        EXPECT_EQ(splash.lblVersion->text(), "Version 3.02");
        EXPECT_TRUE(splash.lblVersion->font().bold());
        EXPECT_DOUBLE_EQ(splash.lblVersion->font().pointSizeF(), 15.75);
        EXPECT_FALSE(splash.InfoBox->text().isEmpty());
        EXPECT_EQ(splash.Image1->geometry(), c.image);
        EXPECT_EQ(splash.lblVersion->geometry(), c.version);
        EXPECT_EQ(splash.InfoBox->geometry(), c.info);
        EXPECT_LE(splash.lblVersion->geometry().bottom(), splash.InfoBox->geometry().top())
            << "the information box below the version";
    }
}
