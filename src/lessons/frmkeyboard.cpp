// The Keyboard Basics window: builds its three tabs from the layout table, forwards the
// events to the lesson's model and shows what it holds; its sounds wait as lesson windows do.
#include "lessons/frmkeyboard.h"

#include "lessons/frmkeyboardlayout.h"
#include "lessons/keyboardbasicspictures.h"
#include "lessons/pianokeyboard.h"
#include "lessons/pointerline.h"
#include "lessons/questionmarkpanel.h"
#include "lessons/staffpictures.h"
#include "lessons/staffwidget.h"
#include "lessons/tabsurface.h"

#include "shell/accessibility.h"
#include "shell/app.h"
#include "shell/centreform.h"
#include "shell/navigation.h"
#include "shell/painting/palette.h"
#include "shell/picturebox.h"
#include "shell/shownnotenames.h"

#include "base/layout.h"
#include "music/keysignatures.h"
#include "music/scaleplayer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>

namespace lessons {

namespace {

const base::RowNames named(keyboardBasicsControls());

enum Tab { keyboardTab, keySignaturesTab, greatStaffTabIndex };

const char* const helpText = QT_TRANSLATE_NOOP(
    "lessons::FrmKeyboard", "Click on the keysignature you would like to see and hear.");
const char* const greatStaffText = QT_TRANSLATE_NOOP(
    "lessons::FrmKeyboard",
    "The Great Staff, shows the names and positions of the notes on both the Treble (top) and "
    "Bass (bottom) staves. Notice that Middle C (the far left note) is the same for both the "
    "Treble and Bass.");

void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

QFrame* makePanel(const char* name, QFrame::Shadow shadow, QWidget* parent) {
    auto* panel = new QFrame(parent);
    named(panel, name);
    panel->setFrameStyle(QFrame::Panel | shadow);
    return panel;
}

const char* accidentalArray(const AccidentalPicture& picture) {
    const bool treble = picture.staff == music::Staff::treble;
    if (picture.kind == music::Accidental::sharp)
        return treble ? "trebimg" : "bassimg";
    return treble ? "trebbimg" : "bassbimg";
}

int mouseButtons(const QMouseEvent* event) {
    return int(event->buttons());
}

} // namespace

// The sound routines for one handler: the window's waits, which end early when it closes;
// after that nothing more is started, but the output is still silenced.
class FrmKeyboard::Sound final : public music::ScaleSound {
  public:
    explicit Sound(FrmKeyboard& window) : window_(&window), app_(window.app_) {}
    bool musicOn() override { return app_.state.musicOn; }
    void noteOn(int note) override {
        if (!cut_)
            app_.output.noteOn(note);
    }
    void noteOff() override { app_.output.noteOff(); }
    void allNotesOff() override { app_.output.allNotesOff(); }
    void waitSeconds(double seconds) override {
        if (cut_ || !window_ || !window_->LessonWindow::waitSeconds(seconds))
            cut_ = true;
    }

