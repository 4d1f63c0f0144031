// The Note Tutor window: its controls, what it shows of the quiz and the menu handlers.
#include "lessons/frmnotetutor.h"

#include "lessons/anybuttonfilter.h"
#include "lessons/frmguess.h"
#include "lessons/lessonlabels.h"
#include "lessons/midikeytarget.h"
#include "lessons/orvin.h"
#include "lessons/pianokeyboard.h"
#include "lessons/spokenchange.h"
#include "lessons/staffdisplay.h"
#include "lessons/staffpictures.h"

#include "shell/app.h"
#include "shell/centreform.h"
#include "shell/navigation.h"
#include "shell/picturebox.h"
#include "shell/product.h"
#include "shell/windowcaption.h"

#include "base/controllayout.h"
#include "base/layout.h"
#include "music/notetable.h"
#include "sound/midiinput.h"
#include "sound/midipacking.h"
#include "sound/recording.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

#include <utility>

namespace lessons {

namespace {

using base::ControlKind;

// Layout, in twips of the window's client area: the staff with the keyboard panel below it,
// and a column of controls to their right. The staff is cut below the lowest ink of its lowest
// note (C2 with its ledger lines, also in large-font mode).
constexpr int staffHeight = 3750;
constexpr int columnLeft = 8070;
constexpr int columnWidth = 2340;
constexpr int panelTop = staffHeight;
constexpr int panelHeight = 690 + 1275 + 210;
constexpr int clientWidth = columnLeft + columnWidth + 150;
constexpr int clientHeight = panelTop + panelHeight;

constexpr base::FontSpec verdictFont{9, true};
constexpr base::FontSpec noteNameFont{18, true};

constexpr base::ControlEntry controls[] = {
    {"staff", ControlKind::custom, {0, 0, 7800, staffHeight}},
    {"modeBox", ControlKind::frame, {columnLeft, 150, columnWidth, 1050}},
    {"KeyMode_0", ControlKind::option, {180, 330, columnWidth - 240, 300}},
    {"KeyMode_1", ControlKind::option, {180, 675, columnWidth - 240, 300}},
    {"clef", ControlKind::button, {columnLeft, 1320, columnWidth, 1080}},
    {"New_Note_Button", ControlKind::button, {columnLeft, 2490, columnWidth, 435}},
    {"help_button", ControlKind::button, {columnLeft, 3015, columnWidth, 435}},
    {"nameCaption", ControlKind::label, {columnLeft, 3510, columnWidth, 270}},
    {"NoteLabel", ControlKind::label, {columnLeft, 3780, columnWidth, 660}, {}, noteNameFont},
    {"imgOrvin", ControlKind::picture, {columnLeft + (columnWidth - 1080) / 2, 4560, 1080, 1260}},
    {"keyboardPanel", ControlKind::panel, {0, panelTop, columnLeft, panelHeight}},
    {"lblMessage", ControlKind::label, {270, 150, 7650, 450}, {}, verdictFont},
    {"Panel3D3", ControlKind::custom, {270, 690, 7650, 1275}},
};

constexpr base::RowNames named(controls);

} // namespace

std::span<const base::ControlEntry> FrmNoteTutor::controlTable() const {
    return controls;
}

FrmNoteTutor::FrmNoteTutor(shell::App& app)
    : LessonWindow(app, shell::noteTutorCode),
      quiz_(app.state.noteTable, *app.platform.random, app.state.clefSetting),
      progress_(app, progress::Lesson::noteTutor, menus()),
      playback_(*this, sound::recordingPath(app.writableFolder)) {
    setObjectName(QStringLiteral("frmNoteTutor"));
    quiz_.setKeyDraw(progress_.keyDraw());
    client = makeClientArea(clientWidth, clientHeight);
    createControls();
    base::applyLayout(client, controls, app_.state.largeFonts);
    connectControls();
    adjustSize(); // the size to centre, menu bar included
    Form_Load();
}

FrmNoteTutor::~FrmNoteTutor() = default;

void FrmNoteTutor::createControls() {
    NoteLabel = new QLabel(client);
    named(NoteLabel, "NoteLabel");
    makeAnswerBox(NoteLabel);
    staff = new StaffDisplay(noteTutorStaff, app_.state.noteTable, NoteLabel, client);
    named(staff, "staff");

    auto* modeBox = new QGroupBox(tr("Mode"), client);
    named(modeBox, "modeBox");
    const QString modeCaptions[2] = {tr("Play Keyboard"), tr("Guess Note")};
    for (int i = 0; i < 2; ++i) {
        KeyMode[i] = new QRadioButton(modeCaptions[i], modeBox);
        named(KeyMode[i], "KeyMode", i);
    }

    clef = new QToolButton(client);
    named(clef, "clef");
    clef->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    clef->setToolTip(tr("Clef of the new notes"));
    New_Note_Button = new QPushButton(tr("New Note"), client);
    named(New_Note_Button, "New_Note_Button");
    help_button = new QPushButton(tr("Hear and See"), client);
    named(help_button, "help_button");

    // The name of the note on the staff, large, under a small caption.
    auto* nameCaption = new QLabel(tr("Note name"), client);
    named(nameCaption, "nameCaption");
    nameCaption->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    nameCaption->setBuddy(NoteLabel);

    imgOrvin = new shell::PictureBox(paintOrvin, tr("Orvin, time is up"), client);
    named(imgOrvin, "imgOrvin");
    imgOrvin->setToolTip(tr("Time is up!"));
    imgOrvin->hide();

    // The verdict line above the keyboard.
    keyboardPanel = new QWidget(client);
    named(keyboardPanel, "keyboardPanel");
    lblMessage = new QLabel(keyboardPanel);
    named(lblMessage, "lblMessage");
    lblMessage->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Panel3D3 = named(new PianoKeyboard(7650, keyboardPanel), "Panel3D3");

    NoteTimer = new QTimer(this);
    NoteTimer->setObjectName(QStringLiteral("NoteTimer"));
    NoteTimer->setTimerType(Qt::PreciseTimer); // a coarse timer may end 5 % early or late
}

void FrmNoteTutor::connectControls() {
    auto* modeGroup = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        modeGroup->addButton(KeyMode[i], i);
        connect(KeyMode[i], &QRadioButton::clicked, this, [this, i] { KeyMode_Click(i); });
    }
    connect(clef, &QToolButton::clicked, this, &FrmNoteTutor::clef_Click);
    new AnyButtonFilter(
        New_Note_Button, [this](int b, int shift) { New_Note_Button_MouseDown(b, shift, 0, 0); },
        [this](int b, int shift) { New_Note_Button_MouseUp(b, shift, 0, 0); }, {});
    new AnyButtonFilter(
        help_button, [this](int b, int shift) { help_button_MouseDown(b, shift, 0, 0); },
        [this](int b, int shift) { help_button_MouseUp(b, shift, 0, 0); }, {});
    connect(Panel3D3, &PianoKeyboard::keyMouseDown, this, &FrmNoteTutor::PanelWhite_MouseDown);
    connect(Panel3D3, &PianoKeyboard::keyMouseUp, this, &FrmNoteTutor::PanelWhite_MouseUp);
    connect(Panel3D3, &PianoKeyboard::keyMouseMove, this, &FrmNoteTutor::PanelWhite_MouseMove);
    connect(NoteTimer, &QTimer::timeout, this, &FrmNoteTutor::NoteTimer_Timer);

