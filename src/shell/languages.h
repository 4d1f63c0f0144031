// The languages the program speaks, the desktop's choice among them, the learner's stored
// choice, and loading their translations.
#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <span>
#include <string>

class QCoreApplication;

namespace platform {
class SettingsRegistry;
}

namespace shell {

struct Language {
    const char* code;     // "fr"; English is "en"
    const char* ownName;  // the menu item, in the language itself
    const char* menuItem; // the menu item's object name
};

// English first, then the translations.
std::span<const Language> languages();
const Language* languageOf(const std::string& code);

// Reads an environment variable; nothing when it is unset.
using EnvironmentReader = std::function<std::optional<std::string>(const char*)>;
EnvironmentReader processEnvironment();

// The first of LANGUAGE (a colon list), LC_ALL, LC_MESSAGES and LANG that is set and not empty
// decides: the first of its languages the program speaks, or English.
std::string desktopLanguage(const EnvironmentReader& environment);

// The stored choice: a language code, or empty for the desktop's. An absent or unknown stored
// value reads as empty.
std::string storedLanguageChoice(platform::SettingsRegistry& registry);
void storeLanguageChoice(platform::SettingsRegistry& registry, const std::string& code);

// The stored choice, else the desktop's language.
std::string chosenLanguage(platform::SettingsRegistry& registry,
                           const EnvironmentReader& environment);

// Installs the program's and Qt's translations of `code` into the application, and the boxes
// the language grows; English installs none. False when the program's translation file is
// missing: then nothing is installed.
bool installTranslations(QCoreApplication& application, const QString& dataFolder,
                         const std::string& code);

// Removes and deletes the translations installTranslations installed: English again.
void removeTranslations(QCoreApplication& application);

// The help file for the language: klvrn_<code>.hlp where it exists, else `helpFile`.
QString languageHelpFile(const QString& helpFile, const std::string& code);

} // namespace shell
