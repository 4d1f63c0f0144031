#include "shell/frmsplash.h"

#include "shell/app.h"
#include "shell/centreform.h"
#include "shell/picturebox.h"
#include "shell/pictures.h"
#include "shell/product.h"

#include "platform/layout.h"

#include <QLabel>

namespace shell {

using platform::twipsRect;
using platform::twipsToPixels;

FrmSplash::FrmSplash(App& app)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint), app_(app) {
    setObjectName(QStringLiteral("frmSplash"));
    setFixedSize(twipsToPixels(7470), twipsToPixels(5610));
    setWindowTitle(app.applicationTitle);

    Image1 = new PictureBox(paintSplashPicture, tr("Klavorin splash picture"), this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(twipsRect(-30, -30, 7500, 5625));

    lblVersion = new QLabel(this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setGeometry(twipsRect(1890, 3825, 3345, 420));
    QFont versionFont(QStringLiteral("Arial"));
    versionFont.setPointSizeF(15.75);
    versionFont.setBold(true);
    lblVersion->setFont(versionFont);
    lblVersion->setAlignment(Qt::AlignCenter);

    InfoBox = new QLabel(this);
    InfoBox->setObjectName(QStringLiteral("InfoBox"));
    InfoBox->setGeometry(twipsRect(1890, 4350, 3345, 700));
    InfoBox->setAlignment(Qt::AlignCenter);
    InfoBox->setWordWrap(true);
    InfoBox->setText(tr("Learn the piano keyboard, notes on the staff and chords.\n"
                        "Getting the sound ready..."));

    Form_Load();
}

void FrmSplash::Form_Load() {
    lblVersion->setText(QString::fromUtf8(versionText));
    centreForm(this);
    if (app_.state.largeFonts == 1) {
        Image1->move(twipsToPixels(720), twipsToPixels(564));
        lblVersion->move(lblVersion->x() - twipsToPixels(330), lblVersion->y());
        InfoBox->setGeometry(InfoBox->x() - twipsToPixels(100), InfoBox->y() - twipsToPixels(300),
                             InfoBox->width() - twipsToPixels(700), InfoBox->height());
    }
}

} // namespace shell