    menus().onClick("mnu_record", [this] { mnu_record_Click(); });
    menus().onClick("mnu_play", [this] { mnu_play_Click(); });
    menus().onClick("mnu_demo", [this] { mnu_demo_Click(); });
    menus().onClick("mnu_sticky_keys", [this] { mnu_sticky_keys_Click(); });
    menus().onClick("mnu_guess", [this] { mnu_guess_Click(); });
    if (QAction* sticky = menus().item("mnu_sticky_keys"))
        sticky->setCheckable(true);
}

void FrmNoteTutor::Form_Load() {
    if (windowState() == Qt::WindowNoState)
        shell::centreForm(this);
    if (app_.state.largeFonts) {
        loadLargeFontLayout();
        staff->lowerClefsForLargeFonts(app_.state.staffNoteOffset);
    }
    staff->setNoteOffset(app_.state.staffNoteOffset);
    staff->resetNotePosition();
    render(quiz_.load());
    Panel3D3->clearHighlightState();
    NoteLabel->clear();
    showClef(); // as clefSetting holds it, also when the window is loaded again
}

void FrmNoteTutor::render(const NoteTutorQuiz::Step& step, int playedKey,
                          std::optional<int> sounding) {
    SpokenChange spoken(this);
    spoken.addKey(playedKey);
    if (step.verdict) {
        showVerdict(lblMessage, *step.verdict);
        spoken.add(QString::fromStdString(step.verdict->text));
    }
    if (step.releaseKey)
        Panel3D3->releaseHighlightedKey();
    if (step.orvin)
        imgOrvin->setVisible(*step.orvin);
    KeyMode[quiz_.guessNote() ? 1 : 0]->setChecked(true); // the group clears the other one
    if (QAction* sticky = menus().item("mnu_sticky_keys"))
        sticky->setChecked(quiz_.stickyKeys());
    if (quiz_.timerCounting()) {
        if (step.restartTimer || !NoteTimer->isActive())
            NoteTimer->start(quiz_.timerInterval());
    } else {
        NoteTimer->stop();
    }
    if (step.sound && step.sound == sounding)
        app_.output.noteSounding(*step.sound + music::firstTableNote);
    else if (step.sound)
        app_.output.noteOn(*step.sound + music::firstTableNote);
    if (step.played && step.sound && !playback_.append(*step.sound + music::firstTableNote))
        recordingFailed();
    if (step.draw) {
        staff->drawNote(step.draw->key, step.draw->showName, step.draw->inPlace);
        if (step.draw->showName && quiz_.guessNote())
            spoken.addKey(step.draw->key); // the question's note, once its name is shown
    }
    if (step.highlight)
        Panel3D3->highlightKey(*step.highlight);
    if (!holding_)
        spoken.speak();
    else if (!spoken.empty())
        heldSpeech_ = std::move(spoken);
    if (step.askNewNote)
        New_Note_Button_MouseDown(0, 0, 0, 0);
    else if (holding_)
        relayHeld_ = true;
    else
        relayPresses();
}

