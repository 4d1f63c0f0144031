#include "lessons/progress/progresspage.h"
#include "shell/shownnotenames.h"

#include "lessons/pianokeyboard.h"
#include "lessons/progress/progresschart.h"
#include "lessons/progress/progressfigures.h"

#include "shell/app.h"

#include "music/notetable.h"
#include "music/spokennames.h"
#include "platform/layout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace lessons {

namespace {

constexpr int keyboardWidthTwips = 7680;
constexpr int keyboardHeightTwips = 1275;

QLabel* swatch(const QColor& colour, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setFixedSize(16, 16);
    label->setStyleSheet(
        QStringLiteral("background: %1; border: 1px solid #808080;").arg(colour.name()));
    return label;
}

} // namespace

ProgressPage::ProgressPage(shell::App& app, progress::Lesson lesson, QWidget* parent)
    : QWidget(parent), app_(app), lesson_(lesson) {
    const QString lessonName =
        lesson == progress::Lesson::nameNote ? tr("Name That Note") : tr("Note Tutor");
    auto* layout = new QVBoxLayout(this);

    lblSummary = new QLabel(this);
    lblSummary->setObjectName(QStringLiteral("lblSummary"));
    layout->addWidget(lblSummary);

    chart = new ProgressChart(this);
    chart->setObjectName(QStringLiteral("chart"));
    chart->setAccessibleName(tr("%1 by practice day").arg(lessonName));
    layout->addWidget(chart, 1);

    auto* keysCaption = new QLabel(tr("Notes missed at the first guess:"), this);
    layout->addWidget(keysCaption);
    keyboard = new PianoKeyboard(keyboardWidthTwips, this);
    keyboard->setObjectName(QStringLiteral("keyboard"));
    keyboard->setAccessibleName(tr("Keyboard of missed notes"));
    keyboard->setFixedSize(platform::twipsToPixels(keyboardWidthTwips),
                           platform::twipsToPixels(keyboardHeightTwips));
    keyboard->setFocusPolicy(Qt::NoFocus); // it plays nothing
    layout->addWidget(keyboard, 0, Qt::AlignHCenter);

    auto* legend = new QHBoxLayout;
    legend->setObjectName(QStringLiteral("legend"));
    const std::pair<QColor, QString> entries[] = {{missColour(0), tr("never missed")},
                                                  {missColour(0.5), tr("half the time")},
                                                  {missColour(1), tr("every time")},
                                                  {Qt::white, tr("never asked (a plain key)")}};
    for (const auto& [colour, text] : entries) {
        legend->addWidget(swatch(colour, this));
        legend->addWidget(new QLabel(text, this));
        legend->addSpacing(12);
    }
    legend->addStretch();
    layout->addLayout(legend);

    auto* weakestCaption = new QLabel(tr("Ten weakest notes:"), this);
    layout->addWidget(weakestCaption);
    lstWeakest = new QListWidget(this);
    lstWeakest->setObjectName(QStringLiteral("lstWeakest"));
    lstWeakest->setAccessibleName(tr("Ten weakest notes"));
    lstWeakest->setFlow(QListView::LeftToRight);
    lstWeakest->setWrapping(true);
    lstWeakest->setMaximumHeight(80);
    weakestCaption->setBuddy(lstWeakest);
    layout->addWidget(lstWeakest);
}

void ProgressPage::refresh() {
    progress::ProgressStore& store = app_.progress;
    const std::vector<progress::DayFigures> days = store.days(lesson_);
    int answers = 0;
    for (const auto& day : days)
        answers += day.answers;
    const QString answerCount = answers == 1 ? tr("1 answer") : tr("%1 answers").arg(answers);
    const QString dayCount =
        days.size() == 1 ? tr("1 practice day") : tr("%1 practice days").arg(days.size());
    lblSummary->setText(answers == 0 ? tr("No answers kept yet.")
                                     : tr("%1 over %2.").arg(answerCount, dayCount));
    chart->setData(chartData(lesson_, days));

    const progress::KeyFigures keys = store.keys(lesson_);
    for (int key = 0; key < PianoKeyboard::keyCount; ++key) {
        const int asked = keys.asked[static_cast<size_t>(key)];
        const int missed = keys.missed[static_cast<size_t>(key)];
        const QColor plain = PianoKeyboard::isBlackKey(key) ? Qt::black : Qt::white;
        keyboard->setKeyColour(key, asked ? missColour(double(missed) / asked) : plain);
        if (QWidget* panel = keyboard->key(key))
            panel->setAccessibleDescription(
                asked ? tr("missed %1 of %2 at the first guess").arg(missed).arg(asked)
                      : tr("never asked"));
    }

    lstWeakest->clear();
    for (int key : weakestKeys(keys, weakestCount)) {
        const int asked = keys.asked[static_cast<size_t>(key)];
        const int missed = keys.missed[static_cast<size_t>(key)];
        auto* item = new QListWidgetItem(tr("%1 (%2 of %3)")
                                             .arg(keyNameWithOctave(app_.state.noteTable, key))
                                             .arg(missed)
                                             .arg(asked),
                                         lstWeakest);
        const QString spoken = shell::spokenNoteName(app_.state.noteTable[key].name,
                                                     music::octaveOf(key + music::firstTableNote));
        item->setToolTip(tr("missed %1 of %2 at the first guess").arg(missed).arg(asked));
        item->setData(Qt::AccessibleTextRole, tr("%1, %2").arg(spoken, item->toolTip()));
    }
    if (lstWeakest->count() == 0)
        new QListWidgetItem(tr("No note missed yet"), lstWeakest);
}

} // namespace lessons
