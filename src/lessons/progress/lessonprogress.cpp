#include "lessons/progress/lessonprogress.h"

#include "shell/app.h"
#include "shell/menubar.h"

#include "sound/soundsettings.h"

#include <QDateTime>

namespace lessons {

LessonProgress::LessonProgress(shell::App& app, progress::Lesson lesson, shell::MenuBar& menus)
    : app_(app), lesson_(lesson), menus_(menus), tracker_(lesson) {
    if (QAction* item = menus_.item(QString::fromLatin1(weakNotesItem))) {
        platform::SettingsRegistry& registry = *app_.platform.registry;
        item->setChecked(registry.readValue(sound::settingsKeyPath, settingName()) == "1");
        menus_.onClick(QString::fromLatin1(weakNotesItem), [this] { switchWeakNotes(); });
    }
}

const char* LessonProgress::settingName() const {
    return lesson_ == progress::Lesson::nameNote ? "weaknotes_namenote" : "weaknotes_notetutor";
}

void LessonProgress::asked(int key, int setting) {
    tracker_.ask(key, setting, app_.state.notation, app_.platform.clock->seconds());
}

void LessonProgress::judged(int key, bool right, bool wrong) {
    if (right) {
        const auto answer = tracker_.found(key, app_.platform.clock->seconds(),
                                           QDateTime::currentMSecsSinceEpoch());
        if (answer)
            app_.progress.add(*answer);
    } else if (wrong) {
        tracker_.miss(key);
    }
}

void LessonProgress::revealed(progress::Reveal how) {
    tracker_.reveal(how);
}

bool LessonProgress::weakNotes() const {
    const QAction* item = menus_.item(QString::fromLatin1(weakNotesItem));
    return item && item->isChecked();
}

void LessonProgress::switchWeakNotes() {
    QAction* item = menus_.item(QString::fromLatin1(weakNotesItem));
    if (!item)
        return;
    item->setChecked(!item->isChecked());
    platform::SettingsRegistry& registry = *app_.platform.registry;
    if (registry.openRoot(0) == platform::registryOk &&
        registry.createKey(sound::settingsKeyPath) == platform::registryOk)
        registry.writeValue(sound::settingsKeyPath, settingName(), item->isChecked() ? "1" : "0");
}

KeyDraw LessonProgress::keyDraw() {
    return [this](platform::Random& random, KeyRange range) {
        if (!weakNotes())
            return drawKey(random, range);
        if (missesRevision_ != app_.progress.revision()) {
            misses_ = app_.progress.recentMisses(lesson_, weakNotesWindow);
            missesRevision_ = app_.progress.revision();
        }
        return drawWeightedKey(random, range, misses_);
    };
}

} // namespace lessons
