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
    constexpr int mainMenu = 0;
    constexpr bool hideFirst = true;
    switch (windowCode) {
    case chordCode:
        return {fileMenu(),
                viewMenu({{"mnu_keyboard", "&Keyboard Basics", MenuTarget{keyboardCode}},
                          {"mnu_title", "M&ain Menu", MenuTarget{mainMenu}},
                          {"mnu_name_note", "N&ame That Note", MenuTarget{nameNoteCode}},
                          {"mnu_note", "&Note Tutor", MenuTarget{noteTutorCode}}}),
                helpMenu()};
    case nameNoteCode:
        return {fileMenu(),
                viewMenu({{"chord_menu", "&Chord Encyclopedia", MenuTarget{chordCode}},
                          {"keyboard_menu", "&Keyboard Basics", MenuTarget{keyboardCode}},
                          {"mnu_title", "M&ain Menu", MenuTarget{mainMenu}},
                          {"mnu_note_tutor", "&Note Tutor", MenuTarget{noteTutorCode, hideFirst}}}),
                {"mnu_option",
                 "&Options",
                 Check::None,
                 {{"mnu_reset_score", "Reset Score"},
                  {"mnu_weak_notes", "Practise my weak notes", Check::Off}}},
                helpMenu()};
    case noteTutorCode:
        return {
            fileMenu(),
            viewMenu({{"chord_menu", "&Chord Encyclopedia", MenuTarget{chordCode}},
                      {"keyboard_menu", "&Keyboard", MenuTarget{keyboardCode}},
                      {"mnu_title", "M&ain Menu", MenuTarget{mainMenu, hideFirst}},
                      {"mnu_name_note", "&Name That Note", MenuTarget{nameNoteCode, hideFirst}}}),
            {"mnu_options",
             "&Options",
             Check::None,
             {{"mnu_record", "&Record"},
              {"mnu_play", "&Play"},
              {"mnu_sticky_keys", "&Sticky Keys"},
              {"mnu_demo", "&Demo Fur Elise"},
              {"mnu_guess", "&Guess Timer"},
              {"mnu_weak_notes", "Practise my weak notes", Check::Off}}},
            helpMenu()};
    case keyboardCode:
        // Here keyboard_menu opens the Note Tutor, not Keyboard Basics.
        return {fileMenu(),
                viewMenu({{"chord_menu", "&Chord Encyclopedia", MenuTarget{chordCode}},
                          {"mnu_title", "M&ain Menu", MenuTarget{mainMenu}},
                          {"mnu_name_note", "N&ame That Note", MenuTarget{nameNoteCode}},
                          {"keyboard_menu", "&Note Tutor", MenuTarget{noteTutorCode}}}),
                helpMenu()};
    default:
        return {fileMenu(),
                viewMenu({{"mnu_chord", "&Chord Encyclopedia", MenuTarget{chordCode}},
                          {"mnu_keyboard", "&Keyboard Basics", MenuTarget{keyboardCode}},
                          {"mnu_name_note", "N&ame That Note", MenuTarget{nameNoteCode}},
                          {"mnu_note", "&Note Tutor", MenuTarget{noteTutorCode}}}),
                {"mnu_options",
                 "&Options",
                 Check::None,
                 {{"mnu_notation",
                   "&Notation",
                   Check::None,
                   {{"mnu_standard", "&Standard", Check::On},
                    {"mnu_suzuki", "S&olfeggio", Check::Off}}},
                  {"mnu_progress", "&Progress..."}}},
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
        QObject::connect(action, &QAction::triggered, action, [this, action] {
            if (action->isCheckable()) {
                const QSignalBlocker block(action);
                action->setChecked(!action->isChecked()); // undo Qt's toggle
            }
            const auto handler = handlers_.find(action->objectName());
            if (handler != handlers_.end() && handler->second) {
                // A copy: the handler may replace itself while it runs.
                const std::function<void()> run = handler->second;
                run();
            }
        });
    }
    action->setObjectName(QString::fromUtf8(entry.name));
    parent->addAction(action);
    items_[action->objectName()] = action;
    if (entry.opens) {
        targets_[action->objectName()] = *entry.opens;
        targetItems_.push_back(action->objectName());
    }
}

QAction* MenuBar::item(const QString& name) const {
    const auto it = items_.find(name);
    return it == items_.end() ? nullptr : it->second;
}

std::optional<MenuTarget> MenuBar::target(const QString& name) const {
    const auto it = targets_.find(name);
    return it == targets_.end() ? std::nullopt : std::optional<MenuTarget>(it->second);
}

void MenuBar::onClick(const QString& name, std::function<void()> handler) {
    if (item(name))
        handlers_[name] = std::move(handler);
}

} // namespace shell
