// The Name That Note window: its controls, what it shows of the quiz, the waits of its note
// sequences and the menu handlers.
#include "lessons/frmnamenote.h"

#include "lessons/anybuttonfilter.h"
#include "lessons/lessonlabels.h"
#include "lessons/lessonpictures.h"
#include "lessons/midikeytarget.h"
#include "lessons/orvin.h"
#include "lessons/pianokeyboard.h"
#include "lessons/spokenchange.h"

#include "shell/app.h"
#include "shell/centreform.h"
#include "shell/navigation.h"
#include "shell/picturebox.h"

#include "base/controllayout.h"
#include "base/layout.h"
#include "music/notetable.h"
#include "sound/midiinput.h"
#include "sound/midipacking.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QToolButton>

#include <string>

namespace lessons {

namespace {

using base::ControlKind;

constexpr int message100Guesses = 1003;

// Layout, in twips of the window's client area: the controls above the keyboard frame, the
// settings and the score below it.
constexpr int margin = 90;
constexpr int keyboardTop = 1485;
constexpr int keyboardWidth = 7680;
constexpr int topRowTop = 105;
constexpr int topRowHeight = keyboardTop - topRowTop - 105;
constexpr int settingsTop = keyboardTop + 1275 + 120;
constexpr int settingsHeight = 1500;
constexpr int rangeWidth = 2700;
constexpr int filterLeft = margin + rangeWidth + 120;
constexpr int scoreTop = settingsTop + settingsHeight + 120;
constexpr int scoreHeight = 1260;
constexpr int clientWidth = margin + keyboardWidth + margin;
constexpr int clientHeight = scoreTop + scoreHeight + 120;
constexpr int filterWidth = clientWidth - margin - filterLeft;
constexpr int tileWidth = (keyboardWidth - 2 * 120) / 3;
constexpr int tileLeft(int i) {
    return margin + i * (tileWidth + 120);
}

constexpr base::FontSpec boldFont{0, true};
constexpr base::FontSpec newNoteFont{9, true};
constexpr base::FontSpec noteNameFont{16, true};
constexpr base::FontSpec scoreFont{10, true};
constexpr base::TwipRect scoreCaptionRect{90, 45, tileWidth - 180, 510};
constexpr base::TwipRect scoreRect{360, 600, tileWidth - 720, scoreHeight - 690};

constexpr base::ControlEntry controls[] = {
    {"help_button", ControlKind::button, {margin, topRowTop, 1290, topRowHeight}},
    {"New_Note_Button",
     ControlKind::button,
     {1470, topRowTop, 1290, topRowHeight},
     {},
     newNoteFont},
    {"nameCaption", ControlKind::label, {2940, topRowTop, 1260, 270}},
    {"NoteLabel",
     ControlKind::label,
     {2940, topRowTop + 300, 1260, topRowHeight - 300},
     {},
     noteNameFont},
    {"lblStatus", ControlKind::wrappedLabel, {4380, topRowTop, 2370, topRowHeight}, {}, boldFont},
    {"imgOrvin", ControlKind::picture, {6870, topRowTop, 900, topRowHeight}},
    {"Panel3D3", ControlKind::custom, {margin, keyboardTop, keyboardWidth, 1275}},
    {"rangeBox", ControlKind::frame, {margin, settingsTop, rangeWidth, settingsHeight}},
    {"cmbRange_0", ControlKind::option, {180, 390, rangeWidth - 270, 330}},
    {"cmbRange_1", ControlKind::option, {180, 750, rangeWidth - 270, 330}},
    {"cmbRange_2", ControlKind::option, {180, 1110, rangeWidth - 270, 330}},
    {"filterBox", ControlKind::frame, {filterLeft, settingsTop, filterWidth, settingsHeight}},
    {"lstKey", ControlKind::list, {150, 390, filterWidth - 300, settingsHeight - 510}},
    {"lblNumGuessesTile", ControlKind::frame, {tileLeft(0), scoreTop, tileWidth, scoreHeight}},
    {"lblNumGuessesCaption", ControlKind::wrappedLabel, scoreCaptionRect},
    {"lblNumGuesses", ControlKind::label, scoreRect, {}, scoreFont},
    {"lblNotesGuessedTile", ControlKind::frame, {tileLeft(1), scoreTop, tileWidth, scoreHeight}},
    {"lblNotesGuessedCaption", ControlKind::wrappedLabel, scoreCaptionRect},
    {"lblNotesGuessed", ControlKind::label, scoreRect, {}, scoreFont},
    {"lblAveGuessesTile", ControlKind::frame, {tileLeft(2), scoreTop, tileWidth, scoreHeight}},
    {"lblAveGuessesCaption", ControlKind::wrappedLabel, scoreCaptionRect},
    {"lblAveGuesses", ControlKind::label, scoreRect, {}, scoreFont},
};

constexpr base::RowNames named(controls);

} // namespace

std::span<const base::ControlEntry> FrmNameNote::controlTable() const {
    return controls;
}

FrmNameNote::FrmNameNote(shell::App& app)
    : LessonWindow(app, shell::nameNoteCode), quiz_(app.state.noteTable, *app.platform.random),
      progress_(app, progress::Lesson::nameNote, menus()) {
    setObjectName(QStringLiteral("frmNameNote"));
    quiz_.setKeyDraw(progress_.keyDraw());
    client = makeClientArea(clientWidth, clientHeight);
    createControls();
    base::applyLayout(client, controls, app_.state.largeFonts);
    // Six names to a row: all twelve in view at once, in keyboard order. The view wraps a row
    // that fills its width exactly, so the cells leave a pixel to spare.
    const int frames = 2 * lstKey->frameWidth();
    lstKey->setGridSize(QSize((lstKey->width() - frames - 1) / 6, (lstKey->height() - frames) / 2));
    connectControls();
    Form_Load();
}

FrmNameNote::~FrmNameNote() = default;

void FrmNameNote::createControls() {
    createTopRow();
    Panel3D3 = named(new PianoKeyboard(keyboardWidth, client), "Panel3D3");
    createSettings();
    createScore();
}

// Above the keyboard: the two buttons, the name of the note, the verdict and Orvin.
void FrmNameNote::createTopRow() {
    help_button = new QToolButton(client);
    named(help_button, "help_button");
    help_button->setText(tr("Hear Note"));
    help_button->setIcon(earIcon());
    help_button->setIconSize(QSize(40, 40));
    help_button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    help_button->setToolTip(tr("Left button: hear the note again. Right button: show the answer."));
    New_Note_Button = new QPushButton(tr("New Note"), client);
    named(New_Note_Button, "New_Note_Button");

    auto* nameCaption = new QLabel(tr("Note"), client);
    named(nameCaption, "nameCaption");
    nameCaption->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    NoteLabel = new QLabel(client);
    named(NoteLabel, "NoteLabel");
    makeAnswerBox(NoteLabel);
    nameCaption->setBuddy(NoteLabel);

    lblStatus = new QLabel(client);
    named(lblStatus, "lblStatus");
    lblStatus->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblStatus->setWordWrap(true);

    imgOrvin = new shell::PictureBox(paintCheeringOrvin, tr("Orvin, well done"), client);
    named(imgOrvin, "imgOrvin");
    imgOrvin->setToolTip(tr("Well done!"));
    imgOrvin->hide();
}

// Below the keyboard: the range and the note-name filter.
void FrmNameNote::createSettings() {
    auto* rangeBox = new QGroupBox(tr("Range To Generate Notes"), client);
    named(rangeBox, "rangeBox");
    const QString rangeCaptions[3] = {tr("Middle C and Higher"), tr("Middle C and Lower"),
                                      tr("Entire Keyboard")};
    for (int i = 0; i < 3; ++i) {
        cmbRange[i] = new QRadioButton(rangeCaptions[i], rangeBox);
        named(cmbRange[i], "cmbRange", i);
    }

    auto* filterBox = new QGroupBox(tr("Generate Only"), client);
    named(filterBox, "filterBox");
    lstKey = new QListWidget(filterBox);
    named(lstKey, "lstKey");
    lstKey->setSelectionMode(QAbstractItemView::MultiSelection);
    lstKey->setFlow(QListView::LeftToRight);
    lstKey->setWrapping(true);
    lstKey->setResizeMode(QListView::Adjust);
    lstKey->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstKey->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstKey->setToolTip(tr("Select names to hear only those notes; select none for all notes."));
    filterBox->setFocusProxy(lstKey);
}

// The score: three tiles, each a caption over its number.
void FrmNameNote::createScore() {
    const QString scoreCaptions[3] = {tr("Number of Guesses for this Note"),
                                      tr("Number of Notes Guessed"),
                                      tr("Average Number of Guesses")};
    const char* const scoreNames[3] = {"lblNumGuesses", "lblNotesGuessed", "lblAveGuesses"};
    QLabel* scores[3] = {};
    for (int i = 0; i < 3; ++i) {
        auto* tile = new QFrame(client);
        named(tile, std::string(scoreNames[i]) + "Tile");
        tile->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
        auto* caption = new QLabel(scoreCaptions[i], tile);
        named(caption, std::string(scoreNames[i]) + "Caption");
        caption->setWordWrap(true);
        caption->setAlignment(Qt::AlignCenter);
        scores[i] = new QLabel(tile);
        named(scores[i], scoreNames[i]);
        makeAnswerBox(scores[i]);
        scores[i]->setFocusPolicy(Qt::TabFocus); // a reader reaches the score with Tab
        caption->setBuddy(scores[i]);
    }
    lblNumGuesses = scores[0];
    lblNotesGuessed = scores[1];
    lblAveGuesses = scores[2];
}

void FrmNameNote::connectControls() {
    // Several buttons held at once count as one value, which the ear takes as a reveal; Space
    // plays the note as the left button does.
    new AnyButtonFilter(
        help_button, [this](int b, int shift) { help_button_MouseDown(b, shift, 0, 0); },
        [this](int b, int shift) { help_button_MouseUp(b, shift, 0, 0); }, {true, leftButton});
    new AnyButtonFilter(
        New_Note_Button, [this](int b, int shift) { New_Note_Button_MouseDown(b, shift, 0, 0); },
        [this](int b, int shift) { New_Note_Button_MouseUp(b, shift, 0, 0); }, {true, leftButton});
    // The keyboard's way to the answer, as the right button on the ear gives it.
    auto* showAnswer = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_R), this);
    showAnswer->setObjectName(QStringLiteral("showAnswerShortcut"));
    connect(showAnswer, &QShortcut::activated, this, [this] {
        help_button_MouseDown(rightButton, 0, 0, 0);
        help_button_MouseUp(rightButton, 0, 0, 0);
    });
    help_button->setAccessibleDescription(tr("Ctrl+R shows the answer."));
    connect(Panel3D3, &PianoKeyboard::keyMouseDown, this, &FrmNameNote::PanelWhite_MouseDown);
    connect(Panel3D3, &PianoKeyboard::keyMouseUp, this, &FrmNameNote::PanelWhite_MouseUp);
    for (int i = 0; i < 3; ++i)
        connect(cmbRange[i], &QRadioButton::clicked, this, [this, i] { cmbRange_Click(i); });

    menus().onClick("mnu_reset_score", [this] { mnu_reset_score_Click(); });
}