void FrmNoteTutor::holdShownChanges() {
    holding_ = true;
    staff->holdShowing(true);
    Panel3D3->holdHighlight(true);
}

void FrmNoteTutor::showHeldChanges() {
    if (!std::exchange(holding_, false))
        return;
    staff->holdShowing(false);
    Panel3D3->holdHighlight(false);
    if (heldSpeech_)
        heldSpeech_->speak();
    heldSpeech_.reset();
    if (std::exchange(relayHeld_, false))
        relayPresses();
}

void FrmNoteTutor::relayPresses() {
    if (app_.state.currentWindow == shell::noteTutorCode)
        sound::relayPresses(app_.sound, quiz_.soundingKeys(), quiz_.guessNote());
}

void FrmNoteTutor::lessonActivated() {
    imgOrvin->hide();
    sound::openMidiInput(app_.sound, midiKeyTarget(*this, windowCode_));
    relayPresses();
}

void FrmNoteTutor::Form_Deactivate() {
    // The guess-timer window is this lesson's own: a playback or the demo plays on beside it.
    deactivate(!guessWindowActive());
}

void FrmNoteTutor::deactivate(bool stopPlaying) {
    sound::closeMidiInput(app_.sound);
    playback_.leave(stopPlaying);
}

bool FrmNoteTutor::guessWindowActive() const {
    const QWidget* guess = app_.loadedLessonWindow(shell::guessTimerCode);
    return guess && QApplication::activeWindow() == guess;
}

