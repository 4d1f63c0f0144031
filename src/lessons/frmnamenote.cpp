// The Name That Note window: its controls, the drawing of notes, the judging of key presses,
// the score and the menu handlers.
#include "lessons/frmnamenote.h"

#include "lessons/anybuttonfilter.h"
#include "lessons/lessonpictures.h"
#include "lessons/midikeytarget.h"
#include "lessons/orvin.h"
#include "lessons/pianokeyboard.h"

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

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <algorithm>
#include <climits>
#include <cmath>

namespace lessons {

using platform::twipsRect;
using platform::twipsToPixels;

namespace {

constexpr int middleCKey = 24;
constexpr int listedNames = 12; // lstKey: the names of keys 0 to 11
constexpr int lastDraw = 101;   // a filter that matches nothing takes this draw as it is
constexpr int wrongGuessLimit = 99;
constexpr int message100Guesses = 1003;

struct Range {
    int firstKey;
    int keyCount;
};
// cmbRange 0 "Middle C and Higher", 1 "Middle C and Lower", 2 "Entire Keyboard".
constexpr Range ranges[3] = {{24, 29}, {0, 23}, {0, 53}};

const char* const correctText = "Correct, press the Note Button or Middle C for a new note!";
const char* const answeredText =
    "Your answer was correct, press the Note Button or Middle C for a new note.";

// Layout, in twips of the window's client area: the controls above the keyboard frame, the
// settings and the score below it.
constexpr int margin = 90;
constexpr int keyboardLeft = 90;
constexpr int keyboardTop = 1485;
constexpr int keyboardWidth = 7680;
constexpr int keyboardHeight = 1275;
constexpr int topRowTop = 105;
constexpr int topRowHeight = keyboardTop - topRowTop - 105;
constexpr int settingsTop = keyboardTop + keyboardHeight + 120;
constexpr int settingsHeight = 1500;
constexpr int rangeWidth = 2700;
constexpr int scoreTop = settingsTop + settingsHeight + 120;
constexpr int scoreHeight = 1260;
constexpr int clientWidth = keyboardLeft + keyboardWidth + margin;
constexpr int clientHeight = scoreTop + scoreHeight + 120;

void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

void scaleFont(QWidget* widget, qreal factor, bool bold) {
    QFont font = widget->font();
    font.setPointSizeF(font.pointSizeF() * factor);
    font.setBold(bold);
    widget->setFont(font);
}

} // namespace

QString formatAverage(double value) {
    if (!std::isfinite(value))
        return QString::number(value);
    // Rounded on the value's 15 significant digits, as a decimal display would: 2.675 shows
    // 2.68 although the double lies just below it.
    const double cents = std::round(QString::number(std::abs(value) * 100, 'g', 15).toDouble());
    QString digits = QString::number(cents, 'f', 0);
    while (digits.size() < 3)
        digits.prepend(QLatin1Char('0'));
    QString whole = digits.left(digits.size() - 2);
    if (whole == QLatin1String("0"))
        whole.clear();
    for (qsizetype at = whole.size() - 3; at > 0; at -= 3)
        whole.insert(at, QLatin1Char(','));
    const QString sign = value < 0 && cents != 0 ? QStringLiteral("-") : QString();
    return sign + whole + QLatin1Char('.') + digits.right(2);
}

int captionValue(const QString& caption) {
    auto at = caption.cbegin();
    const auto end = caption.cend();
    while (at != end && at->isSpace())
        ++at;
    bool negative = false;
    if (at != end && (*at == QLatin1Char('-') || *at == QLatin1Char('+')))
        negative = *at++ == QLatin1Char('-');
    long long value = 0;
    for (; at != end && at->unicode() >= '0' && at->unicode() <= '9'; ++at)
        value = std::min<long long>(value * 10 + (at->unicode() - '0'), INT_MAX);
    return static_cast<int>(negative ? -value : value);
}

FrmNameNote::FrmNameNote(shell::App& app) : LessonWindow(app, shell::nameNoteCode) {
    setObjectName(QStringLiteral("frmNameNote"));
    client = makeClientArea(clientWidth, clientHeight);

    // Above the keyboard: the two buttons, the name of the note, the verdict and Orvin.
    help_button = new QToolButton(client);
    help_button->setObjectName(QStringLiteral("help_button"));
    help_button->setText(tr("Hear Note"));
    help_button->setIcon(earIcon());
    help_button->setIconSize(QSize(40, 40));
    help_button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    help_button->setGeometry(twipsRect(margin, topRowTop, 1290, topRowHeight));
    help_button->setToolTip(tr("Left button: hear the note again. Right button: show the answer."));
    // Several buttons held at once count as one value, which the ear takes as a reveal; Space
    // plays the note as the left button does.
    new AnyButtonFilter(
        help_button, [this](int b, int shift) { help_button_MouseDown(b, shift, 0, 0); },
        [this](int b, int shift) { help_button_MouseUp(b, shift, 0, 0); }, {true, leftButton});

    New_Note_Button = new QPushButton(tr("New Note"), client);
    New_Note_Button->setObjectName(QStringLiteral("New_Note_Button"));
    New_Note_Button->setGeometry(twipsRect(1470, topRowTop, 1290, topRowHeight));
    scaleFont(New_Note_Button, 1.1, true);
    new AnyButtonFilter(
        New_Note_Button, [this](int b, int shift) { New_Note_Button_MouseDown(b, shift, 0, 0); },
        [this](int b, int shift) { New_Note_Button_MouseUp(b, shift, 0, 0); }, {true, leftButton});

    auto* nameCaption = new QLabel(tr("Note"), client);
    nameCaption->setObjectName(QStringLiteral("nameCaption"));
    nameCaption->setGeometry(twipsRect(2940, topRowTop, 1260, 270));
    nameCaption->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    NoteLabel = new QLabel(client);
    NoteLabel->setObjectName(QStringLiteral("NoteLabel"));
    NoteLabel->setGeometry(twipsRect(2940, topRowTop + 300, 1260, topRowHeight - 300));
    NoteLabel->setAlignment(Qt::AlignCenter);
    NoteLabel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    NoteLabel->setAutoFillBackground(true);
    QPalette namePalette = NoteLabel->palette();
    namePalette.setColor(QPalette::Window, Qt::white);
    namePalette.setColor(QPalette::WindowText, QColor(0x1d, 0x24, 0x5c));
    NoteLabel->setPalette(namePalette);
    scaleFont(NoteLabel, 2.0, true);
    nameCaption->setBuddy(NoteLabel);

    lblStatus = new QLabel(client);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setGeometry(twipsRect(4380, topRowTop, 2370, topRowHeight));
    lblStatus->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblStatus->setWordWrap(true);
    scaleFont(lblStatus, 1.0, true);

    imgOrvin = new shell::PictureBox(paintCheeringOrvin, tr("Orvin, well done"), client);
    imgOrvin->setObjectName(QStringLiteral("imgOrvin"));
    imgOrvin->setGeometry(twipsRect(6870, topRowTop, 900, topRowHeight));
    imgOrvin->setToolTip(tr("Well done!"));
    imgOrvin->hide();

    Panel3D3 = new PianoKeyboard(keyboardWidth, client);
    Panel3D3->move(twipsToPixels(keyboardLeft), twipsToPixels(keyboardTop));
    connect(Panel3D3, &PianoKeyboard::keyMouseDown, this, &FrmNameNote::PanelWhite_MouseDown);
    connect(Panel3D3, &PianoKeyboard::keyMouseUp, this, &FrmNameNote::PanelWhite_MouseUp);

    // Below the keyboard: the range and the note-name filter, then the score.
    auto* rangeBox = new QGroupBox(tr("Range To Generate Notes"), client);
    rangeBox->setObjectName(QStringLiteral("rangeBox"));
    rangeBox->setGeometry(twipsRect(margin, settingsTop, rangeWidth, settingsHeight));
    const QString rangeCaptions[3] = {tr("Middle C and Higher"), tr("Middle C and Lower"),
                                      tr("Entire Keyboard")};
    for (int i = 0; i < 3; ++i) {
        cmbRange[i] = new QRadioButton(rangeCaptions[i], rangeBox);
        cmbRange[i]->setObjectName(platform::controlName("cmbRange", i));
        cmbRange[i]->setGeometry(twipsRect(180, 390 + 360 * i, rangeWidth - 270, 330));
        connect(cmbRange[i], &QRadioButton::clicked, this, [this, i] { cmbRange_Click(i); });
    }

    constexpr int filterLeft = margin + rangeWidth + 120;
    constexpr int filterWidth = clientWidth - margin - filterLeft;
    auto* filterBox = new QGroupBox(tr("Generate Only"), client);
    filterBox->setObjectName(QStringLiteral("filterBox"));
    filterBox->setGeometry(twipsRect(filterLeft, settingsTop, filterWidth, settingsHeight));
    lstKey = new QListWidget(filterBox);
    lstKey->setObjectName(QStringLiteral("lstKey"));
    const QRect listRect = twipsRect(150, 390, filterWidth - 300, settingsHeight - 510);
    lstKey->setGeometry(listRect);
    lstKey->setSelectionMode(QAbstractItemView::MultiSelection);
    // Six names to a row: all twelve in view at once, in keyboard order.
    lstKey->setFlow(QListView::LeftToRight);
    lstKey->setWrapping(true);
    lstKey->setResizeMode(QListView::Adjust);
    lstKey->setGridSize(QSize((listRect.width() - 2 * lstKey->frameWidth()) / 6,
                              (listRect.height() - 2 * lstKey->frameWidth()) / 2));
    lstKey->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstKey->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstKey->setToolTip(tr("Select names to hear only those notes; select none for all notes."));
    filterBox->setFocusProxy(lstKey);

    // The score: three tiles, each a caption over its number.
    const QString scoreCaptions[3] = {tr("Number of Guesses for this Note"),
                                      tr("Number of Notes Guessed"),
                                      tr("Average Number of Guesses")};
    const char* const scoreNames[3] = {"lblNumGuesses", "lblNotesGuessed", "lblAveGuesses"};
    constexpr int tileWidth = (keyboardWidth - 2 * 120) / 3;
    QLabel* scores[3] = {};
    for (int i = 0; i < 3; ++i) {
        auto* tile = new QFrame(client);
        tile->setObjectName(QStringLiteral("%1Tile").arg(QLatin1String(scoreNames[i])));
        tile->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
        tile->setGeometry(
            twipsRect(margin + i * (tileWidth + 120), scoreTop, tileWidth, scoreHeight));
        auto* caption = new QLabel(scoreCaptions[i], tile);
        caption->setObjectName(QStringLiteral("%1Caption").arg(QLatin1String(scoreNames[i])));
        caption->setGeometry(twipsRect(90, 45, tileWidth - 180, 510));
        caption->setWordWrap(true);
        caption->setAlignment(Qt::AlignCenter);
        scores[i] = new QLabel(tile);
        scores[i]->setObjectName(QString::fromLatin1(scoreNames[i]));
        scores[i]->setGeometry(twipsRect(360, 600, tileWidth - 720, scoreHeight - 690));
        scores[i]->setAlignment(Qt::AlignCenter);
        scores[i]->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        scores[i]->setAutoFillBackground(true);
        QPalette scorePalette = scores[i]->palette();
        scorePalette.setColor(QPalette::Window, Qt::white);
        scorePalette.setColor(QPalette::WindowText, QColor(0x1d, 0x24, 0x5c));
        scores[i]->setPalette(scorePalette);
        scaleFont(scores[i], 1.3, true);
        caption->setBuddy(scores[i]);
    }
    lblNumGuesses = scores[0];
    lblNotesGuessed = scores[1];
    lblAveGuesses = scores[2];

    menus().onClick("mnu_title", [this] { mnu_title_Click(); });
    menus().onClick("mnu_note_tutor", [this] { mnu_note_tutor_Click(); });
    menus().onClick("mnu_reset_score", [this] { mnu_reset_score_Click(); });

    Form_Load();
}

FrmNameNote::~FrmNameNote() = default;

void FrmNameNote::Form_Load() {
    lstKey->setCurrentRow(0, QItemSelectionModel::NoUpdate); // the names come at activation
    if (windowState() == Qt::WindowNoState)
        shell::centreForm(this);
    noteAnswered = false;
    Panel3D3->clearHighlightState();
    lblNumGuesses->setText(QStringLiteral("0"));
    lblNotesGuessed->setText(QStringLiteral("0"));
    lblAveGuesses->setText(QStringLiteral("0"));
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
    unsetCursor();
    app_.state.currentWindow = shell::nameNoteCode;
    setWindowTitle(QString::fromUtf8(shell::productTitle) + QStringLiteral(" : Name That Note"));
    sound::openMidiInput(app_.sound, midiKeyTarget(*this, windowCode_));
    lstKey->clear();
    for (int key = 0; key < listedNames; ++key) {
        auto* item = new QListWidgetItem(keyName(key), lstKey);
        item->setTextAlignment(Qt::AlignCenter);
        item->setSizeHint(lstKey->gridSize());
    }
    Panel3D3->setKeyCursorOnAllKeys();
    if (app_.titleLoaded())
        app_.frmTitle().hide();
}

void FrmNameNote::stopForClose() {
    sound::closeMidiInput(app_.sound);
}

bool FrmNameNote::waitCut() const {
    return app_.state.exiting;
}

QString FrmNameNote::keyName(int key) const {
    return music::isTableIndex(key) ? QString::fromStdString(app_.state.noteTable[key].name)
                                    : QString();
}

void FrmNameNote::showVerdict(const QString& text, Verdict verdict) {
    setTextColour(lblStatus,
                  verdict == Verdict::right ? QColor(0x1b, 0x7a, 0x3a) : QColor(0xa3, 0x16, 0x16));
    lblStatus->setText(text);
}

bool FrmNameNote::isAnswerNote(int key) const {
    return key == answerNote;
}

void FrmNameNote::showNoteName(int key, bool show) {
    NoteLabel->setText(show ? keyName(key) : QString());
    answerNote = key;
}

void FrmNameNote::foldNoteScore() {
    const long long total =
        static_cast<long long>(totalGuesses) + std::max(0, captionValue(lblNumGuesses->text()));
    totalGuesses = static_cast<int>(std::min<long long>(total, INT_MAX));
    const int found = captionValue(lblNotesGuessed->text());
    if (found != 0)
        lblAveGuesses->setText(formatAverage(static_cast<double>(totalGuesses) / found));
    lblNumGuesses->setText(QStringLiteral("0"));
}

void FrmNameNote::drawNote() {
    platform::Random& random = *app_.platform.random;
    ++drawCount_;
    bool noFilter = true;
    for (int tries = 1;; ++tries) {
        random.reseed();
        double r = random.next();
        if (!(r >= 0.0 && r < 1.0)) // a faulty generator must not pick a key outside the range
            r = 0.0;
        noteAnswered = false;
        int option = 2;
        for (int i = 0; i < 2; ++i)
            if (cmbRange[i]->isChecked())
                option = i;
        const Range& range = ranges[option];
        targetNote = std::min(static_cast<int>(std::floor(r * range.keyCount + range.firstKey)),
                              range.firstKey + range.keyCount - 1);
        bool done = false;
        const QString name = keyName(targetNote);
        for (int i = 0; i < std::min(listedNames, lstKey->count()); ++i) {
            if (!lstKey->item(i)->isSelected())
                continue;
            noFilter = false;
            if (keyName(i) == name)
                done = true;
        }
        if (done || noFilter || tries >= lastDraw)
            return;
    }
}

void FrmNameNote::New_Note_Button_MouseDown(int, int, int, int) {
    imgOrvin->hide();
    if (!noteAnswered)
        lblNumGuesses->setText(QStringLiteral("0")); // guesses on a note never found are dropped
    Panel3D3->releaseHighlightedKey();
    foldNoteScore();
    drawNote();
    showNoteName(targetNote, false);
    help_button_MouseDown(leftButton, 0, 0, 0);
    lblStatus->clear();
}

void FrmNameNote::New_Note_Button_MouseUp(int, int, int, int) {
    app_.output.allNotesOff();
    app_.output.noteOff();
}

void FrmNameNote::help_button_MouseDown(int button, int, int, int) {
    if (button == leftButton) {
        app_.output.noteOn(targetNote + music::firstTableNote);
        return;
    }
    // A found note keeps its guesses; only an unfound one is given away for nothing.
    if (!noteAnswered)
        lblNumGuesses->setText(QStringLiteral("0"));
    Panel3D3->highlightKey(answerNote);
    showNoteName(answerNote, true);
}

void FrmNameNote::help_button_MouseUp(int, int, int, int) {
    app_.output.allNotesOff();
    app_.output.noteOff();
}

void FrmNameNote::PanelWhite_MouseDown(int index, int, int, int, int) {
    if (!PianoKeyboard::isKeyIndex(index))
        return;
    imgOrvin->hide();
    const bool nameShown = !NoteLabel->text().isEmpty();
    if (!isAnswerNote(index) || noteAnswered) {
        // While the flourish of a found note plays its name is not shown yet: still found.
        if (!nameShown && !noteAnswered) {
            app_.output.noteOn(index + music::firstTableNote);
            showVerdict(QStringLiteral("That is not the correct key, you pressed '") +
                            keyName(index) + QLatin1Char('\''),
                        Verdict::wrong);
            const int guesses = captionValue(lblNumGuesses->text()) + 1;
            lblNumGuesses->setText(QString::number(guesses));
            if (guesses > wrongGuessLimit) {
                app_.messages.showMessage(message100Guesses);
                lblNumGuesses->setText(QStringLiteral("0"));
            }
        } else {
            showVerdict(QString::fromUtf8(answeredText), Verdict::right);
            if (index == middleCKey)
                middleCSequence();
        }
    } else if (nameShown && index == middleCKey) {
        middleCSequence();
    } else {
        correctAnswer(index);
    }
}

void FrmNameNote::PanelWhite_MouseUp(int, int, int, int, int) {
    app_.output.noteOff();
}

void FrmNameNote::externalKeyReleased(int index) {
    if (PianoKeyboard::isKeyIndex(index))
        app_.output.sendShortMessage(sound::noteOffMessage(index + music::firstTableNote));
}

void FrmNameNote::middleCSequence() {
    sound::MidiOutput& output = app_.output;
    New_Note_Button_MouseDown(0, 0, 0, 0);
    waitSeconds(0.2);
    output.allNotesOff(); // the note ends even when the window closed meanwhile
    output.noteOff();
}

void FrmNameNote::correctAnswer(int key) {
    showVerdict(QString::fromUtf8(correctText), Verdict::right);
    noteAnswered = true;
    lblNumGuesses->setText(QString::number(captionValue(lblNumGuesses->text()) + 1));
    lblNotesGuessed->setText(QString::number(captionValue(lblNotesGuessed->text()) + 1));
    imgOrvin->show();
    sound::MidiOutput& output = app_.output;
    output.allNotesOff();
    output.noteOff();
    // Six notes rising by semitones to the answer.
    const int draw = drawCount_;
    for (int i = key - 5; i <= key; ++i) {
        output.noteOn(i + music::firstTableNote);
        const bool open = waitSeconds(0.1);
        output.allNotesOff();
        output.noteOff();
        if (!open)
            return;
        if (drawCount_ != draw)
            return; // a new note was asked meanwhile: this answer is over
    }
    Panel3D3->highlightKey(key);
    showNoteName(key, true);
}

void FrmNameNote::cmbRange_Click(int index) {
    if (index < 0 || index >= static_cast<int>(cmbRange.size()))
        return;
    cmbRange[index]->setChecked(true);
    int& last = app_.state.lastRangeOption;
    if (last != 99 && last != index && last >= 0 && last < static_cast<int>(cmbRange.size()))
        cmbRange[last]->setChecked(false);
    last = index;
}

void FrmNameNote::mnu_reset_score_Click() {
    lblNumGuesses->setText(QStringLiteral("0"));
    lblNotesGuessed->setText(QStringLiteral("0"));
    lblAveGuesses->setText(QStringLiteral("0"));
    totalGuesses = 0;
}

void FrmNameNote::mnu_title_Click() {
    switchTo(shell::mainMenuCode, false);
}

void FrmNameNote::mnu_note_tutor_Click() {
    switchTo(shell::noteTutorCode, true);
}

} // namespace lessons