void FrmNameNote::Form_Load() {
    lstKey->setCurrentRow(0, QItemSelectionModel::NoUpdate); // the names come at activation
    if (app_.state.largeFonts)
        loadLargeFontLayout();
    if (windowState() == Qt::WindowNoState)
        shell::centreForm(this);
    quiz_.load();
    Panel3D3->clearHighlightState();
    showScore();
    cmbRange[0]->setChecked(true);
    cmbRange_Click(0);
    // The first note sounds once the App holds this window: its wait runs window events, and
    // a second request for the window or a close box meanwhile must find it.
    QMetaObject::invokeMethod(this, &FrmNameNote::playFirstNote, Qt::QueuedConnection);
}

void FrmNameNote::playFirstNote() {
    if (closing())
        return; // closed before it could sound
    sound::MidiOutput& output = app_.output;
    New_Note_Button_MouseDown(0, 0, 0, 0);
    waitSeconds(0.2);
    // As New_Note_Button_MouseUp, which this window may no longer be there to run.
    output.allNotesOff();
    output.noteOff();
}

void FrmNameNote::lessonActivated() {
    sound::openMidiInput(app_.sound, midiKeyTarget(*this, windowCode_));
    lstKey->clear();
    for (int key = 0; key < NameNoteQuiz::listedNames; ++key) {
        auto* item =
            new QListWidgetItem(QString::fromStdString(app_.state.noteTable[key].name), lstKey);
        item->setTextAlignment(Qt::AlignCenter);
        item->setSizeHint(lstKey->gridSize());
    }
    Panel3D3->setKeyCursorOnAllKeys();
}

