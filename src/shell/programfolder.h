// Where the program's data files are read and its own files written.
#pragma once

#include <QString>

namespace shell {

// KLAVORIN_HOME when set; <prefix>/share/klavorin when installed; else the executable's folder.
QString findProgramFolder();

// The program folder when it is writable, else the user's data folder (created on demand).
QString findWritableFolder(const QString& programFolder);

} // namespace shell
