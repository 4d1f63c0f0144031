#include "shell/menubar.h"

#include "shell/appstate.h"
#include "shell/languages.h"

#include <QCoreApplication>
#include <QMenu>
#include <QSignalBlocker>

namespace shell {

namespace {

MenuEntry fileMenu() {
    return {"mnu_file",
            QT_TRANSLATE_NOOP("MenuBar", "&File"),
            Check::None,
            {{"mnu_music", QT_TRANSLATE_NOOP("MenuBar", "&Music On"), Check::On},
             {"mnu_setup", QT_TRANSLATE_NOOP("MenuBar", "&Setup")},
             {"mnu_exit", QT_TRANSLATE_NOOP("MenuBar", "E&xit")}}};
}

MenuEntry helpMenu() {
    return {"mnu_help",
            QT_TRANSLATE_NOOP("MenuBar", "&Help"),
            Check::None,
            {{"mnu_contents", QT_TRANSLATE_NOOP("MenuBar", "&Contents")},
             {"mnu_about", QT_TRANSLATE_NOOP("MenuBar", "&About Klavorin")}}};
}

// Each language in its own name, never translated.
MenuEntry languageMenu() {
    std::vector<MenuEntry> items{
        {"mnu_language_desktop", QT_TRANSLATE_NOOP("MenuBar", "Desktop default"), Check::On}};
    for (const Language& language : languages())
        items.push_back({language.menuItem, language.ownName, Check::Off});
    return {"mnu_language", QT_TRANSLATE_NOOP("MenuBar", "&Language"), Check::None,
            std::move(items)};
}

MenuEntry viewMenu(std::vector<MenuEntry> items) {
    return {"mnu_view", QT_TRANSLATE_NOOP("MenuBar", "&View"), Check::None, std::move(items)};
}

} // namespace

std::vector<MenuEntry> windowMenus(int windowCode) {
    constexpr int mainMenu = 0;
    constexpr bool hideFirst = true;
    switch (windowCode) {
    case chordCode:
        return {fileMenu(),
                viewMenu({{"mnu_keyboard", QT_TRANSLATE_NOOP("MenuBar", "&Keyboard Basics"),
                           MenuTarget{keyboardCode}},
                          {"mnu_title", QT_TRANSLATE_NOOP("MenuBar", "M&ain Menu"),
                           MenuTarget{mainMenu}},
                          {"mnu_name_note", QT_TRANSLATE_NOOP("MenuBar", "N&ame That Note"),
                           MenuTarget{nameNoteCode}},
                          {"mnu_note", QT_TRANSLATE_NOOP("MenuBar", "&Note Tutor"),
                           MenuTarget{noteTutorCode}}}),
                helpMenu()};
    case nameNoteCode:
        return {fileMenu(),
                viewMenu({{"chord_menu", QT_TRANSLATE_NOOP("MenuBar", "&Chord Encyclopedia"),
                           MenuTarget{chordCode}},
                          {"keyboard_menu", QT_TRANSLATE_NOOP("MenuBar", "&Keyboard Basics"),
                           MenuTarget{keyboardCode}},
                          {"mnu_title", QT_TRANSLATE_NOOP("MenuBar", "M&ain Menu"),
                           MenuTarget{mainMenu}},
                          {"mnu_note_tutor", QT_TRANSLATE_NOOP("MenuBar", "&Note Tutor"),
                           MenuTarget{noteTutorCode, hideFirst}}}),
                {"mnu_option",
                 QT_TRANSLATE_NOOP("MenuBar", "&Options"),
                 Check::None,
                 {{"mnu_reset_score", QT_TRANSLATE_NOOP("MenuBar", "Reset Score")},
                  {"mnu_weak_notes", QT_TRANSLATE_NOOP("MenuBar", "Practise my weak notes"),
                   Check::Off}}},
                helpMenu()};
    case noteTutorCode:
        return {fileMenu(),
                viewMenu({{"chord_menu", QT_TRANSLATE_NOOP("MenuBar", "&Chord Encyclopedia"),
                           MenuTarget{chordCode}},
                          {"keyboard_menu", QT_TRANSLATE_NOOP("MenuBar", "&Keyboard"),
                           MenuTarget{keyboardCode}},
                          {"mnu_title", QT_TRANSLATE_NOOP("MenuBar", "M&ain Menu"),
                           MenuTarget{mainMenu, hideFirst}},
                          {"mnu_name_note", QT_TRANSLATE_NOOP("MenuBar", "&Name That Note"),
                           MenuTarget{nameNoteCode, hideFirst}}}),
                {"mnu_options",
                 QT_TRANSLATE_NOOP("MenuBar", "&Options"),
                 Check::None,
                 {{"mnu_record", QT_TRANSLATE_NOOP("MenuBar", "&Record")},
                  {"mnu_play", QT_TRANSLATE_NOOP("MenuBar", "&Play")},
                  {"mnu_sticky_keys", QT_TRANSLATE_NOOP("MenuBar", "&Sticky Keys")},
                  {"mnu_demo", QT_TRANSLATE_NOOP("MenuBar", "&Demo Fur Elise")},
                  {"mnu_guess", QT_TRANSLATE_NOOP("MenuBar", "&Guess Timer")},
                  {"mnu_weak_notes", QT_TRANSLATE_NOOP("MenuBar", "Practise my weak notes"),
                   Check::Off}}},
                helpMenu()};
    case keyboardCode:
        // Here keyboard_menu opens the Note Tutor, not Keyboard Basics.
        return {fileMenu(),
                viewMenu({{"chord_menu", QT_TRANSLATE_NOOP("MenuBar", "&Chord Encyclopedia"),
                           MenuTarget{chordCode}},
                          {"mnu_title", QT_TRANSLATE_NOOP("MenuBar", "M&ain Menu"),
                           MenuTarget{mainMenu}},
                          {"mnu_name_note", QT_TRANSLATE_NOOP("MenuBar", "N&ame That Note"),
                           MenuTarget{nameNoteCode}},
                          {"keyboard_menu", QT_TRANSLATE_NOOP("MenuBar", "&Note Tutor"),
                           MenuTarget{noteTutorCode}}}),
                helpMenu()};
    default:
        return {fileMenu(),
                viewMenu({{"mnu_chord", QT_TRANSLATE_NOOP("MenuBar", "&Chord Encyclopedia"),
                           MenuTarget{chordCode}},
                          {"mnu_keyboard", QT_TRANSLATE_NOOP("MenuBar", "&Keyboard Basics"),
                           MenuTarget{keyboardCode}},
                          {"mnu_name_note", QT_TRANSLATE_NOOP("MenuBar", "N&ame That Note"),
                           MenuTarget{nameNoteCode}},
                          {"mnu_note", QT_TRANSLATE_NOOP("MenuBar", "&Note Tutor"),
                           MenuTarget{noteTutorCode}}}),
                {"mnu_options",
                 QT_TRANSLATE_NOOP("MenuBar", "&Options"),
                 Check::None,
                 {{"mnu_notation",
                   QT_TRANSLATE_NOOP("MenuBar", "&Notation"),
                   Check::None,
                   //: Notation: notes named by letters (C, D, E...)
                   {{"mnu_standard", QT_TRANSLATE_NOOP("MenuBar", "&Standard"), Check::On},
                    //: Notation: notes named by syllables (Do, Re, Mi...)
                    {"mnu_suzuki", QT_TRANSLATE_NOOP("MenuBar", "S&olfeggio"), Check::Off}}},
                  {"mnu_progress", QT_TRANSLATE_NOOP("MenuBar", "&Progress...")},
                  languageMenu()}},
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
        auto* menu = new QMenu(QCoreApplication::translate("MenuBar", entry.caption), parent);
        menu->setObjectName(QString::fromUtf8(entry.name));
        action = menu->menuAction();
        for (const MenuEntry& child : entry.children)
            add(menu, child);
    } else {
        action = new QAction(QCoreApplication::translate("MenuBar", entry.caption), parent);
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
