#include "shell/frmaboutproduct.h"

#include "shell/app.h"
#include "shell/centreform.h"
#include "shell/controllayout.h"
#include "shell/pictures.h"
#include "shell/product.h"

#include "platform/layout.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

namespace shell {

using platform::twipsToPixels;

namespace {

const QString sysInfoKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString sysInfoValue = QStringLiteral("PATH");
const QString sysInfoLocationKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");
const QString sysInfoLocationValue = QStringLiteral("MSINFO");
const QString sysInfoProgram = QStringLiteral("MSINFO32.EXE");

using Kind = ControlKind;

constexpr ControlEntry aboutLayout[] = {
    {"Image1", Kind::picture, {300, 300, 960, 960}},
    {"lblProductTitle", Kind::label, {1500, 330, 3930, 480}, std::nullopt, {14, true}},
    {"lblVersionInfo", Kind::label, {1500, 840, 3930, 300}, std::nullopt, {10}},
    {"Line1", Kind::frame, {300, 1470, 5130, 30}},
    {"butSysInfo", Kind::button, {2550, 1770, 1650, 420}},
    {"butAboutOK", Kind::button, {4320, 1770, 1110, 420}},
};

// Registry values are read into a buffer of this size; a longer value fails to read.
constexpr std::size_t keyBufferSize = 1024;

QPixmap emblemPixmap(const QSize& size, qreal ratio) {
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paintAboutPicture(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return QPixmap::fromImage(image);
}

} // namespace

FrmAboutProduct::FrmAboutProduct(App& app) : QDialog(nullptr), app_(app) {
    setObjectName(QStringLiteral("frmAboutProduct"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setFixedSize(twipsToPixels(5730), twipsToPixels(2430));
    setWindowIcon(applicationIcon());

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAccessibleName(tr("Klavorin emblem"));

    lblProductTitle = new QLabel(this);
    lblProductTitle->setObjectName(QStringLiteral("lblProductTitle"));

    lblVersionInfo = new QLabel(this);
    lblVersionInfo->setObjectName(QStringLiteral("lblVersionInfo"));

    Line1 = new QFrame(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Sunken);

    butSysInfo = new QPushButton(tr("&System Info..."), this);
    butSysInfo->setObjectName(QStringLiteral("butSysInfo"));
    butSysInfo->setAutoDefault(false);
    connect(butSysInfo, &QPushButton::clicked, this, &FrmAboutProduct::butSysInfo_Click);

    butAboutOK = new QPushButton(tr("OK"), this);
    butAboutOK->setObjectName(QStringLiteral("butAboutOK"));
    butAboutOK->setDefault(true);
    connect(butAboutOK, &QPushButton::clicked, this, &FrmAboutProduct::butAboutOK_Click);

    Form_Load();
}

void FrmAboutProduct::Form_Load() {
    applyLayout(this, aboutLayout, app_.state.largeFonts);
    centreForm(this);
}

void FrmAboutProduct::Form_Activate() {
    Image1->setPixmap(emblemPixmap(Image1->size(), devicePixelRatioF()));
    unsetCursor();
}

void FrmAboutProduct::butAboutOK_Click() {
    setCursor(Qt::WaitCursor);
    hide();
}

void FrmAboutProduct::butSysInfo_Click() {
    StartSysInfo();
}

// Activation may come late or not at all without a window manager, so showing counts too.
void FrmAboutProduct::showEvent(QShowEvent* event) {
    Form_Activate();
    QDialog::showEvent(event);
}

bool FrmAboutProduct::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return QDialog::event(event);
}

void FrmAboutProduct::StartSysInfo() {
    platform::Programs& programs = *app_.platform.programs;
    QString sysInfoPath;
    if (GetKeyValue(platform::RegistryRoot::LocalMachine, sysInfoKey, sysInfoValue, sysInfoPath)) {
        // A program that cannot start ends the request without a message.
        if (!sysInfoPath.isEmpty())
            programs.startDetached(sysInfoPath.toStdString());
        return;
    }
    if (GetKeyValue(platform::RegistryRoot::LocalMachine, sysInfoLocationKey, sysInfoLocationValue,
                    sysInfoPath) &&
        !sysInfoPath.isEmpty()) {
        const QString program = sysInfoPath + QLatin1Char('/') + sysInfoProgram;
        if (QFileInfo(program).isFile()) {
            programs.startDetached(program.toStdString());
            return;
        }
    }
    //: %1: the product's title
    const QString text =
        sysInfoPath.isEmpty()
            ? tr("%1 cannot find the Microsoft utility used to check system information, your "
                 "registry indicates that msinfo.exe is not installed.")
                  .arg(QString::fromUtf8(productTitle))
            //: %1: the product's title, %2: a folder
            : tr("%1 cannot find the Microsoft utility used to check system information, your "
                 "registry indicates the utility should be at the following location: %2")
                  .arg(QString::fromUtf8(productTitle), sysInfoPath);
    app_.platform.messageBoxes->show(text.toStdString(), app_.applicationTitle.toStdString(),
                                     platform::MessageIcon::None);
}

bool FrmAboutProduct::GetKeyValue(platform::RegistryRoot KeyRoot, const QString& KeyName,
                                  const QString& SubKeyRef, QString& KeyVal) {
    platform::RegistryValue value;
    if (!app_.platform.systemRegistry->readValue(KeyRoot, KeyName.toStdString(),
                                                 SubKeyRef.toStdString(), value) ||
        value.data.size() > keyBufferSize) {
        KeyVal.clear();
        return false;
    }
    std::vector<unsigned char>& data = value.data;
    if (!data.empty() && data.back() == 0)
        data.pop_back();

    if (value.type == platform::registryString) {
        // Text ends at a NUL: what follows could not be part of a path.
        const auto end = std::find(data.begin(), data.end(), 0);
        KeyVal = QString::fromUtf8(reinterpret_cast<const char*>(data.data()),
                                   static_cast<qsizetype>(end - data.begin()));
    } else if (value.type == platform::registryNumber) {
        // Little-endian; absent high bytes count as zero.
        std::uint32_t number = 0;
        for (std::size_t i = std::min<std::size_t>(data.size(), 4); i-- > 0;)
            number = (number << 8) | data[i];
        KeyVal = QString::number(number);
    }
    return true;
}

void fillAboutWindow(App& app) {
    FrmAboutProduct& about = app.frmAboutProduct();
    //: %1: the product's title
    about.setWindowTitle(FrmAboutProduct::tr("About %1").arg(QString::fromUtf8(productTitle)));
    about.lblProductTitle->setText(QString::fromUtf8(productTitle));
    about.lblVersionInfo->setText(QCoreApplication::translate("Product", versionText));
}

void showAbout(App& app) {
    app.frmAboutProduct().exec();
}

} // namespace shell
