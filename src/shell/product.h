// Fixed names of the product.
#pragma once

#include <QtGlobal>

namespace shell {

inline constexpr const char* productTitle = "Klavorin for Windows";
// Shown through its translation (context "Product"); the instance's title keeps it in English.
inline constexpr const char* versionText = QT_TRANSLATE_NOOP("Product", "Version 3.02");
inline constexpr const char* logFileName = "kvlog.txt";
inline constexpr const char* helpFileName = "klvrn.hlp";
inline constexpr const char* themeFileName = "opening.mid";
inline constexpr const char* organisationName = "Zentrova Inc.";
inline constexpr const char* applicationName = "Klavorin";
// The name of the desktop entry, the AppStream component and the icon.
inline constexpr const char* desktopId = "com.zentrova.Klavorin";

} // namespace shell
