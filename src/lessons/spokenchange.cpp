#include "lessons/spokenchange.h"
#include "shell/shownnotenames.h"

#include "lessons/pianokeyboard.h"

#include "shell/accessibility.h"

#include "music/spokennames.h"

#include <QAccessible>
#include <QLabel>

namespace lessons {

SpokenChange::SpokenChange(QWidget* window, std::initializer_list<QLabel*> watched)
    : window_(window) {
    for (QLabel* label : watched)
        watched_.emplace_back(label, label->text());
}

void SpokenChange::addKey(int key) {
    if (PianoKeyboard::isKeyIndex(key))
        add(shell::spokenNoteName(key + PianoKeyboard::firstNote));
}

void SpokenChange::add(const QString& text) {
    if (!text.isEmpty() && !parts_.contains(text))
        parts_ << text;
}

void SpokenChange::speak() {
    for (auto& [label, before] : watched_) {
        if (label->text() == before)
            continue;
        before = label->text();
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(label);
        add(face ? face->text(QAccessible::Name) : label->text());
    }
    shell::announce(window_, joinSentences(parts_));
    parts_.clear();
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
