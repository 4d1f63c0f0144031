#include "shell/helpcontents.h"

#include "shell/app.h"
#include "shell/languages.h"
#include "shell/product.h"

namespace shell {

void showHelpContents(App& app) {
    const QString path = languageHelpFile(
        app.programFolder + QLatin1Char('/') + QLatin1String(helpFileName), app.language);
    app.log.writeLog(QStringLiteral("Going to find Help File:") + path);
    // A missing or damaged file is reported by the help window itself.
    app.platform.helpEngine->showHelp(app.activeWindow(), path.toStdString(), platform::helpFinder,
                                      0);
}

} // namespace shell