void FrmNoteTutor::stopNoteTimer() {
    quiz_.stopTimer();
    NoteTimer->stop();
}

void FrmNoteTutor::stopForClose() {
    stopNoteTimer();
    playback_.close();
}

bool FrmNoteTutor::waitCut() const {
    return app_.state.exiting;
}

void FrmNoteTutor::readGuessTimer() {
    if (auto* guess = qobject_cast<FrmGuess*>(app_.loadedLessonWindow(shell::guessTimerCode)))
        quiz_.setGuessTimer({guess->guessTimerOn(), guess->guessInterval()});
}

void FrmNoteTutor::enableGuessTimer(bool on) {
    render(quiz_.switchGuessTimer(on));
}

void FrmNoteTutor::acceptGuessTime(int interval) {
    render(quiz_.acceptGuessTime(interval));
}

void FrmNoteTutor::KeyMode_Click(int index) {
    readGuessTimer();
    const NoteTutorQuiz::Step step = quiz_.chooseMode(index);
    if (quiz_.guessNote())
        progress_.asked(quiz_.shownNote(), app_.state.clefSetting);
    else
        progress_.dropQuestion();
    render(step);
}

void FrmNoteTutor::showClef() {
    const bool treble = quiz_.trebleClef();
    clef->setIcon(treble ? trebleButtonIcon() : bassButtonIcon());
    clef->setIconSize(treble ? trebleButtonPictureSize.toSize() : bassButtonPictureSize.toSize());
    //: The clef button: treble clef or bass clef
    clef->setText(treble ? tr("Treble") : tr("Bass"));
}

void FrmNoteTutor::clef_Click() {
    quiz_.switchClef();
    showClef();
}

void FrmNoteTutor::New_Note_Button_MouseDown(int, int, int, int) {
    readGuessTimer();
    const NoteTutorQuiz::Step step = quiz_.newNote();
    progress_.asked(quiz_.targetNote(), app_.state.clefSetting);
    render(step);
}

void FrmNoteTutor::New_Note_Button_MouseUp(int, int, int, int) {
    app_.output.allNotesOff();
    app_.output.noteOff();
}

void FrmNoteTutor::help_button_MouseDown(int, int, int, int) {
    progress_.revealed(progress::Reveal::learnerAsked);
    render(quiz_.hearAndSee());
}

void FrmNoteTutor::help_button_MouseUp(int, int, int, int) {
    app_.output.allNotesOff();
    app_.output.noteOff();
}

void FrmNoteTutor::PanelWhite_MouseDown(int index, int, int, int, int) {
    render(judgedPress(index), index);
}

NoteTutorQuiz::Step FrmNoteTutor::judgedPress(int index) {
    const NoteTutorQuiz::Step step = quiz_.pressKey(index);
    if (quiz_.guessNote())
        progress_.judged(index, step.played, !step.played && step.sound.has_value());
    return step;
}

void FrmNoteTutor::PanelWhite_MouseUp(int, int, int, int, int) {
    render(quiz_.releaseKey());
    app_.output.noteOff();
}

// A relayed press that this window, as it is now, would not sound ends at once.
void FrmNoteTutor::playedKeyPressed(int index) {
    if (!isKeyIndex(index))
        return;
    const NoteTutorQuiz::Step step = judgedPress(index);
    if (step.sound != index || !app_.output.musicOn())
        app_.output.sendShortMessage(sound::noteOffMessage(index + music::firstTableNote));
    render(step, index, index);
}

void FrmNoteTutor::externalKeyReleased(int index, bool played) {
    if (!isKeyIndex(index))
        return;
    // Keys held together: letting go of one leaves a later key red.
    if (!quiz_.stickyKeys() && Panel3D3->highlightedKey() == index)
        Panel3D3->releaseHighlightedKey();
    if (!played)
        app_.output.sendShortMessage(sound::noteOffMessage(index + music::firstTableNote));
}

