// The Chord Encyclopedia window: its controls from the layout table, the events forwarded to
// the chord model, and what the model returns shown on the controls and sent to the output.
#include "lessons/frmchord.h"

#include "lessons/anybuttonfilter.h"
#include "lessons/chordkeyspicture.h"
#include "lessons/chordpictures.h"
#include "lessons/pianokeyboard.h"

#include "shell/accessibility.h"
#include "shell/app.h"
#include "shell/centreform.h"
#include "shell/frmtitle.h"
#include "shell/navigation.h"
#include "shell/painting/paintedicon.h"
#include "shell/picturebox.h"
#include "shell/product.h"
#include "shell/windowcaption.h"

#include "sound/midipacking.h"

#include "platform/layout.h"

#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>

namespace lessons {

namespace {

using shell::ControlKind;

constexpr int clientWidth = 8520;
constexpr int clientHeight = 5550;

// The picture narrower and further right in the large-font layout, by 1700 and 850 twips.
constexpr shell::TwipRect chordKeysSmall{150, 180, 8220, 1770};
constexpr shell::TwipRect chordKeysLarge{chordKeysSmall.left + 850, chordKeysSmall.top,
                                         chordKeysSmall.width - 1700, chordKeysSmall.height};

// Inside the frames, positions are in the frame.
constexpr shell::ControlEntry chordLayout[] = {
    {"picChordKeys", ControlKind::picture, chordKeysSmall, chordKeysLarge},
    {"Picture2", ControlKind::picture, {1170, 4200, 2625, 645}},
    {"ctext", ControlKind::label, {150, 2160, 8205, 525}, std::nullopt, {15.75}},
    {"lblMessage", ControlKind::label, {240, 2865, 8055, 255}, std::nullopt, {9.75}},
    {"Mh3dFrame3", ControlKind::frame, {405, 3270, 3615, 1635}},
    {"Label1", ControlKind::label, {180, 90, 1275, 255}, std::nullopt, {9}},
    {"Label2", ControlKind::label, {1665, 90, 1575, 255}, std::nullopt, {9}},
    {"key", ControlKind::comboBox, {180, 360, 1275, 315}},
    {"cmbChordType", ControlKind::comboBox, {1665, 360, 1575, 315}},
    {"lblAlternateName", ControlKind::wrappedLabel, {45, 960, 3480, 570}},
    {"Mh3dFrame1", ControlKind::frame, {4095, 3270, 2190, 1635}},
    {"root_opt_0", ControlKind::option, {135, 60, 1875, 300}},
    {"root_opt_1", ControlKind::option, {135, 435, 1875, 300}},
    {"root_opt_2", ControlKind::option, {135, 795, 1875, 300}},
    {"root_opt_3", ControlKind::option, {135, 1125, 1875, 300}},
    {"Shape1", ControlKind::frame, {6420, 3270, 1755, 1635}},
    {"view_button", ControlKind::button, {6540, 3420, 1485, 990}},
};

void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

template <typename Widget, typename... Args>
Widget* makeControl(const char* name, QWidget* parent, Args&&... args) {
    auto* widget = new Widget(std::forward<Args>(args)..., parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QLabel* makeLabel(const char* name, QWidget* parent, const QColor& colour = {}) {
    auto* label = makeControl<QLabel>(name, parent);
    if (colour.isValid())
        setTextColour(label, colour);
    return label;
}

QFrame* makeFrame(const char* name, QWidget* parent) {
    auto* frame = makeControl<QFrame>(name, parent);
    frame->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    return frame;
}

} // namespace

std::span<const shell::ControlEntry> FrmChord::layout() {
    return chordLayout;
}

FrmChord::FrmChord(shell::App& app)
    : LessonWindow(app, shell::chordCode),
      model(app.state.chordTables, app.state.lastInversionOption) {
    setObjectName(QStringLiteral("frmChord"));
    client = makeClientArea(clientWidth, clientHeight);

    picChordKeys = makeControl<ChordKeysPicture>("picChordKeys", client);
    Picture2 = makeControl<shell::PictureBox>(
        "Picture2", client, [](QPainter& p, const QRectF&) { paintChordKeyboard(p); },
        tr("Keyboard from C4 to E7"));
    Picture2->hide();

    ctext = makeLabel("ctext", client, Qt::blue);
    lblMessage = makeLabel("lblMessage", client, Qt::red);

    Mh3dFrame3 = makeFrame("Mh3dFrame3", client);
    Label1 = makeLabel("Label1", Mh3dFrame3, Qt::blue);
    Label1->setText(tr("Key"));
    Label2 = makeLabel("Label2", Mh3dFrame3, Qt::blue);
    Label2->setText(tr("Chord Name"));
    key = makeControl<QComboBox>("key", Mh3dFrame3);
    cmbChordType = makeControl<QComboBox>("cmbChordType", Mh3dFrame3);
    Label1->setBuddy(key);
    Label2->setBuddy(cmbChordType);
    lblAlternateName = makeLabel("lblAlternateName", Mh3dFrame3);
    lblAlternateName->setWordWrap(true);
    lblAlternateName->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblAlternateName->setFocusPolicy(Qt::TabFocus); // a reader reaches it with Tab
    shell::speakCurrentValue(key);
    shell::speakCurrentValue(cmbChordType);
    connect(cmbChordType, &QComboBox::currentIndexChanged, this, [this] { cmbChordType_Click(); });

    Mh3dFrame1 = makeFrame("Mh3dFrame1", client);
    for (int i = 0; i < inversionOptionCount; ++i) {
        root_opt[i] = new QRadioButton(chordText(inversionCaptions[i]), Mh3dFrame1);
        root_opt[i]->setObjectName(platform::controlName("root_opt", i));
        root_opt[i]->installEventFilter(this);
        connect(root_opt[i], &QRadioButton::clicked, this, [this, i] { root_opt_Click(i); });
    }

    Shape1 = makeControl<QFrame>("Shape1", client);
    Shape1->setFrameStyle(QFrame::Box | QFrame::Plain);
    view_button = makeControl<QToolButton>("view_button", client);
    view_button->setText(tr("Hear and See"));
    view_button->setIcon(shell::painting::paintedIcon(paintEarAndEye, earAndEyePictureSize));
    view_button->setIconSize(earAndEyePictureSize.toSize());
    view_button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    view_button->setFocusPolicy(Qt::StrongFocus);
    view_button->setToolTip(tr("Hold to see the chord on the keyboard and hear it."));
    new AnyButtonFilter(
        view_button, [this](int b, int shift) { view_button_MouseDown(b, shift, 0, 0); },
        [this](int b, int shift) {
            if (model.chordHeld()) // not once more after a lost press
                view_button_MouseUp(b, shift, 0, 0);
        },
        {false, leftButton});
    view_button->installEventFilter(this);
    connect(view_button, &QToolButton::clicked, this, [this] { view_button_Click(); });

    Form_Load();
}

FrmChord::~FrmChord() = default;

void FrmChord::Form_Load() {
    shell::applyLayout(client, chordLayout, app_.state.largeFonts);
    if (windowState() == Qt::WindowNoState)
        shell::centreForm(this);
    fillChordLists();
    picChordKeys->setCursor(Qt::ArrowCursor);
    {
        const QSignalBlocker blockKey(key);
        const QSignalBlocker blockType(cmbChordType);
        key->setCurrentIndex(0);
        cmbChordType->setCurrentIndex(0);
    }
    model.formLoad();
    render();
}

void FrmChord::fillChordLists() {
    const QSignalBlocker blockKey(key);
    const QSignalBlocker blockType(cmbChordType);
    key->clear();
    for (std::string_view root : music::chordRootTexts)
        key->addItem(chordText(root));
    cmbChordType->clear();
    for (std::string_view type : music::chordTypeTexts)
        cmbChordType->addItem(chordText(type));
    picChordKeys->showMarks({}); // the plain picture of Picture2
}

void FrmChord::lessonActivated() {
    unsetCursor();
    setWindowTitle(shell::windowCaption(shell::chordCode));
    model.showAlternateName();
    render();
    app_.state.currentWindow = shell::chordCode;
    view_button->setFocus();
    if (app_.titleLoaded())
        app_.frmTitle().hide();
}

void FrmChord::Form_Deactivate() {
    setCursor(Qt::WaitCursor);
}

void FrmChord::Form_Resize() {
    update();
}

void FrmChord::resizeEvent(QResizeEvent* event) {
    LessonWindow::resizeEvent(event);
    Form_Resize();
}

void FrmChord::hideEvent(QHideEvent* event) {
    endHeldChord();
    LessonWindow::hideEvent(event);
}

void FrmChord::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        endHeldChord();
    LessonWindow::changeEvent(event);
}

void FrmChord::endHeldChord() {
    if (!model.chordHeld())
        return;
    view_button_MouseUp(0, 0, 0, 0);
    view_button->setDown(false);
}

bool FrmChord::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view_button && event->type() == QEvent::FocusOut)
        endHeldChord();
    if (event->type() == QEvent::MouseButtonRelease) {
        for (int i = 0; i < inversionOptionCount; ++i) {
            // A disabled option takes no click.
            if (watched != root_opt[i] || !root_opt[i]->isEnabled())
                continue;
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const QPoint at = mouse->position().toPoint();
            root_opt_MouseUp(i, buttonCode(mouse->button()), shiftState(mouse->modifiers()), at.x(),
                             at.y());
        }
    }
    return LessonWindow::eventFilter(watched, event);
}

