// Where the program's data files are read and its own files written.
#pragma once

#include <QString>

namespace shell {

// The file the build puts beside the executable in a build tree; never installed.
inline constexpr char buildTreeMarker[] = "klavorin-build-tree";

// KLAVORIN_HOME when set; <prefix>/share/klavorin when installed; else the executable's folder.
QString findProgramFolder();

// Where recordings and the log go: the program folder when KLAVORIN_HOME names it or it is a
// build tree (its marker beside the executable), and it is writable; else the user's data
// folder. An installed copy never writes into its own folder, whoever runs it.
QString dataFolderFor(const QString& programFolder);

// dataFolderFor, with the user's data folder created when it is the one.
QString findWritableFolder(const QString& programFolder);

} // namespace shell
