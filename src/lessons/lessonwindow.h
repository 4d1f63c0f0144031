// Base of the keyboard lesson windows: the close box, waits that survive it, and the View-menu
// moves to the other windows.
#pragma once

#include "shell/menuwindow.h"

#include "base/controllayout.h"

#include <span>

namespace lessons {

class LessonWindow : public shell::MenuWindow {
    Q_OBJECT
  public:
    LessonWindow(shell::App& app, int windowCode);

    // Ignores an activation still queued when the close box was pressed. Otherwise the window
    // becomes current with the normal pointer and its caption, runs its own steps, and hides
    // the main menu.
    void Form_Activate() final;
    void Form_QueryUnload();
    // The close box: the main menu comes back and this window unloads.
    void Form_Unload() override;

    // The layout table that names and places its controls.
    virtual std::span<const base::ControlEntry> controlTable() const { return {}; }

  protected:
    // The window icon and a client area of the given size in twips, set as the central widget.
    QWidget* makeClientArea(int widthTwips, int heightTwips);
    // Reads the large-font layout file of this lesson's catalogue row, when it has one.
    void loadLargeFontLayout();
    void showEvent(QShowEvent* event) override;

    // The window's own steps on activation.
    virtual void lessonActivated() = 0;
    // What the window stops when its close box is pressed, before it goes.
    virtual void stopForClose() {}
    // True when a wait must end early although the window stays open.
    virtual bool waitCut() const { return false; }
    // What the window stops once a move to another window is sure to happen.
    virtual void leavingWindow() {}
    // Leaves for the window `targetCode`; hideFirst hides this one before the other shows.
    // A target that cannot be built keeps this window as it is, its MIDI input open.
    virtual void switchTo(int targetCode, bool hideFirst);
    void openWindow(int targetCode, bool hideFirst) override { switchTo(targetCode, hideFirst); }

    // Waits while window events run; false when the window was closed or the wait was cut
    // meanwhile: the caller must then return at once.
    bool waitSeconds(double seconds);
    bool closing() const { return closing_; }

  private:
    // Handlers waiting in a nested event loop; a close box meanwhile unloads after them.
    int waitDepth_ = 0;
    bool closing_ = false;
};

} // namespace lessons
