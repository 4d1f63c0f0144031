#include "shell/startup.h"

#include "shell/app.h"
#include "shell/frmaboutproduct.h"
#include "shell/frmsplash.h"
#include "shell/frmtitle.h"
#include "shell/languages.h"
#include "shell/pictures.h"
#include "shell/product.h"
#include "shell/shownnotenames.h"

#include "sound/frmsetup.h"
#include "sound/instrumentnames.h"
#include "sound/soundsettings.h"
#include "sound/theme.h"

#include "base/programfont.h"
#include "music/chords.h"
#include "music/notetable.h"
#include "music/stafftable.h"

#include <QApplication>
#include <QDateTime>
#include <QLocale>

namespace shell {

namespace {

// Longest wait for a platform that paints the splash only once it is exposed.
constexpr int splashPaintWaitMs = 250;

QString currentDateAndTime() {
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale = QLocale::system();
    return locale.toString(now.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           locale.toString(now.time(), QLocale::LongFormat);
}

// Shows the splash and paints it once, at once: some platforms paint a window as it is shown.
FrmSplash& showSplash(App& app) {
    FrmSplash& splash = app.frmSplash();
    splash.show();
    if (!splash.hasPainted())
        splash.repaint();
    splash.waitForFirstPaint(splashPaintWaitMs);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return splash;
}

} // namespace

bool startUp(App& app) {
    // Texts without a font of their own take the program's, not the desktop's.
    QApplication::setFont(base::programFont());
    // Before the first window: every text is looked up in the chosen language.
    app.language = chosenLanguage(*app.platform.registry, processEnvironment());
    if (!installTranslations(*QCoreApplication::instance(), app.programFolder, app.language))
        app.language = "en";
    app.helpFile = languageHelpFile(
        app.programFolder + QLatin1Char('/') + QLatin1String(helpFileName), app.language);
    app.applicationTitle =
        QString::fromUtf8(productTitle) + QLatin1Char(' ') + QString::fromUtf8(versionText);

    app.state.logFile =
        app.log.openLogFile(app.writableFolder + QLatin1Char('/') + QLatin1String(logFileName));
    if (app.state.logFile != -1)
        app.log.writeLog(QStringLiteral("Log file for ") + QString::fromUtf8(productTitle) +
                         QLatin1Char(' ') + QString::fromUtf8(versionText) +
                         QStringLiteral(" created ") + currentDateAndTime());

    app.state.staffNoteOffset = 0;
    measureDisplay(app);

    const std::string title = app.applicationTitle.toStdString();
    if (app.platform.instanceGuard->activateRunningInstance(title)) {
        app.platform.process->end(0);
        return false;
    }
    app.platform.instanceGuard->becomeRunningInstance(title, [&app] {
        // Held until start-up ends: the main window must not come up over the splash.
        if (app.state.startedUp)
            restoreRunningWindow(app);
        else
            app.state.restoreWhenStarted = true;
    });

    app.frmSplash();
    initialiseProgram(app);
    app.frmTitle().show();
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    sound::saveSoundSettings(app.sound, app.frmSetup());
    app.state.startedUp = true;
    if (app.state.restoreWhenStarted)
        restoreRunningWindow(app);
    return true;
}

void measureDisplay(App& app) {
    app.platform.display->logicalDpiX(); // read as the original did; only the vertical value counts
    if (app.platform.display->logicalDpiY() == 96) {
        app.state.largeFonts = false;
        app.log.writeLog(QStringLiteral("System Display set to SMALL fonts."));
    } else {
        app.state.largeFonts = true;
        app.log.writeLog(QStringLiteral("System Display set to LARGE fonts."));
    }
}

void initialiseProgram(App& app) {
    AppState& state = app.state;
    state.notation = music::standardNotation;
    state.lastInversionOption = 99;
    state.lastRangeOption = 99;
    state.midiOutHandle = 0;
    state.inputErrorShown = false;

    buildShownNoteNames(state.noteTable, state.notation);
    music::buildStaffData(state.noteTable);
    music::buildChordTable(state.chordTables);
    sound::buildInstrumentNames(app.instrumentNames);
    app.frmSetup(); // loaded hidden

    app.frmSplash().setCursor(Qt::WaitCursor);
    fillAboutWindow(app);
    startSound(app);

    app.frmTitle().menus().item("mnu_suzuki")->setChecked(false);
    app.frmTitle().menus().item("mnu_standard")->setChecked(true);
    state.musicOn = true;
}

void startSound(App& app) {
    app.state.musicOn = true;
    sound::playTheme(app.sound, "opening.mid");
    FrmSplash& splash = showSplash(app);
    // Windows without an icon of their own, message boxes and the help window, show the program's.
    // Only now: a window shown with it paints it at every size first.
    QApplication::setWindowIcon(applicationIcon());
    loadHiddenWindows(app);
    sound::loadSoundSettings(app.sound, app.frmSetup());
    sound::waitForThemeEnd(app.sound);
    splash.hide();
    app.unloadSplash();
    app.output.openMidiOutput();
}

void loadHiddenWindows(App& app) {
    app.lessonWindow(graphicsWindowCode);
    app.frmTitle();
}

void restoreRunningWindow(App& app) {
    QWidget* window = app.activeWindow();
    if (!window || !window->isVisible())
        window = &app.frmTitle();
    window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->showNormal();
    window->raise();
    window->activateWindow();
}

} // namespace shell
