#include "lessons/spokenchange.h"
#include "shell/shownnotenames.h"

#include "lessons/pianokeyboard.h"

#include "shell/accessibility.h"

#include "music/spokennames.h"

#include <QAccessible>
#include <QLabel>

#include <utility>

namespace lessons {

SpokenChange::SpokenChange(QWidget* window, std::initializer_list<QLabel*> watched)
    : window_(window) {
    for (QLabel* label : watched)
        watched_.emplace_back(label, label->text());
}

void SpokenChange::addKey(int key) {
    if (PianoKeyboard::isKeyIndex(key))
        parts_.push_back({key, {}});
}

void SpokenChange::add(const QString& text) {
    if (!text.isEmpty())
        parts_.push_back({-1, text});
}

void SpokenChange::speak() {
    shell::announce(window_, take());
}

QString SpokenChange::take() {
    for (auto& [label, before] : watched_) {
        if (label->text() == before)
            continue;
        before = label->text();
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(label);
        add(face ? face->text(QAccessible::Name) : label->text());
    }
    QStringList said;
    for (const Part& part : std::exchange(parts_, {})) {
        QString text =
            part.key >= 0 ? shell::spokenNoteName(part.key + PianoKeyboard::firstNote) : part.text;
        if (!text.isEmpty() && !said.contains(text))
            said << std::move(text);
    }
    return joinSentences(said);
}

QString joinSentences(const QStringList& parts) {
    QString text;
    for (const QString& part : parts) {
        if (!text.isEmpty()) {
            const QChar last = text.back();
            text += last == QLatin1Char('.') || last == QLatin1Char('!') || last == QLatin1Char('?')
                        ? QStringLiteral(" ")
                        : QStringLiteral(". ");
        }
        text += part;
    }
    return text;
}

} // namespace lessons
