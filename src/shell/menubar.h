// The menu bar each window carries, built from a table of item names, captions and, for the
// View items, the window each one opens.
#pragma once

#include <QAction>
#include <QMenuBar>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace shell {

enum class Check { None, Off, On };

// The window a View item opens, and whether its own window hides before the target shows.
struct MenuTarget {
    int windowCode;
    bool hideFirst = false;
};

struct MenuEntry {
    MenuEntry(const char* n, const char* c, Check k = Check::None,
              std::vector<MenuEntry> items = {})
        : name(n), caption(c), check(k), children(std::move(items)) {}
    MenuEntry(const char* n, const char* c, MenuTarget t) : name(n), caption(c), opens(t) {}
    const char* name;
    const char* caption;
    Check check = Check::None;
    std::vector<MenuEntry> children; // a sub-menu when not empty
    std::optional<MenuTarget> opens;
};

// The File, View, Options and Help menus of the window with this code (0 = main menu).
std::vector<MenuEntry> windowMenus(int windowCode);

class MenuBar {
  public:
    MenuBar(QMenuBar* bar, const std::vector<MenuEntry>& menus);
    MenuBar(const MenuBar&) = delete;
    MenuBar& operator=(const MenuBar&) = delete;

    // The action (item) or menu action of that name; nullptr when absent.
    QAction* item(const QString& name) const;
    // The window the item opens; none for items that open no window.
    std::optional<MenuTarget> target(const QString& name) const;
    // Every item that opens a window, in menu order.
    const std::vector<QString>& targetItems() const { return targetItems_; }
    // Makes `handler` the one that runs when the item is chosen, in place of any earlier one.
    // Check marks change only in handlers, never by Qt's own toggling.
    void onClick(const QString& name, std::function<void()> handler);

  private:
    void add(QWidget* parent, const MenuEntry& entry);
    std::map<QString, QAction*> items_;
    std::map<QString, MenuTarget> targets_;
    std::vector<QString> targetItems_;
    std::map<QString, std::function<void()>> handlers_;
};

} // namespace shell
