#include "shell/frmtitle.h"

#include "shell/app.h"
#include "shell/centreform.h"
#include "shell/controllayout.h"
#include "shell/languagemenu.h"
#include "shell/menulabel.h"
#include "shell/navigation.h"
#include "shell/picturebox.h"
#include "shell/pictures.h"
#include "shell/shownnotenames.h"
#include "shell/shutdown.h"
#include "shell/windowcaption.h"

#include "music/notetable.h"
#include "platform/layout.h"

#include <QLabel>

namespace shell {

using platform::pictureWindowDpi;
using platform::twipsToPixelsAt;

namespace {

const QColor black(0, 0, 0);
const QColor red(255, 0, 0);
const QColor lightGrey(0xC0, 0xC0, 0xC0);

void setForeColour(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

QColor foreColour(const QLabel* label) {
    return label->palette().color(QPalette::WindowText);
}

using Kind = ControlKind;
constexpr FontSpec nameFont{12, true, true};

// Each lesson name is a face over its shadow; the large-font layout moves them only.
// "Keyboard Basics" needs 131 pixels in its font: its boxes are 2025 twips wide, not 1935.
constexpr ControlEntry titleLayout[] = {
    // At its own size, as a bitmap: the large-font window and positions were made round it.
    {"Image1", Kind::picture, {-105, -45, 7680, 5775}, std::nullopt, {}, ControlSize::bitmapPixels},
    {"Label7_0", Kind::label, {2970, 2415, 2655, 375}, TwipRect{2832, 1704, 2655, 375}, nameFont},
    {"Label7_1", Kind::label, {2970, 2445, 2655, 375}, TwipRect{2832, 1740, 2655, 375}, nameFont},
    {"Label3_0", Kind::label, {5505, 4005, 2025, 375}, TwipRect{3924, 3252, 2025, 375}, nameFont},
    {"Label3_1", Kind::label, {5520, 4035, 2025, 375}, TwipRect{3936, 3276, 2025, 375}, nameFont},
    {"Label2_0", Kind::label, {1455, 4095, 1935, 345}, TwipRect{1008, 3324, 1935, 345}, nameFont},
    {"Label2_1", Kind::label, {1470, 4125, 1935, 345}, TwipRect{1032, 3360, 1935, 345}, nameFont},
    // In large fonts the shadow falls down and right of the face, as every other one does.
    {"Label5_0", Kind::label, {285, 5085, 2520, 315}, TwipRect{144, 3916, 2520, 315}, nameFont},
    {"Label5_1", Kind::label, {255, 5070, 2520, 315}, TwipRect{96, 3904, 2520, 315}, nameFont},
    {"Label6", Kind::label, {6600, 4590, 480, 315}, TwipRect{5304, 3684, 480, 315}, {6, true}},
};

} // namespace

FrmTitle::FrmTitle(App& app) : MenuWindow(app, 0) {
    setObjectName(QStringLiteral("frmTitle"));
    client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(twipsToPixelsAt(7560, pictureWindowDpi()),
                         twipsToPixelsAt(5745, pictureWindowDpi()));
    setCentralWidget(client);

    Image1 = new PictureBox(paintTitlePicture, tr("Klavorin title picture"), client);
    Image1->setObjectName(QStringLiteral("Image1"));
    connect(Image1, &PictureBox::mouseMoved, this, &FrmTitle::Image1_MouseMove);

    auto makePair = [&](std::array<MenuLabel*, 2>& pair, const char* base, const QString& text,
                        int faceIndex, auto moveHandler, auto clickHandler) {
        // The shadow is created first so that the face is drawn over it.
        for (int index : {1 - faceIndex, faceIndex}) {
            auto* label = new MenuLabel(text, client);
            label->setObjectName(platform::controlName(base, index));
            setForeColour(label, index == faceIndex ? black : lightGrey);
            if (index == faceIndex)
                label->setFocusPolicy(Qt::StrongFocus); // the face is the one Tab reaches
            connect(label, &MenuLabel::mouseMoved, this,
                    [this, index, moveHandler] { (this->*moveHandler)(index); });
            // The focused name is marked as the pointer marks it, and alone.
            connect(label, &MenuLabel::focusEntered, this, [this, index, moveHandler] {
                resetMenuLabels();
                (this->*moveHandler)(index);
            });
            connect(label, &MenuLabel::clicked, this,
                    [this, index, clickHandler] { (this->*clickHandler)(index); });
            pair[index] = label;
        }
    };
    makePair(Label7, "Label7", tr("Chord Encylopedia"), 0, &FrmTitle::Label7_MouseMove,
             &FrmTitle::Label7_Click);
    makePair(Label3, "Label3", tr("Keyboard Basics"), 0, &FrmTitle::Label3_MouseMove,
             &FrmTitle::Label3_Click);
    makePair(Label2, "Label2", tr("Note Tutor"), 0, &FrmTitle::Label2_MouseMove,
             &FrmTitle::Label2_Click);
    makePair(Label5, "Label5", tr("Name That Note"), 1, &FrmTitle::Label5_MouseMove,
             &FrmTitle::Label5_Click);

    Label6 = new QLabel(QStringLiteral("TM"), client);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label6->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label6->setAutoFillBackground(true);
    QPalette tmPalette = Label6->palette();
    tmPalette.setColor(QPalette::Window, Qt::white);
    tmPalette.setColor(QPalette::WindowText, palette().color(QPalette::WindowText));
    Label6->setPalette(tmPalette);

    menus().onClick("mnu_standard", [this] { mnu_standard_Click(); });
    menus().onClick("mnu_suzuki", [this] { mnu_suzuki_Click(); });
    menus().onClick("mnu_progress", [this] { mnu_progress_Click(); });
    connectLanguageMenu(menus(), app_);

    setWindowIcon(applicationIcon());
    Form_Load();
}

void FrmTitle::Form_Load() {
    // The large-font size comes before the centring, so the window is centred as it shows.
    const int dpi = pictureWindowDpi();
    if (app_.state.largeFonts)
        client->setFixedSize(client->width() - twipsToPixelsAt(1600, dpi),
                             client->height() - twipsToPixelsAt(1200, dpi));
    applyLayout(client, titleLayout, app_.state.largeFonts, dpi);
    centreForm(this);
}

void FrmTitle::Form_Activate() {
    activationHandled();
    app_.state.currentWindow.reset();
    unsetCursor();
    resetMenuLabels();
    setWindowTitle(windowCaption(mainMenuCode));
}

void FrmTitle::Form_Unload() {
    exitProgram(app_);
}

void FrmTitle::resetMenuLabels() {
    for (MenuLabel* face : {Label5[1], Label2[0], Label7[0], Label3[0]})
        setForeColour(face, black);
    labelHighlighted = false;
}

void FrmTitle::highlight(MenuLabel* face) {
    if (foreColour(face) != red) {
        setForeColour(face, red);
        labelHighlighted = true;
    }
}

void FrmTitle::Image1_MouseMove() {
    if (labelHighlighted)
        resetMenuLabels();
}

void FrmTitle::Label2_MouseMove(int) {
    highlight(Label2[0]);
}
void FrmTitle::Label3_MouseMove(int) {
    highlight(Label3[0]);
}
void FrmTitle::Label5_MouseMove(int) {
    highlight(Label5[1]);
}
void FrmTitle::Label7_MouseMove(int) {
    highlight(Label7[0]);
}

void FrmTitle::Label2_Click(int) {
    openLesson(noteTutorCode);
}
void FrmTitle::Label3_Click(int) {
    openLesson(keyboardCode);
}
void FrmTitle::Label5_Click(int) {
    openLesson(nameNoteCode);
}
void FrmTitle::Label7_Click(int) {
    openLesson(chordCode);
}

// The View items open what the menu table names.
void FrmTitle::mnu_note_Click() {
    openFromMenu(QStringLiteral("mnu_note"));
}
void FrmTitle::mnu_keyboard_Click() {
    openFromMenu(QStringLiteral("mnu_keyboard"));
}
void FrmTitle::mnu_name_note_Click() {
    openFromMenu(QStringLiteral("mnu_name_note"));
}
void FrmTitle::mnu_chord_Click() {
    openFromMenu(QStringLiteral("mnu_chord"));
}

void FrmTitle::openLesson(int windowCode) {
    openWindow(windowCode, false);
}

void FrmTitle::mnu_standard_Click() {
    setNotation(music::standardNotation);
}
void FrmTitle::mnu_suzuki_Click() {
    setNotation(music::solfeggioNotation);
}

void FrmTitle::setNotation(int notation) {
    menus().item("mnu_suzuki")->setChecked(notation == music::solfeggioNotation);
    menus().item("mnu_standard")->setChecked(notation == music::standardNotation);
    app_.state.notation = notation;
    buildShownNoteNames(app_.state.noteTable, notation);
}

void FrmTitle::mnu_progress_Click() {
    if (QWidget* window = app_.lessonWindow(progressCode)) {
        window->show();
        window->raise();
        window->activateWindow();
    }
}

} // namespace shell
