#include "shell/frmtitle.h"

#include "shell/app.h"
#include "shell/centreform.h"
#include "shell/languagemenu.h"
#include "shell/menulabel.h"
#include "shell/navigation.h"
#include "shell/picturebox.h"
#include "shell/pictures.h"
#include "shell/shownnotenames.h"
#include "shell/shutdown.h"
#include "shell/windowcaption.h"

#include "base/controllayout.h"
#include "base/layout.h"
#include "music/notetable.h"

#include <QCoreApplication>
#include <QLabel>

namespace shell {

using base::ControlEntry;
using base::ControlKind;
using base::ControlSize;
using base::FontSpec;
using base::pictureWindowDpi;
using base::TwipRect;
using base::twipsToPixelsAt;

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

constexpr base::RowNames named(titleLayout);

} // namespace

std::span<const base::ControlEntry> FrmTitle::controlTable() {
    return titleLayout;
}

FrmTitle::FrmTitle(App& app) : MenuWindow(app, 0) {
    setObjectName(QStringLiteral("frmTitle"));
    client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(twipsToPixelsAt(7560, pictureWindowDpi()),
                         twipsToPixelsAt(5745, pictureWindowDpi()));
    setCentralWidget(client);

    Image1 = new PictureBox(paintTitlePicture, tr("Klavorin title picture"), client);
    named(Image1, "Image1");
    connect(Image1, &PictureBox::mouseMoved, this, &FrmTitle::Image1_MouseMove);

    for (const LessonRow& lesson : app_.lessons())
        if (lesson.menuLabel)
            addLessonLabel(lesson);

    Label6 = new QLabel(QStringLiteral("TM"), client);
    named(Label6, "Label6");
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

void FrmTitle::addLessonLabel(const LessonRow& lesson) {
    const QString text = QCoreApplication::translate("Lessons", lesson.menuLabel);
    LessonLabel& added = lessonLabels.emplace_back(LessonLabel{&lesson, {}});
    const int faceIndex = lesson.menuFace;
    // The shadow is created first so that the face is drawn over it.
    for (int index : {1 - faceIndex, faceIndex}) {
        auto* label = new MenuLabel(text, client);
        named(label, lesson.menuControl, index);
        setForeColour(label, index == faceIndex ? black : lightGrey);
        added.pair[index] = label;
    }
    MenuLabel* face = added.face();
    face->setFocusPolicy(Qt::StrongFocus); // the face is the one Tab reaches
    for (MenuLabel* label : added.pair) {
        connect(label, &MenuLabel::mouseMoved, this, [this, face] { highlight(face); });
        // The focused name is marked as the pointer marks it, and alone.
        connect(label, &MenuLabel::focusEntered, this, [this, face] {
            resetMenuLabels();
            highlight(face);
        });
        connect(label, &MenuLabel::clicked, this, [this, code = lesson.code] { openLesson(code); });
    }
}

const FrmTitle::LessonLabel* FrmTitle::lessonLabel(const char* control) const {
    for (const LessonLabel& label : lessonLabels)
        if (qstrcmp(label.lesson->menuControl, control) == 0)
            return &label;
    return nullptr;
}

std::array<MenuLabel*, 2> FrmTitle::labelPair(const char* control) const {
    const LessonLabel* label = lessonLabel(control);
    return label ? label->pair : std::array<MenuLabel*, 2>{};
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
    setWindowTitle(windowCaption(nullptr));
}

void FrmTitle::Form_Unload() {
    exitProgram(app_);
}

void FrmTitle::resetMenuLabels() {
    for (const LessonLabel& label : lessonLabels)
        setForeColour(label.face(), black);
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

// Either element of a pair marks its face.
void FrmTitle::Label2_MouseMove(int) {
    highlightLesson("Label2");
}
void FrmTitle::Label3_MouseMove(int) {
    highlightLesson("Label3");
}
void FrmTitle::Label5_MouseMove(int) {
    highlightLesson("Label5");
}
void FrmTitle::Label7_MouseMove(int) {
    highlightLesson("Label7");
}

void FrmTitle::Label2_Click(int) {
    openLessonOf("Label2");
}
void FrmTitle::Label3_Click(int) {
    openLessonOf("Label3");
}
void FrmTitle::Label5_Click(int) {
    openLessonOf("Label5");
}
void FrmTitle::Label7_Click(int) {
    openLessonOf("Label7");
}

void FrmTitle::highlightLesson(const char* control) {
    if (const LessonLabel* label = lessonLabel(control))
        highlight(label->face());
}

void FrmTitle::openLessonOf(const char* control) {
    if (const LessonLabel* label = lessonLabel(control))
        openLesson(label->lesson->code);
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