  private:
    QPointer<FrmKeyboard> window_;
    shell::App& app_;
    bool cut_ = false;
};

std::span<const base::ControlEntry> FrmKeyboard::controlTable() const {
    return keyboardBasicsControls();
}

FrmKeyboard::FrmKeyboard(shell::App& app) : LessonWindow(app, shell::keyboardCode) {
    setObjectName(QStringLiteral("frmKeyboard"));
    QWidget* client = makeClientArea(keyboardBasicsWidth, keyboardBasicsHeight);

    tabKeyboard = new QTabWidget(client);
    named(tabKeyboard, "tabKeyboard");
    tabKeyboard->setMouseTracking(true);
    tabKeyboard->installEventFilter(this);
    const char* const surfaces[3] = {"keyboardSurface", "keySignaturesSurface",
                                     "greatStaffSurface"};
    for (int tab = 0; tab < 3; ++tab) {
        pages_[tab] = new TabSurfacePage(tabKeyboard, QString::fromLatin1(surfaces[tab]));
        pages_[tab]->surface()->setMouseTracking(true);
        pages_[tab]->surface()->installEventFilter(this);
    }
    buildKeyboardTab(pages_[keyboardTab]->surface());
    buildKeySignaturesTab(pages_[keySignaturesTab]->surface());
    buildGreatStaffTab(pages_[greatStaffTabIndex]->surface());

    base::applyLayout(client, keyboardBasicsControls(), 0);
    placeKeyboardPicture();
    placePointerLines(0);
    for (TabSurfacePage* page : pages_)
        page->placeSurface();

    Form_Load();
}

FrmKeyboard::~FrmKeyboard() = default;

void FrmKeyboard::buildKeyboardTab(QWidget* surface) {
    SSPanel1 = makePanel("SSPanel1", QFrame::Raised, surface);
    SSPanel2 = makePanel("SSPanel2", QFrame::Sunken, SSPanel1);
    keyboardPicture_ = new shell::PictureBox(paintThreeOctaves,
                                             tr("Three octaves of piano keys, named"), SSPanel2);
    keyboardPicture_->setObjectName(QStringLiteral("keyboardPicture"));
    keyboardPicture_->resize(threeOctavesPictureSize.toSize());

    for (int i = 0; i < topicCount; ++i) {
        auto* mark = new QuestionMarkPanel(i < labelledTopicCount ? SSPanel1 : surface);
        named(mark, "QuestionMark", i);
        mark->setAccessibleName(i < labelledTopicCount ? QString::fromStdString(topicLabel(i))
                                                       : tr("More information"));
        connect(mark, &QAbstractButton::clicked, this, [this, i] { QuestionMark_Click(i); });
        connect(mark, &QuestionMarkPanel::mouseMoved, this,
                [this, i](int button, int shift, int x, int y) {
                    QuestionMark_MouseMove(i, button, shift, x, y);
                });
        QuestionMark[i] = mark;
    }
    for (int i = 0; i < labelledTopicCount; ++i) {
        lblQuestionText[i] = new QLabel(QString::fromStdString(topicLabel(i)), SSPanel1);
        named(lblQuestionText[i], "lblQuestionText", i);
        lblQuestionText[i]->setBuddy(QuestionMark[i]);
        lblQuestionText[i]->installEventFilter(this);
    }
    const auto lines = keyboardPointerLines();
    for (std::size_t i = 0; i < pointerLines.size() && i < lines.size(); ++i)
        pointerLines[i] = new PointerLine(QString::fromLatin1(lines[i].name), SSPanel1);

    Label2 = new QLabel(tr("Click on a"), surface);
    named(Label2, "Label2");
    const QString more[2] = {tr("to find out"), tr("more!")};
    for (int i = 0; i < 2; ++i) {
        Label1[i] = new QLabel(more[i], surface);
        named(Label1[i], "Label1", i);
    }

    Text1 = new QPlainTextEdit(surface);
    named(Text1, "Text1");
    Text1->setReadOnly(true);
    Text1->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    Text1->setFocusPolicy(Qt::StrongFocus);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setAccessibleName(tr("Explanation"));
    QPalette textPalette = Text1->palette();
    textPalette.setColor(QPalette::Base, textPalette.color(QPalette::Button));
    textPalette.setColor(QPalette::Text, shell::painting::darkBlue);
    Text1->setPalette(textPalette);
    Text1->viewport()->installEventFilter(this);
    showText();
}

void FrmKeyboard::buildKeySignaturesTab(QWidget* surface) {
    lstKeySigName = new QListWidget(surface);
    named(lstKeySigName, "lstKeySigName");
    lstKeySigName->setAccessibleName(tr("Key signatures"));
    lstKeySigName->setAccessibleDescription(tr(helpText));
    lstKeySigName->viewport()->setMouseTracking(true);
    lstKeySigName->viewport()->installEventFilter(this);
    // A choice by mouse, arrow key or code, as a list's click event comes.
    connect(lstKeySigName, &QListWidget::currentRowChanged, this, [this] {
        pressChoseRow_ = true;
        lstKeySigName_Click();
    });
    // A click on the row already chosen plays it again.
    connect(lstKeySigName, &QListWidget::clicked, this, [this] {
        if (!pressChoseRow_)
            lstKeySigName_Click();
        pressChoseRow_ = false;
    });

    KeySigHelpText = new QLabel(tr(helpText), surface);
    named(KeySigHelpText, "KeySigHelpText");
    KeySigHelpText->setWordWrap(true);
    setTextColour(KeySigHelpText, shell::painting::darkRed);

    Panel3D1 = makePanel("Panel3D1", QFrame::Raised, surface);
    signatureStaff = new StaffWidget(keySignatureStaff, Panel3D1);
    signatureStaff->setObjectName(QStringLiteral("keySignatureStaff"));
    signatureStaff->move(0, 0);

    current_sym = new shell::PictureBox(
        [this](QPainter& painter, const QRectF& target) {
            if (model_.currentSymbol() == music::Accidental::sharp)
                paintSharp(painter, target);
            else if (model_.currentSymbol() == music::Accidental::flat)
                paintFlat(painter, target);
        },
        QString(), Panel3D1);
    current_sym->setObjectName(QStringLiteral("current_sym"));
    current_sym->setGeometry(base::twipsRect(0, 0, signSlotSize, signSlotSize));
    current_sym->hide();
}

void FrmKeyboard::buildGreatStaffTab(QWidget* surface) {
    greatStaff = new StaffWidget(greatStaffTab, surface);
    named(greatStaff, "greatStaff");
    Label3 = new QLabel(tr(greatStaffText), surface);
    named(Label3, "Label3");
    Label3->setWordWrap(true);
    setTextColour(Label3, shell::painting::darkRed);
}

void FrmKeyboard::placeKeyboardPicture() {
    const int frame = SSPanel2->frameWidth();
    const QSize size = keyboardPicture_->size() + QSize(2 * frame, 2 * frame);
    SSPanel2->setGeometry(
        QRect(QPoint((SSPanel1->width() - size.width()) / 2, SSPanel2->y()), size));
    keyboardPicture_->move(frame, frame);
}

void FrmKeyboard::placePointerLines(bool largeFonts) {
    const auto lines = keyboardPointerLines();
    const QPoint picture = keyboardPicture_->mapTo(SSPanel1, QPoint(0, 0));
    for (std::size_t i = 0; i < pointerLines.size() && i < lines.size(); ++i) {
        const PointerLineSpec& line = lines[i];
        const QPoint key = picture + (largeFonts ? line.largeKey : line.key);
        pointerLines[i]->setEnds(QPoint(base::pixelsToTwips(key.x()), base::pixelsToTwips(key.y())),
                                 largeFonts ? line.largeLabel : line.label);
    }
}

void FrmKeyboard::Form_Load() {
    if (windowState() == Qt::WindowNoState) {
        adjustSize(); // the size it opens with, menu bar included, not Qt's default
        shell::centreForm(this);
    }
    tabKeyboard->setTabText(keyboardTab, tr("Keyboard"));
    tabKeyboard->setTabText(keySignaturesTab, tr("Key Signatures"));
    tabKeyboard->setTabText(greatStaffTabIndex, tr("Great Staff"));
}

void FrmKeyboard::lessonActivated() {
    {
        const QSignalBlocker quiet(lstKeySigName);
        lstKeySigName->clear();
    }
    if (model_.activate(app_.state.largeFonts))
        applyLargeFontShifts();
    showGreatStaffNames();
    {
        // Filling the list chooses nothing.
        const QSignalBlocker quiet(lstKeySigName);
        for (const music::KeySignature& signature : music::keySignatures)
            lstKeySigName->addItem(
                QCoreApplication::translate("KeySignatures", std::string(signature.text).c_str()));
    }
    model_.keySigClickEnabled = false;
    lstKeySigName->setCurrentRow(music::cMajorIndex);
    model_.keySigClickEnabled = true;
    showAccidentals();
}

void FrmKeyboard::applyLargeFontShifts() {
    greatStaff->lowerClefsForLargeFonts();
    base::applyLayout(centralWidget(), keyboardBasicsControls(), 1);
    placeKeyboardPicture();
    placePointerLines(1);
}

void FrmKeyboard::showGreatStaffNames() {
    for (int i = 0; i < greatStaffNameCount; ++i) {
        for (const auto staff : {music::Staff::treble, music::Staff::bass}) {
            QLabel* label =
                greatStaff->label(staff == music::Staff::treble ? "lbl_treb" : "lbl_bass", i);
            if (!label)
                continue;
            const std::string_view name = greatStaffName(staff, i, app_.state.notation);
            label->setText(
                app_.state.notation == music::standardNotation
                    ? shell::shownStandardName(name)
                    : QCoreApplication::translate("Solfeggio", std::string(name).c_str()));
        }
    }
    greatStaff->update(); // the lines leave room for the names' letters
}

void FrmKeyboard::showAccidentals() {
    signatureStaff->hideSigns();
    for (const AccidentalPicture& picture : model_.shownAccidentals()) {
        const char* array = accidentalArray(picture);
        signatureStaff->setSign(array, picture.slot,
                                picture.kind == music::Accidental::sharp ? StaffSign::sharp
                                                                         : StaffSign::flat);
        if (QWidget* sign = signatureStaff->signPicture(array, picture.slot))
            sign->setAccessibleName(QString::fromStdString(accidentalDescription(picture)));
    }
    current_sym->update();
}

void FrmKeyboard::showText() {
    const QString text = QString::fromStdString(model_.text());
    if (Text1->toPlainText() != text)
        Text1->setPlainText(text);
    Text1->setVisible(model_.textVisible());
}

void FrmKeyboard::QuestionMark_Click(int index) {
    const std::optional<TopicSound> example = model_.chooseTopic(index);
    showText();
    if (model_.textVisible())
        shell::announce(this, Text1->toPlainText()); // the focus stays on the topic's mark
    if (!example)
        return;
    Sound sound(*this);
    playTopicSound(sound, *example);
}

void FrmKeyboard::lblQuestionText_Click(int index) {
    QuestionMark_Click(index);
}

void FrmKeyboard::QuestionMark_MouseMove(int index, int, int, int, int) {
    if (index < 0 || index >= topicCount)
        return;
    QWidget* mark = QuestionMark[std::size_t(index)];
    if (mark->cursor().shape() != Qt::BitmapCursor)
        mark->setCursor(PianoKeyboard::keyCursor());
}

void FrmKeyboard::Text1_MouseDown(int, int, int, int) {
    model_.hideText();
    showText();
}

void FrmKeyboard::lstKeySigName_Click() {
    const std::optional<int> chosen = model_.chooseKeySignature(lstKeySigName->currentRow());
    if (!chosen)
        return;
    showAccidentals();
    Sound sound(*this);
    music::playKeySignatureScale(sound, *chosen);
}

void FrmKeyboard::lstKeySigName_MouseMove(int, int, int, int) {
    KeySigHelpText->show();
}

void FrmKeyboard::tabKeyboard_MouseMove(int, int, int, int) {
    KeySigHelpText->hide();
}

bool FrmKeyboard::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if (type != QEvent::MouseMove && type != QEvent::MouseButtonPress &&
        type != QEvent::MouseButtonDblClick && type != QEvent::MouseButtonRelease)
        return LessonWindow::eventFilter(watched, event);
    if (type != QEvent::MouseMove && type != QEvent::MouseButtonRelease &&
        watched == lstKeySigName->viewport())
        pressChoseRow_ = false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint at = mouse->position().toPoint();
    const int shift = int(mouse->modifiers());
    if (type == QEvent::MouseMove) {
        if (watched == lstKeySigName->viewport())
            lstKeySigName_MouseMove(mouseButtons(mouse), shift, at.x(), at.y());
        else if (watched == tabKeyboard || watched == pages_[keySignaturesTab]->surface())
            tabKeyboard_MouseMove(mouseButtons(mouse), shift, at.x(), at.y());
    } else if (type == QEvent::MouseButtonPress && watched == Text1->viewport()) {
        Text1_MouseDown(int(mouse->button()), shift, at.x(), at.y());
        return true;
    } else if (type == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton) {
        for (int i = 0; i < labelledTopicCount; ++i)
            if (watched == lblQuestionText[std::size_t(i)])
                lblQuestionText_Click(i);
    }
    return LessonWindow::eventFilter(watched, event);
}

bool FrmKeyboard::waitCut() const {
    return app_.state.exiting;
}

void FrmKeyboard::switchTo(int targetCode, bool hideFirst) {
    // A lesson not yet part of the program: stay here rather than leave no window shown.
    if (targetCode != shell::mainMenuCode && !app_.lessonWindow(targetCode))
        return;
    // Nothing is closed before leaving: this window never opens the MIDI input.
    shell::switchFromLesson(app_, this, targetCode, hideFirst);
}

} // namespace lessons
