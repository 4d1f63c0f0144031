// Base of the five windows with the shared menu bar: File and Help items, activation and
// closing routed to the window's handlers.
#pragma once

#include "shell/menubar.h"

#include <QMainWindow>

namespace shell {

class App;

class MenuWindow : public QMainWindow {
    Q_OBJECT
  public:
    MenuWindow(App& app, int windowCode);

    MenuBar& menus() { return menus_; }

    void mnu_music_Click();
    void mnu_setup_Click();
    void mnu_exit_Click();
    void mnu_contents_Click();
    void mnu_about_Click();

    // Opens the window the View item names in the menu table.
    void openFromMenu(const QString& itemName);

    virtual void Form_Activate() {}
    virtual void Form_Deactivate() {}
    // Closing with the title-bar close box.
    virtual void Form_Unload() {}

  protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Leaves for the window `targetCode`: from the main menu the lesson is shown and hides the
    // main menu once active; lesson windows override it.
    virtual void openWindow(int targetCode, bool hideFirst);
    // Called by the activation handler: whoever ran it, the wait for an activation is over.
    void activationHandled() { awaitingActivation_ = false; }
    // Shows the hourglass on this window while `work` runs.
    void withHourglass(const std::function<void()>& work);

    App& app_;
    const int windowCode_;

  private:
    // A window shown that the window system does not activate soon after (a compositor with
    // no seat, or one that prevents focus stealing) still becomes current: its activation
    // handler runs once, as if it had been activated, and the late activation, should it come,
    // does not run it again.
    void activateIfNotActivated();

    MenuBar menus_;
    bool returning_ = false;          // focus went to another program or a message box
    bool awaitingActivation_ = false; // shown, and not activated since
    bool activatedUnasked_ = false;   // the handler ran without an activation, none came since
};

} // namespace shell
