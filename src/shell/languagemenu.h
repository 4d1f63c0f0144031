// The main menu's Language items: the stored choice checked, a new choice kept for the next
// start.
#pragma once

namespace shell {

class App;
class MenuBar;

void connectLanguageMenu(MenuBar& menus, App& app);

} // namespace shell