void FrmChord::cmbChordType_Click() {
    model.cmbChordType_Click(cmbChordType->currentIndex());
    render();
}

void FrmChord::root_opt_Click(int index) {
    model.root_opt_Click(index);
    render();
}

void FrmChord::root_opt_MouseUp(int, int, int, int, int) {
    play(model.root_opt_MouseUp());
}

void FrmChord::view_button_MouseDown(int, int, int, int) {
    play(model.view_button_MouseDown(key->currentIndex()));
    picChordKeys->showMarks(model.marks);
    render();
}

void FrmChord::view_button_MouseUp(int, int, int, int) {
    play(model.view_button_MouseUp());
}

void FrmChord::render() {
    for (int i = 0; i < inversionOptionCount; ++i) {
        root_opt[i]->setEnabled(model.optionEnabled[i]);
        const bool checked = model.checkedOption == i;
        if (root_opt[i]->isChecked() == checked)
            continue;
        // An exclusive option refuses to uncheck itself.
        root_opt[i]->setAutoExclusive(false);
        root_opt[i]->setChecked(checked);
        root_opt[i]->setAutoExclusive(true);
    }
    lblMessage->setText(QString::fromStdString(model.message));
    lblAlternateName->setText(QString::fromStdString(model.alternateText));
    ctext->setText(QString::fromStdString(model.chordCaption));
}

void FrmChord::play(const SoundSteps& steps) {
    sound::MidiOutput& output = app_.output;
    for (const SoundStep& step : steps) {
        switch (step.kind) {
        case SoundStep::noteOn:
            output.noteOn(step.note);
            break;
        case SoundStep::allNotesOff:
            output.allNotesOff();
            break;
        case SoundStep::noteOff:
            output.noteOff();
            break;
        case SoundStep::noteOffFor:
            output.sendShortMessage(sound::noteOffMessage(step.note));
            break;
        }
    }
}

} // namespace lessons
