// The menu bar each window carries, built from a table of item names and captions.
#pragma once

#include <QAction>
#include <QMenuBar>

#include <functional>
#include <map>
#include <vector>

namespace shell {

enum class Check { None, Off, On };

struct MenuEntry {
    MenuEntry(const char* n, const char* c, Check k = Check::None,
              std::vector<MenuEntry> items = {})
        : name(n), caption(c), check(k), children(std::move(items)) {}
    const char* name;
    const char* caption;
    Check check;
    std::vector<MenuEntry> children; // a sub-menu when not empty
};

// The File, View, Options and Help menus of the window with this code (0 = main menu).
std::vector<MenuEntry> windowMenus(int windowCode);

class MenuBar {
  public:
    MenuBar(QMenuBar* bar, const std::vector<MenuEntry>& menus);

    // The action (item) or menu action of that name; nullptr when absent.
    QAction* item(const QString& name) const;
    // Runs the handler when the item is chosen. Check marks change only in handlers,
    // never by Qt's own toggling.
    void onClick(const QString& name, std::function<void()> handler);

  private:
    void add(QWidget* parent, const MenuEntry& entry);
    std::map<QString, QAction*> items_;
};

} // namespace shell