void FrmNoteTutor::PanelWhite_MouseMove(int index, int, int, int, int) {
    if (!isKeyIndex(index) || keyCursorSet_.test(static_cast<size_t>(index)))
        return;
    Panel3D3->setKeyCursor(index);
    keyCursorSet_.set(static_cast<size_t>(index));
}

void FrmNoteTutor::NoteTimer_Timer() {
    // A count that outlived the lesson (the exit's wait, a hidden window) reveals nothing.
    if (app_.state.exiting || !isVisible()) {
        stopNoteTimer();
        return;
    }
    sound::MidiOutput& output = app_.output;
    progress_.revealed(progress::Reveal::guessTimer);
    render(quiz_.timeUp());
    const bool open = waitSeconds(0.2);
    output.allNotesOff();
    output.noteOff();
    if (!open)
        return;
    render(quiz_.timeUpDone());
}

bool FrmNoteTutor::playAndShowNote(int note) {
    const int key = note - music::firstTableNote;
    if (!isKeyIndex(key)) // a damaged recording may hold any number
        return !closing();
    sound::MidiOutput& output = app_.output; // the window may be gone after the wait
    render(quiz_.showPlayedNote(key));
    const bool open = waitSeconds(0.3);
    output.noteOff();
    return open;
}

void FrmNoteTutor::leavingWindow() {
    // Hidden first, the window hands the activation to no window: its deactivation never runs.
    stopNoteTimer();
    deactivate(true);
}

NoteTutorPlayback::NoteEnd FrmNoteTutor::playRunNote(int note) {
    const QPointer<FrmNoteTutor> self(this);
    const bool open = playAndShowNote(note);
    if (!self)
        return NoteTutorPlayback::NoteEnd::windowGone;
    return open ? NoteTutorPlayback::NoteEnd::played : NoteTutorPlayback::NoteEnd::stopped;
}

void FrmNoteTutor::showPlaybackItems(NoteTutorPlayback::Items items) {
    menus().item("mnu_record")->setEnabled(items.record);
    menus().item("mnu_play")->setEnabled(items.play);
}

void FrmNoteTutor::silencePlayback() {
    app_.output.allNotesOff();
    app_.output.noteOff();
}

void FrmNoteTutor::showPlaybackError(int error) {
    if (error == sound::recordingNotFound) {
        app_.messages.showMessage(1007);
        return;
    }
    const QString caption = app_.applicationTitle.isEmpty() ? QString::fromUtf8(shell::productTitle)
                                                            : app_.applicationTitle;
    app_.platform.messageBoxes->show(
        tr("Error:%1 occurred when attempting to open PLAY file...").arg(error).toStdString(),
        caption.toStdString(), base::MessageIcon::None);
}

void FrmNoteTutor::recordingFailed() {
    const sound::RecordingWriter& file = playback_.recordingFile();
    app_.log.writeLog(QStringLiteral("Recording stopped - writing ") + file.path() +
                      QStringLiteral(" failed: ") + file.failure() +
                      QStringLiteral(" - Error Code:1008"));
    // Told once the press is over: a box opened under a held key would keep its note sounding.
    QMetaObject::invokeMethod(
        this,
        [this] {
            app_.output.noteOff();
            app_.messages.showMessage(1008);
        },
        Qt::QueuedConnection);
}

void FrmNoteTutor::mnu_record_Click() {
    playback_.record();
}

void FrmNoteTutor::mnu_play_Click() {
    playback_.play();
}

void FrmNoteTutor::mnu_demo_Click() {
    playback_.demo();
}

void FrmNoteTutor::mnu_sticky_keys_Click() {
    render(quiz_.switchStickyKeys());
}

void FrmNoteTutor::mnu_guess_Click() {
    if (QWidget* guess = app_.lessonWindow(shell::guessTimerCode)) {
        guess->show();
        guess->raise();
        guess->activateWindow();
    }
}

} // namespace lessons
