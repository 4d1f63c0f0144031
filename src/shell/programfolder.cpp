#include "shell/programfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace shell {

namespace {

QString homeFolder() {
    const QString home = qEnvironmentVariable("KLAVORIN_HOME");
    return home.isEmpty() ? QString() : QDir::cleanPath(QDir(home).absolutePath());
}

bool writesInPlace(const QString& programFolder) {
    const QString exeDir = QDir::cleanPath(QCoreApplication::applicationDirPath());
    const bool named = !homeFolder().isEmpty() && programFolder == homeFolder();
    const bool buildTree =
        programFolder == exeDir &&
        QFileInfo(exeDir + QLatin1Char('/') + QLatin1String(buildTreeMarker)).isFile();
    const QFileInfo info(programFolder);
    return (named || buildTree) && info.isDir() && info.isWritable();
}

} // namespace

QString findProgramFolder() {
    if (const QString home = homeFolder(); !home.isEmpty())
        return home;
    const QString exeDir = QCoreApplication::applicationDirPath();
    const QString installed = QDir::cleanPath(exeDir + QStringLiteral("/../share/klavorin"));
    if (QFileInfo(installed).isDir())
        return installed;
    return QDir::cleanPath(exeDir);
}

QString dataFolderFor(const QString& programFolder) {
    if (writesInPlace(programFolder))
        return programFolder;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString findWritableFolder(const QString& programFolder) {
    const QString folder = dataFolderFor(programFolder);
    if (folder != programFolder)
        QDir().mkpath(folder);
    return folder;
}

} // namespace shell