void FrmNameNote::stopForClose() {
    sound::closeMidiInput(app_.sound);
}

bool FrmNameNote::waitCut() const {
    return app_.state.exiting;
}

void FrmNameNote::showScore() {
    const NameNoteScore& score = quiz_.score();
    lblNumGuesses->setText(QString::number(score.guesses));
    lblNotesGuessed->setText(QString::number(score.notesFound));
    lblAveGuesses->setText(QString::fromStdString(averageText(score))
                               .replace(QLatin1Char('.'), QLocale().decimalPoint()));
}

void FrmNameNote::render(const NameNoteQuiz::Step& step, int spokenKey) {
    SpokenChange spoken(this, {lblNumGuesses, lblNotesGuessed, lblAveGuesses});
    spoken.addKey(spokenKey);
    if (step.orvin)
        imgOrvin->setVisible(*step.orvin);
    if (step.releaseKey)
        Panel3D3->releaseHighlightedKey();
    if (step.noteName)
        NoteLabel->setText(QString::fromStdString(*step.noteName));
    if (step.sound)
        app_.output.noteOn(*step.sound + music::firstTableNote);
    if (step.verdict) {
        showVerdict(lblStatus, *step.verdict);
        spoken.add(QString::fromStdString(step.verdict->text));
    }
    if (step.highlight)
        Panel3D3->highlightKey(*step.highlight);
    if (step.guessLimitCount) {
        lblNumGuesses->setText(QString::number(*step.guessLimitCount));
        spoken.speak();
        app_.messages.showMessage(message100Guesses);
    }
    showScore();
    spoken.speak();
    if (step.flourish)
        playFlourish(*step.flourish);
    else if (step.askNewNote)
        middleCSequence();
}

