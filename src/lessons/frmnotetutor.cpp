// The Note Tutor window: its controls, the judging of key presses and the menu handlers.
#include "lessons/frmnotetutor.h"

#include "lessons/anybuttonfilter.h"
#include "lessons/midikeytarget.h"
#include "lessons/orvin.h"
#include "lessons/pianokeyboard.h"
#include "lessons/staffdisplay.h"
#include "lessons/staffpictures.h"

#include "shell/app.h"
#include "shell/centreform.h"
#include "shell/frmtitle.h"
#include "shell/navigation.h"
#include "shell/picturebox.h"
#include "shell/product.h"

#include "music/notetable.h"
#include "platform/layout.h"
#include "sound/midiinput.h"
#include "sound/midipacking.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <climits>
#include <cmath>

namespace lessons {

using platform::twipsRect;
using platform::twipsToPixels;

namespace {

constexpr int middleCKey = 24;
constexpr int firstTrebleKey = 24; // treble questions: keys 24..52 (C4 to E6)
constexpr int trebleKeyCount = 29;
constexpr int bassKeyCount = 23; // bass questions: keys 0..22 (C2 to Bb3)

const char* const correctText = "Correct, press the Note Button or Middle C for a new note!";
const char* const wrongOctaveText = "Correct note but it is in the wrong octave.";
const char* const answeredText =
    "Your answer was correct, press the Note Button or Middle C for a new note.";

// Layout, in twips of the window's client area. The staff is cut below the lowest ink of its
// lowest note (C2 with its ledger lines, also in large-font mode).
constexpr int staffHeight = 3750;
constexpr int columnLeft = 8070;
constexpr int columnWidth = 2340;
constexpr int panelTop = staffHeight;
constexpr int keyboardLeft = 270; // within the keyboard panel
constexpr int keyboardTop = 690;
constexpr int keyboardWidth = 7650;
constexpr int keyboardHeight = 1275;
constexpr int clientWidth = columnLeft + columnWidth + 150;
constexpr int clientHeight = panelTop + keyboardTop + keyboardHeight + 210;

int guessMilliseconds(int seconds) {
    return std::clamp(seconds, 0, INT_MAX / 1000) * 1000;
}

void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

} // namespace

FrmNoteTutor::FrmNoteTutor(shell::App& app) : LessonWindow(app, shell::noteTutorCode) {
    setObjectName(QStringLiteral("frmNoteTutor"));
    client = makeClientArea(clientWidth, clientHeight);

    NoteLabel = new QLabel(client);
    NoteLabel->setObjectName(QStringLiteral("NoteLabel"));

    staff = new StaffDisplay(noteTutorStaff, app_.state.noteTable, NoteLabel, client);
    staff->setObjectName(QStringLiteral("staff"));
    staff->setGeometry(0, 0, staff->sizeHint().width(), twipsToPixels(staffHeight));

    // Mode, clef and the two question buttons in a column to the right of the staff.
    auto* modeBox = new QGroupBox(tr("Mode"), client);
    modeBox->setObjectName(QStringLiteral("modeBox"));
    modeBox->setGeometry(twipsRect(columnLeft, 150, columnWidth, 1050));
    auto* modeGroup = new QButtonGroup(this);
    const QString modeCaptions[2] = {tr("Play Keyboard"), tr("Guess Note")};
    for (int i = 0; i < 2; ++i) {
        KeyMode[i] = new QRadioButton(modeCaptions[i], modeBox);
        KeyMode[i]->setObjectName(platform::controlName("KeyMode", i));
        KeyMode[i]->setGeometry(twipsRect(180, 330 + 345 * i, columnWidth - 240, 300));
        modeGroup->addButton(KeyMode[i], i);
        connect(KeyMode[i], &QRadioButton::clicked, this, [this, i] { KeyMode_Click(i); });
    }

    clef = new QToolButton(client);
    clef->setObjectName(QStringLiteral("clef"));
    clef->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    clef->setIconSize(QSize(20, 45));
    clef->setGeometry(twipsRect(columnLeft, 1320, columnWidth, 960));
    clef->setToolTip(tr("Clef of the new notes"));
    setClefFace(true);
    connect(clef, &QToolButton::clicked, this, &FrmNoteTutor::clef_Click);

    New_Note_Button = new QPushButton(tr("New Note"), client);
    New_Note_Button->setObjectName(QStringLiteral("New_Note_Button"));
    New_Note_Button->setGeometry(twipsRect(columnLeft, 2400, columnWidth, 435));
    new AnyButtonFilter(
        New_Note_Button, [this](int b, int shift) { New_Note_Button_MouseDown(b, shift, 0, 0); },
        [this](int b, int shift) { New_Note_Button_MouseUp(b, shift, 0, 0); }, {});

    help_button = new QPushButton(tr("Hear and See"), client);
    help_button->setObjectName(QStringLiteral("help_button"));
    help_button->setGeometry(twipsRect(columnLeft, 2940, columnWidth, 435));
    new AnyButtonFilter(
        help_button, [this](int b, int shift) { help_button_MouseDown(b, shift, 0, 0); },
        [this](int b, int shift) { help_button_MouseUp(b, shift, 0, 0); }, {});

    // The name of the note on the staff, large, under a small caption.
    auto* nameCaption = new QLabel(tr("Note name"), client);
    nameCaption->setObjectName(QStringLiteral("nameCaption"));
    nameCaption->setGeometry(twipsRect(columnLeft, 3480, columnWidth, 270));
    nameCaption->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    NoteLabel->setGeometry(twipsRect(columnLeft, 3780, columnWidth, 660));
    NoteLabel->setAlignment(Qt::AlignCenter);
    NoteLabel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    NoteLabel->setAutoFillBackground(true);
    QPalette namePalette = NoteLabel->palette();
    namePalette.setColor(QPalette::Window, Qt::white);
    namePalette.setColor(QPalette::WindowText, QColor(0x1d, 0x24, 0x5c));
    NoteLabel->setPalette(namePalette);
    QFont nameFont = NoteLabel->font();
    nameFont.setPointSizeF(nameFont.pointSizeF() * 2.2);
    nameFont.setBold(true);
    NoteLabel->setFont(nameFont);
    nameCaption->setBuddy(NoteLabel);

    imgOrvin = new shell::PictureBox(paintOrvin, tr("Orvin, time is up"), client);
    imgOrvin->setObjectName(QStringLiteral("imgOrvin"));
    imgOrvin->setGeometry(twipsRect(columnLeft + (columnWidth - 1080) / 2, 4560, 1080, 1260));
    imgOrvin->setToolTip(tr("Time is up!"));
    imgOrvin->hide();

    // The verdict line above the keyboard.
    keyboardPanel = new QWidget(client);
    keyboardPanel->setObjectName(QStringLiteral("keyboardPanel"));
    keyboardPanel->setGeometry(twipsRect(0, panelTop, columnLeft, clientHeight - panelTop));
    lblMessage = new QLabel(keyboardPanel);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setGeometry(twipsRect(keyboardLeft, 150, keyboardWidth, 450));
    lblMessage->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont verdictFont = lblMessage->font();
    verdictFont.setPointSizeF(verdictFont.pointSizeF() * 1.15);
    verdictFont.setBold(true);
    lblMessage->setFont(verdictFont);

    Panel3D3 = new PianoKeyboard(keyboardWidth, keyboardPanel);
    Panel3D3->move(twipsToPixels(keyboardLeft), twipsToPixels(keyboardTop));
    connect(Panel3D3, &PianoKeyboard::keyMouseDown, this, &FrmNoteTutor::PanelWhite_MouseDown);
    connect(Panel3D3, &PianoKeyboard::keyMouseUp, this, &FrmNoteTutor::PanelWhite_MouseUp);
    connect(Panel3D3, &PianoKeyboard::keyMouseMove, this, &FrmNoteTutor::PanelWhite_MouseMove);

    NoteTimer = new QTimer(this);
    NoteTimer->setObjectName(QStringLiteral("NoteTimer"));
    connect(NoteTimer, &QTimer::timeout, this, &FrmNoteTutor::NoteTimer_Timer);

    menus().onClick("mnu_title", [this] { mnu_title_Click(); });
    menus().onClick("mnu_name_note", [this] { mnu_name_note_Click(); });
    menus().onClick("mnu_record", [this] { mnu_record_Click(); });
    menus().onClick("mnu_play", [this] { mnu_play_Click(); });
    menus().onClick("mnu_demo", [this] { mnu_demo_Click(); });
    menus().onClick("mnu_sticky_keys", [this] { mnu_sticky_keys_Click(); });
    menus().onClick("mnu_guess", [this] { mnu_guess_Click(); });
    if (QAction* sticky = menus().item("mnu_sticky_keys")) {
        sticky->setCheckable(true);
        sticky->setChecked(true);
    }

    adjustSize(); // the size to centre, menu bar included
    Form_Load();
}

FrmNoteTutor::~FrmNoteTutor() = default;

void FrmNoteTutor::Form_Load() {
    if (windowState() == Qt::WindowNoState)
        shell::centreForm(this);
    if (app_.state.largeFonts == 1)
        staff->lowerClefsForLargeFonts();
    staff->setNoteOffset(app_.state.staffNoteOffset);
    staff->resetNotePosition();
    KeyMode[0]->setChecked(true);
    KeyMode_Click(0);
    Panel3D3->clearHighlightState();
    NoteLabel->clear();
}

void FrmNoteTutor::lessonActivated() {
    setWindowTitle(QString::fromUtf8(shell::productTitle) + QStringLiteral(" : Note Tutor"));
    app_.state.currentWindow = shell::noteTutorCode;
    imgOrvin->hide();
    unsetCursor();
    sound::openMidiInput(app_.sound, midiKeyTarget(*this, windowCode_));
    if (app_.titleLoaded())
        app_.frmTitle().hide();
}

void FrmNoteTutor::Form_Deactivate() {
    sound::closeMidiInput(app_.sound);
    // The recording file is closed here once recording exists.
    menus().item("mnu_play")->setEnabled(true);
    menus().item("mnu_record")->setEnabled(true);
}

void FrmNoteTutor::stopForClose() {
    setNoteTimerEnabled(false);
}

void FrmNoteTutor::showVerdict(const QString& text, Verdict verdict) {
    static const QColor colours[] = {QColor(0x1b, 0x7a, 0x3a), QColor(0x9a, 0x5b, 0x00),
                                     QColor(0xa3, 0x16, 0x16)};
    setTextColour(lblMessage, colours[static_cast<int>(verdict)]);
    lblMessage->setText(text);
}

bool FrmNoteTutor::guessNoteSelected() const {
    return KeyMode[1]->isChecked();
}

bool FrmNoteTutor::stickyKeys() {
    const QAction* sticky = menus().item("mnu_sticky_keys");
    return sticky && sticky->isChecked();
}

QString FrmNoteTutor::keyName(int key) const {
    return music::isTableIndex(key) ? QString::fromStdString(app_.state.noteTable[key].name)
                                    : QString();
}

bool FrmNoteTutor::isShownNote(int key) const {
    return key == staff->shownNote();
}

void FrmNoteTutor::setNoteTimerInterval(int milliseconds) {
    noteTimerInterval_ = std::max(0, milliseconds);
    if (noteTimerEnabled_ && noteTimerInterval_ > 0)
        NoteTimer->start(noteTimerInterval_); // a new interval counts from now
    else
        NoteTimer->stop();
}

void FrmNoteTutor::setNoteTimerEnabled(bool enabled) {
    noteTimerEnabled_ = enabled;
    if (!enabled || noteTimerInterval_ <= 0)
        NoteTimer->stop();
    else if (!NoteTimer->isActive())
        NoteTimer->start(noteTimerInterval_);
}

void FrmNoteTutor::startGuessTimer() {
    setNoteTimerInterval(guessMilliseconds(guessTimer.guessTimeSeconds));
}

void FrmNoteTutor::KeyMode_Click(int index) {
    if (index != 0 && index != 1)
        return;
    lblMessage->clear();
    KeyMode[index]->setChecked(true); // the group clears the other one
    const bool guess = index == 1;
    if (guessTimer.guessTimerOn && guess)
        startGuessTimer();
    else
        imgOrvin->hide();
    setNoteTimerEnabled(guess);
    if (guess) {
        staff->drawNote(targetNote, false, false);
        Panel3D3->releaseHighlightedKey();
    }
}

void FrmNoteTutor::setClefFace(bool treble) {
    clef->setIcon(treble ? trebleButtonIcon() : bassButtonIcon());
    clef->setIconSize(treble ? trebleButtonPictureSize.toSize() : bassButtonPictureSize.toSize());
    clef->setText(treble ? tr("Treble") : tr("Bass"));
}

void FrmNoteTutor::clef_Click() {
    if (clef->text() != QStringLiteral("Treble")) {
        setClefFace(true);
        app_.state.clefSetting = 0;
    } else {
        setClefFace(false);
        app_.state.clefSetting = 1;
    }
}

void FrmNoteTutor::New_Note_Button_MouseDown(int, int, int, int) {
    lblMessage->clear();
    Panel3D3->releaseHighlightedKey();
    if (guessTimer.guessTimerOn && guessNoteSelected()) {
        setNoteTimerEnabled(true);
        imgOrvin->hide();
        startGuessTimer();
    }
    platform::Random& random = *app_.platform.random;
    random.reseed();
    double r = random.next();
    if (!(r >= 0.0 && r < 1.0)) // a faulty generator must not pick a key outside the range
        r = 0.0;
    if (app_.state.clefSetting == 0)
        targetNote = std::min(static_cast<int>(std::floor(r * trebleKeyCount + firstTrebleKey)),
                              firstTrebleKey + trebleKeyCount - 1);
    else
        targetNote = std::min(static_cast<int>(std::floor(r * bassKeyCount)), bassKeyCount - 1);
    app_.output.noteOn(targetNote + music::firstTableNote);
    staff->drawNote(targetNote, false, false);
}

void FrmNoteTutor::New_Note_Button_MouseUp(int, int, int, int) {
    app_.output.allNotesOff();
    app_.output.noteOff();
}

void FrmNoteTutor::help_button_MouseDown(int, int, int, int) {
    app_.output.noteOn(targetNote + music::firstTableNote);
    Panel3D3->highlightKey(targetNote);
    staff->drawNote(targetNote, true, true);
}

void FrmNoteTutor::help_button_MouseUp(int, int, int, int) {
    app_.output.allNotesOff();
    app_.output.noteOff();
}

void FrmNoteTutor::PanelWhite_MouseDown(int index, int, int, int, int) {
    if (!PianoKeyboard::isKeyIndex(index))
        return;
    lblMessage->clear();
    if (guessNoteSelected()) {
        const bool answered = !NoteLabel->text().isEmpty();
        if (isShownNote(index)) {
            if (answered && index == middleCKey) {
                New_Note_Button_MouseDown(0, 0, 0, 0);
                return;
            }
            showVerdict(QString::fromUtf8(correctText), Verdict::right);
        } else {
            if (!answered) {
                app_.output.noteOn(index + music::firstTableNote);
                const QString pressed = keyName(index);
                if (pressed != keyName(staff->shownNote()))
                    showVerdict(QStringLiteral("That is not the correct key, you pressed '") +
                                    pressed + QStringLiteral("'."),
                                Verdict::wrong);
                else
                    showVerdict(QString::fromUtf8(wrongOctaveText), Verdict::nearly);
            } else {
                showVerdict(QString::fromUtf8(answeredText), Verdict::right);
                if (index == middleCKey)
                    New_Note_Button_MouseDown(0, 0, 0, 0);
            }
            return;
        }
    }
    staff->drawNote(index, true, false);
    setNoteTimerInterval(0);
    setNoteTimerEnabled(false);
    app_.output.noteOn(index + music::firstTableNote);
    // An open recording takes the note here once recording exists.
    Panel3D3->highlightKey(index);
    targetNote = index;
}

void FrmNoteTutor::PanelWhite_MouseUp(int, int, int, int, int) {
    if (!stickyKeys())
        Panel3D3->releaseHighlightedKey();
    app_.output.noteOff();
}

void FrmNoteTutor::externalKeyReleased(int index) {
    if (!PianoKeyboard::isKeyIndex(index))
        return;
    // Keys held together: letting go of one leaves a later key red.
    if (!stickyKeys() && Panel3D3->highlightedKey() == index)
        Panel3D3->releaseHighlightedKey();
    app_.output.sendShortMessage(sound::noteOffMessage(index + music::firstTableNote));
}

void FrmNoteTutor::PanelWhite_MouseMove(int index, int, int, int, int) {
    if (!PianoKeyboard::isKeyIndex(index) || keyCursorSet_.test(static_cast<size_t>(index)))
        return;
    Panel3D3->setKeyCursor(index);
    keyCursorSet_.set(static_cast<size_t>(index));
}

void FrmNoteTutor::NoteTimer_Timer() {
    sound::MidiOutput& output = app_.output;
    help_button_MouseDown(0, 0, 0, 0);
    const bool open = waitSeconds(0.2);
    output.allNotesOff();
    output.noteOff();
    if (!open)
        return;
    setNoteTimerInterval(0);
    imgOrvin->show();
}

bool FrmNoteTutor::playAndShowNote(int note) {
    const int key = note - music::firstTableNote;
    if (!PianoKeyboard::isKeyIndex(key)) // a damaged recording may hold any number
        return !closing();
    sound::MidiOutput& output = app_.output;
    staff->drawNote(key, true, false);
    Panel3D3->highlightKey(key);
    output.noteOn(note);
    const bool open = waitSeconds(0.3);
    output.noteOff();
    return open;
}

void FrmNoteTutor::switchTo(int targetCode, bool hideFirst) {
    // A lesson not yet part of the program: stay here rather than leave no window shown.
    if (targetCode != shell::mainMenuCode && !app_.lessonWindow(targetCode))
        return;
    LessonWindow::switchTo(targetCode, hideFirst);
}

void FrmNoteTutor::mnu_title_Click() {
    switchTo(shell::mainMenuCode, true);
}

void FrmNoteTutor::mnu_name_note_Click() {
    switchTo(shell::nameNoteCode, true);
}

void FrmNoteTutor::mnu_record_Click() {
    // Recording itself joins with the recording file.
    menus().item("mnu_record")->setEnabled(false);
    menus().item("mnu_play")->setEnabled(true);
}

void FrmNoteTutor::mnu_play_Click() {
    // Playback joins with the recording file.
}

void FrmNoteTutor::mnu_demo_Click() {
    menus().item("mnu_record")->setEnabled(false);
    menus().item("mnu_play")->setEnabled(false);
    // The melody joins with the recording file; it plays here through playAndShowNote.
    menus().item("mnu_record")->setEnabled(true);
    menus().item("mnu_play")->setEnabled(true);
}

void FrmNoteTutor::mnu_sticky_keys_Click() {
    QAction* sticky = menus().item("mnu_sticky_keys");
    sticky->setChecked(!sticky->isChecked());
    if (!sticky->isChecked())
        Panel3D3->releaseHighlightedKey();
}

void FrmNoteTutor::mnu_guess_Click() {
    // The guess-timer window joins later; it sets guessTimer.
}

} // namespace lessons
