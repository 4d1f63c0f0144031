#include "shell/menubar.h"

#include "shell/appstate.h"

#include <QMenu>
#include <QSignalBlocker>

namespace shell {

namespace {

MenuEntry fileMenu() {
    return {
        "mnu_file",
        "&File",
        Check::None,
        {{"mnu_music", "&Music On", Check::On}, {"mnu_setup", "&Setup"}, {"mnu_exit", "E&xit"}}};
}

MenuEntry helpMenu() {
    return {"mnu_help",
            "&Help",
            Check::None,
            {{"mnu_contents", "&Contents"}, {"mnu_about", "&About Klavorin"}}};
}

MenuEntry viewMenu(std::vector<MenuEntry> items) {
    return {"mnu_view", "&View", Check::None, std::move(items)};
}

} // namespace

std::vector<MenuEntry> windowMenus(int windowCode) {
    switch (windowCode) {
    case chordCode:
        return {fileMenu(),
                viewMenu({{"mnu_keyboard", "&Keyboard Basics"},
                          {"mnu_title", "M&ain Menu"},
                          {"mnu_name_note", "N&ame That Note"},
                          {"mnu_note", "&Note Tutor"}}),
                helpMenu()};
    case nameNoteCode:
        return {fileMenu(),
                viewMenu({{"chord_menu", "&Chord Encyclopedia"},
                          {"keyboard_menu", "&Keyboard Basics"},
                          {"mnu_title", "M&ain Menu"},
                          {"mnu_note_tutor", "&Note Tutor"}}),
                {"mnu_option", "&Options", Check::None, {{"mnu_reset_score", "Reset Score"}}},
                helpMenu()};
    case noteTutorCode:
        return {fileMenu(),
                viewMenu({{"chord_menu", "&Chord Encyclopedia"},
                          {"keyboard_menu", "&Keyboard"},
                          {"mnu_title", "M&ain Menu"},
                          {"mnu_name_note", "&Name That Note"}}),
                {"mnu_options",
                 "&Options",
                 Check::None,
                 {{"mnu_record", "&Record"},
                  {"mnu_play", "&Play"},
                  {"mnu_sticky_keys", "&Sticky Keys"},
                  {"mnu_demo", "&Demo Fur Elise"},
                  {"mnu_guess", "&Guess Timer"}}},
                helpMenu()};
    case keyboardCode:
        // Here keyboard_menu opens the Note Tutor.
        return {fileMenu(),
                viewMenu({{"chord_menu", "&Chord Encyclopedia"},
                          {"mnu_title", "M&ain Menu"},
                          {"mnu_name_note", "N&ame That Note"},
                          {"keyboard_menu", "&Note Tutor"}}),
                helpMenu()};
    default:
        return {fileMenu(),
                viewMenu({{"mnu_chord", "&Chord Encyclopedia"},
                          {"mnu_keyboard", "&Keyboard Basics"},
                          {"mnu_name_note", "N&ame That Note"},
                          {"mnu_note", "&Note Tutor"}}),
                {"mnu_options",
                 "&Options",
                 Check::None,
                 {{"mnu_notation",
                   "&Notation",
                   Check::None,
                   {{"mnu_standard", "&Standard", Check::On},
                    {"mnu_suzuki", "S&olfeggio", Check::Off}}}}},
                helpMenu()};
    }
}

MenuBar::MenuBar(QMenuBar* bar, const std::vector<MenuEntry>& menus) {
    for (const MenuEntry& menu : menus)
        add(bar, menu);
}

void MenuBar::add(QWidget* parent, const MenuEntry& entry) {
    QAction* action = nullptr;
    if (!entry.children.empty()) {
        auto* menu = new QMenu(QString::fromUtf8(entry.caption), parent);
        menu->setObjectName(QString::fromUtf8(entry.name));
        action = menu->menuAction();
        for (const MenuEntry& child : entry.children)
            add(menu, child);
    } else {
        action = new QAction(QString::fromUtf8(entry.caption), parent);
        if (entry.check != Check::None) {
            action->setCheckable(true);
            action->setChecked(entry.check == Check::On);
        }
    }
    action->setObjectName(QString::fromUtf8(entry.name));
    parent->addAction(action);
    items_[action->objectName()] = action;
}

QAction* MenuBar::item(const QString& name) const {
    const auto it = items_.find(name);
    return it == items_.end() ? nullptr : it->second;
}

void MenuBar::onClick(const QString& name, std::function<void()> handler) {
    QAction* action = item(name);
    if (!action)
        return;
    QObject::connect(action, &QAction::triggered, action, [action, handler = std::move(handler)] {
        if (action->isCheckable()) {
            const QSignalBlocker block(action);
            action->setChecked(!action->isChecked()); // undo Qt's toggle
        }
        handler();
    });
}

} // namespace shell