NameNoteQuiz::NameFilter FrmNameNote::nameFilter() const {
    NameNoteQuiz::NameFilter filter;
    for (int i = 0; i < std::min(NameNoteQuiz::listedNames, lstKey->count()); ++i)
        filter.set(static_cast<size_t>(i), lstKey->item(i)->isSelected());
    return filter;
}

void FrmNameNote::New_Note_Button_MouseDown(int, int, int, int) {
    const NameNoteQuiz::Step step = quiz_.newNote(nameFilter());
    progress_.asked(quiz_.targetNote(), quiz_.range());
    render(step);
}

void FrmNameNote::New_Note_Button_MouseUp(int, int, int, int) {
    app_.output.allNotesOff();
    app_.output.noteOff();
}

void FrmNameNote::help_button_MouseDown(int button, int, int, int) {
    if (button != leftButton)
        progress_.revealed(progress::Reveal::learnerAsked);
    const NameNoteQuiz::Step step = quiz_.earButton(button == leftButton);
    render(step, step.highlight.value_or(-1)); // a shown answer is spoken by its name
}

void FrmNameNote::help_button_MouseUp(int, int, int, int) {
    app_.output.allNotesOff();
    app_.output.noteOff();
}

void FrmNameNote::PanelWhite_MouseDown(int index, int, int, int, int) {
    const NameNoteQuiz::Step step = quiz_.pressKey(index);
    progress_.judged(index, step.flourish.has_value(), step.sound.has_value());
    render(step, index);
}

void FrmNameNote::PanelWhite_MouseUp(int, int, int, int, int) {
    app_.output.noteOff();
}

void FrmNameNote::externalKeyReleased(int index) {
    if (isKeyIndex(index))
        app_.output.sendShortMessage(sound::noteOffMessage(index + music::firstTableNote));
}

void FrmNameNote::middleCSequence() {
    sound::MidiOutput& output = app_.output;
    New_Note_Button_MouseDown(0, 0, 0, 0);
    waitSeconds(0.2);
    output.allNotesOff(); // the note ends even when the window closed meanwhile
    output.noteOff();
}

void FrmNameNote::playFlourish(int key) {
    sound::MidiOutput& output = app_.output;
    output.allNotesOff();
    output.noteOff();
    const int draw = quiz_.drawCount();
    for (int i = key - NameNoteQuiz::flourishLength + 1; i <= key; ++i) {
        output.noteOn(i + music::firstTableNote);
        const bool open = waitSeconds(0.1);
        output.allNotesOff();
        output.noteOff();
        if (!open)
            return;
        if (quiz_.drawCount() != draw)
            return; // a new note was asked meanwhile: this answer is over
    }
    render(quiz_.flourishDone(key));
}

void FrmNameNote::cmbRange_Click(int index) {
    if (index < 0 || index >= static_cast<int>(cmbRange.size()))
        return;
    cmbRange[index]->setChecked(true);
    int& last = app_.state.lastRangeOption;
    if (last != 99 && last != index && last >= 0 && last < static_cast<int>(cmbRange.size()))
        cmbRange[last]->setChecked(false);
    last = index;
    quiz_.chooseRange(index);
}

void FrmNameNote::mnu_reset_score_Click() {
    SpokenChange spoken(this, {lblNumGuesses, lblNotesGuessed, lblAveGuesses});
    quiz_.resetScore();
    showScore();
    spoken.speak();
}

} // namespace lessons
