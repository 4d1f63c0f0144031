#include "shell/languagemenu.h"

#include "shell/app.h"
#include "shell/languages.h"
#include "shell/menubar.h"

#include <QCoreApplication>

#include <string>

namespace shell {

namespace {

constexpr const char* desktopItem = "mnu_language_desktop";

void checkChoice(MenuBar& menus, const std::string& code) {
    if (QAction* desktop = menus.item(QLatin1String(desktopItem)))
        desktop->setChecked(code.empty());
    for (const Language& language : languages())
        if (QAction* item = menus.item(QLatin1String(language.menuItem)))
            item->setChecked(code == language.code);
}

void choose(MenuBar& menus, App& app, const std::string& code) {
    platform::SettingsRegistry& registry = *app.platform.registry;
    const bool changed = storedLanguageChoice(registry) != code;
    storeLanguageChoice(registry, code);
    checkChoice(menus, storedLanguageChoice(registry));
    if (changed)
        app.messages.showErrorBox(QCoreApplication::translate(
                                      "LanguageMenu", "The new language takes effect the next time "
                                                      "Klavorin starts.")
                                      .toStdString(),
                                  base::informationCaption);
}

} // namespace

void connectLanguageMenu(MenuBar& menus, App& app) {
    checkChoice(menus, storedLanguageChoice(*app.platform.registry));
    menus.onClick(QLatin1String(desktopItem), [&menus, &app] { choose(menus, app, {}); });
    for (const Language& language : languages()) {
        const std::string code = language.code;
        menus.onClick(QLatin1String(language.menuItem),
                      [&menus, &app, code] { choose(menus, app, code); });
    }
}

} // namespace shell
