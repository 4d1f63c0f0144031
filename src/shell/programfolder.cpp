#include "shell/programfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace shell {

QString findProgramFolder() {
    const QString home = qEnvironmentVariable("KLAVORIN_HOME");
    if (!home.isEmpty())
        return QDir::cleanPath(QDir(home).absolutePath());
    const QString exeDir = QCoreApplication::applicationDirPath();
    const QString installed = QDir::cleanPath(exeDir + QStringLiteral("/../share/klavorin"));
    if (QFileInfo(installed).isDir())
        return installed;
    return QDir::cleanPath(exeDir);
}

QString findWritableFolder(const QString& programFolder) {
    const QFileInfo info(programFolder);
    if (info.isDir() && info.isWritable())
        return programFolder;
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(data);
    return data;
}

} // namespace shell
