#include "shell/menuwindow.h"

#include "shell/app.h"
#include "shell/frmaboutproduct.h"
#include "shell/helpcontents.h"
#include "shell/navigation.h"
#include "shell/shutdown.h"
#include "shell/soundswitch.h"
#include "shell/windowcaption.h"

#include "sound/frmsetup.h"

#include "platform/outsidewindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QTimer>

namespace shell {

namespace {

// Window systems that activate a window shown do so within a few of their frames.
constexpr int activationWaitMs = 250;

} // namespace

MenuWindow::MenuWindow(App& app, int windowCode)
    : app_(app), windowCode_(windowCode), menus_(menuBar(), windowMenus(windowCode)) {
    menus_.onClick("mnu_music", [this] { mnu_music_Click(); });
    menus_.onClick("mnu_setup", [this] { mnu_setup_Click(); });
    menus_.onClick("mnu_exit", [this] { mnu_exit_Click(); });
    menus_.onClick("mnu_contents", [this] { mnu_contents_Click(); });
    menus_.onClick("mnu_about", [this] { mnu_about_Click(); });
    for (const QString& name : menus_.targetItems())
        menus_.onClick(name, [this, name] { openFromMenu(name); });
    // Shown before its first activation, or never activated, it still has its caption.
    setWindowTitle(windowCaption(app.lesson(windowCode)));
}

void MenuWindow::openFromMenu(const QString& itemName) {
    if (const std::optional<MenuTarget> target = menus_.target(itemName))
        openWindow(target->windowCode, target->hideFirst);
}

void MenuWindow::openWindow(int targetCode, bool) {
    withHourglass([&] { showLessonFromMain(app_, targetCode); });
}

void MenuWindow::mnu_music_Click() {
    toggleMusic(app_, menus_.item("mnu_music"));
}

void MenuWindow::mnu_setup_Click() {
    withHourglass([this] { app_.frmSetup().exec(); });
}

void MenuWindow::mnu_exit_Click() {
    exitProgram(app_);
}

void MenuWindow::mnu_contents_Click() {
    showHelpContents(app_);
}

void MenuWindow::mnu_about_Click() {
    if (windowCode_ == mainMenuCode)
        showAbout(app_);
    else
        withHourglass([this] { showAbout(app_); });
}

bool MenuWindow::event(QEvent* event) {
    // Activation means moving between the program's own windows: leaving for another program,
    // a message box or the help window and coming back runs neither handler.
    if (event->type() == QEvent::WindowDeactivate) {
        QWidget* next = QApplication::activeWindow();
        returning_ = !next || platform::isOutsideWindow(next);
        activatedUnasked_ = false;
        if (!returning_)
            Form_Deactivate();
    } else if (event->type() == QEvent::WindowActivate) {
        if (!returning_ && !activatedUnasked_)
            Form_Activate();
        returning_ = false;
        awaitingActivation_ = false;
        activatedUnasked_ = false;
    }
    return QMainWindow::event(event);
}

void MenuWindow::showEvent(QShowEvent* event) {
    returning_ = false; // shown again: the next activation is a new one
    // The windows are laid out at one size: fixed, so that a window manager offers no resizing
    // and draws no resize handle along the bottom edge.
    if (centralWidget())
        setFixedSize(sizeHint());
    awaitingActivation_ = true;
    QTimer::singleShot(activationWaitMs, this, &MenuWindow::activateIfNotActivated);
    QMainWindow::showEvent(event);
}

void MenuWindow::hideEvent(QHideEvent* event) {
    awaitingActivation_ = false;
    QMainWindow::hideEvent(event);
}

void MenuWindow::activateIfNotActivated() {
    if (!awaitingActivation_ || !isVisible())
        return;
    awaitingActivation_ = false;
    activatedUnasked_ = true;
    Form_Activate();
}

void MenuWindow::closeEvent(QCloseEvent* event) {
    // The window decides in Form_Unload; it hides or unloads itself there.
    event->ignore();
    Form_Unload();
}

void MenuWindow::withHourglass(const std::function<void()>& work) {
    setCursor(Qt::WaitCursor);
    work();
    unsetCursor();
}

} // namespace shell
