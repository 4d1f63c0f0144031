#include "shell/frmsplash.h"

#include "shell/app.h"
#include "shell/centreform.h"
#include "shell/picturebox.h"
#include "shell/pictures.h"
#include "shell/product.h"

#include "base/controllayout.h"
#include "base/layout.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QTimer>

namespace shell {

using base::ControlEntry;
using base::ControlKind;
using base::ControlSize;
using base::pictureWindowDpi;
using base::TwipRect;
using base::twipsToPixelsAt;

namespace {

using Kind = ControlKind;

// In large fonts the picture moves, and the version and the information box shift left. The
// version also goes up with the information box, so that both keep their places on the picture
// (the version 225 twips, clear of the box), and the box ends above the picture's bar.
constexpr ControlEntry splashLayout[] = {
    // At its own size, as a bitmap: in large fonts it stands in the middle of the window.
    {"Image1",
     Kind::picture,
     {-30, -30, 7500, 5625},
     TwipRect{720, 564, 7500, 5625},
     {},
     ControlSize::bitmapPixels},
    {"lblVersion",
     Kind::label,
     {1890, 3825, 3345, 420},
     TwipRect{1560, 3600, 3345, 420},
     {15.75, true}},
    {"InfoBox", Kind::wrappedLabel, {1890, 4350, 3345, 700}, TwipRect{1790, 4050, 2645, 630}},
};

constexpr base::RowNames named(splashLayout);

} // namespace

std::span<const base::ControlEntry> FrmSplash::controlTable() {
    return splashLayout;
}

FrmSplash::FrmSplash(App& app)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint), app_(app) {
    setObjectName(QStringLiteral("frmSplash"));
    setFixedSize(twipsToPixelsAt(7470, pictureWindowDpi()),
                 twipsToPixelsAt(5610, pictureWindowDpi()));
    setWindowTitle(app.applicationTitle);

    Image1 = new PictureBox(paintSplashPicture, tr("Klavorin splash picture"), this);
    named(Image1, "Image1");

    lblVersion = new QLabel(this);
    named(lblVersion, "lblVersion");
    lblVersion->setAlignment(Qt::AlignCenter);

    InfoBox = new QLabel(this);
    named(InfoBox, "InfoBox");
    InfoBox->setAlignment(Qt::AlignCenter);
    InfoBox->setWordWrap(true);
    InfoBox->setText(tr("Learn the piano keyboard, notes on the staff and chords.\n"
                        "Getting the sound ready..."));

    Form_Load();
}

void FrmSplash::Form_Load() {
    lblVersion->setText(QCoreApplication::translate("Product", versionText));
    centreForm(this);
    applyLayout(this, splashLayout, app_.state.largeFonts, pictureWindowDpi());
}

void FrmSplash::paintEvent(QPaintEvent* event) {
    painted_ = true;
    QWidget::paintEvent(event);
    if (paintWait_)
        paintWait_->quit();
}

void FrmSplash::waitForFirstPaint(int limitMs) {
    if (painted_ || !isVisible() || paintWait_)
        return;
    QEventLoop loop;
    QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
    paintWait_ = &loop;
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    paintWait_ = nullptr;
}

} // namespace shell
