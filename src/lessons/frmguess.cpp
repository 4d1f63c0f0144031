#include "lessons/frmguess.h"

#include "lessons/frmnotetutor.h"
#include "lessons/guesstime.h"

#include "shell/app.h"
#include "shell/pictures.h"

#include "base/controllayout.h"
#include "base/layout.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

namespace lessons {

namespace {

using base::ControlKind;

constexpr int clientWidth = 4800;
constexpr int clientHeight = 2580;

constexpr base::ControlEntry controls[] = {
    {"chkTimerOn", ControlKind::checkBox, {240, 240, 2520, 315}},
    {"GuessTime", ControlKind::textBox, {240, 720, 1080, 345}},
    {"Label1", ControlKind::label, {1440, 750, 1200, 285}},
    {"Command3D1", ControlKind::button, {3360, 240, 1200, 435}},
    {"Label2", ControlKind::wrappedLabel, {240, 1260, 4320, 1080}},
};

constexpr base::RowNames named(controls);

const char* const tooLongText =
    QT_TRANSLATE_NOOP("Messages", "The 'Guess Time' must be less than or equal to 65.535 seconds.");

} // namespace

std::span<const base::ControlEntry> FrmGuess::controlTable() {
    return controls;
}

FrmGuess::FrmGuess(shell::App& app) : app_(app) {
    setObjectName(QStringLiteral("frmGuess"));
    setWindowTitle(tr("Klavorin - Guess Timer"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setWindowIcon(shell::applicationIcon());
    setFixedSize(base::twipsToPixels(clientWidth), base::twipsToPixels(clientHeight));

    chkTimerOn = new QCheckBox(tr("Guess Timer On"), this);
    named(chkTimerOn, "chkTimerOn");
    GuessTime = new QLineEdit(this);
    named(GuessTime, "GuessTime");
    GuessTime->setEnabled(false);
    Label1 = new QLabel(tr("Seconds"), this);
    named(Label1, "Label1");
    Label1->setBuddy(GuessTime);
    Command3D1 = new QPushButton(tr("OK"), this);
    named(Command3D1, "Command3D1");
    Label2 = new QLabel(
        tr("By turning the timer on, Klavorin will time your guess when you are in 'Guess Note' "
           "mode.  If the time has elapsed and you have not guessed the note, Klavorin will "
           "automatically show and play the correct note."),
        this);
    named(Label2, "Label2");
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    base::applyLayout(this, controls, app_.state.largeFonts);

    connect(chkTimerOn, &QCheckBox::clicked, this, &FrmGuess::chkTimerOn_Click);
    connect(Command3D1, &QPushButton::clicked, this, &FrmGuess::Command3D1_Click);
    connect(GuessTime, &QLineEdit::returnPressed, this, &FrmGuess::Command3D1_Click);
}

bool FrmGuess::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return QWidget::event(event);
}

void FrmGuess::Form_Activate() {
    GuessTime->setEnabled(chkTimerOn->isChecked());
}

bool FrmGuess::guessTimerOn() const {
    return chkTimerOn->isChecked();
}

double FrmGuess::guessTime() const {
    // The language's decimal separator (the default locale's) is read as a point too ("2,5"
    // in French is 2.5).
    return guessTimeValue(
        GuessTime->text().replace(QLocale().decimalPoint(), QLatin1String(".")).toStdString());
}

void FrmGuess::chkTimerOn_Click() {
    const bool on = chkTimerOn->isChecked();
    GuessTime->setEnabled(on);
    if (on) {
        // The Note Tutor is loaded, hidden, to hold the timer.
        if (auto* tutor = qobject_cast<FrmNoteTutor*>(app_.lessonWindow(shell::noteTutorCode)))
            tutor->enableGuessTimer(true);
        GuessTime->setFocus();
    } else {
        if (auto* tutor =
                qobject_cast<FrmNoteTutor*>(app_.loadedLessonWindow(shell::noteTutorCode)))
            tutor->enableGuessTimer(false);
        GuessTime->clear();
        acceptedInterval_ = 0; // the window holds no time now, as it shows
    }
}

void FrmGuess::Command3D1_Click() {
    switch (checkGuessTime(chkTimerOn->isChecked(), guessTime())) {
    case GuessTimeCheck::tooShort:
        app_.messages.showMessage(1006);
        GuessTime->setFocus();
        return;
    case GuessTimeCheck::tooLong:
        app_.messages.showErrorBox(
            QCoreApplication::translate("Messages", tooLongText).toStdString(), base::errorCaption);
        GuessTime->setFocus();
        return;
    case GuessTimeCheck::accepted:
        break;
    }
    acceptedInterval_ = lessons::guessInterval(guessTime());
    if (auto* tutor = qobject_cast<FrmNoteTutor*>(app_.loadedLessonWindow(shell::noteTutorCode)))
        tutor->acceptGuessTime(acceptedInterval_);
    hide();
}

} // namespace lessons
