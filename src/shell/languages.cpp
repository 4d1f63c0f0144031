#include "shell/languages.h"

#include "shell/languagelayout.h"

#include "base/controllayout.h"
#include "platform/registry.h"
#include "sound/soundsettings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <array>
#include <cstdlib>

namespace shell {

namespace {

constexpr std::array<Language, 5> table{{
    {"en", "English", "mnu_language_en"},
    {"fr", "Fran\u00e7ais", "mnu_language_fr"},
    {"es", "Espa\u00f1ol", "mnu_language_es"},
    {"it", "Italiano", "mnu_language_it"},
    {"de", "Deutsch", "mnu_language_de"},
}};

constexpr char languageValue[] = "language";
constexpr char translatorName[] = "klavorin-translation";

// "fr_FR.UTF-8@euro" and "fr" name French; "C" and "POSIX" name no language.
std::string languageCodeOf(const std::string& locale) {
    const std::size_t end = locale.find_first_of("_.@");
    return locale.substr(0, end);
}

} // namespace

std::span<const Language> languages() {
    return table;
}

const Language* languageOf(const std::string& code) {
    for (const Language& language : table)
        if (code == language.code)
            return &language;
    return nullptr;
}

EnvironmentReader processEnvironment() {
    return [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        if (!value)
            return std::nullopt;
        return std::string(value);
    };
}

std::string desktopLanguage(const EnvironmentReader& environment) {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::optional<std::string> value = environment(name);
        if (!value || value->empty())
            continue;
        std::size_t start = 0;
        while (start <= value->size()) {
            std::size_t end = value->find(':', start);
            if (end == std::string::npos)
                end = value->size();
            if (const Language* language =
                    languageOf(languageCodeOf(value->substr(start, end - start))))
                return language->code;
            start = end + 1;
        }
        break;
    }
    return "en";
}

std::string storedLanguageChoice(platform::SettingsRegistry& registry) {
    const std::string value = registry.readValue(sound::settingsKeyPath, languageValue);
    return languageOf(value) ? value : std::string();
}

void storeLanguageChoice(platform::SettingsRegistry& registry, const std::string& code) {
    if (registry.openRoot(0) == platform::registryOk &&
        registry.createKey(sound::settingsKeyPath) == platform::registryOk)
        registry.writeValue(sound::settingsKeyPath, languageValue, code);
}

std::string chosenLanguage(platform::SettingsRegistry& registry,
                           const EnvironmentReader& environment) {
    const std::string stored = storedLanguageChoice(registry);
    return stored.empty() ? desktopLanguage(environment) : stored;
}

bool installTranslations(QCoreApplication& application, const QString& dataFolder,
                         const std::string& code) {
    // Dates the windows write (the Progress chart's days) follow the language, English's as
    // QDate writes them.
    QLocale::setDefault(QLocale::c());
    if (code == "en" || !languageOf(code))
        return true;
    const QString name = QString::fromStdString(code);
    // Qt's own texts (the standard buttons); a missing file leaves them in English.
    auto* qt = new QTranslator(&application);
    qt->setObjectName(QLatin1String(translatorName));
    if (qt->load(QStringLiteral("qtbase_") + name,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    auto* own = new QTranslator(&application);
    own->setObjectName(QLatin1String(translatorName));
    if (!own->load(QStringLiteral("klavorin_") + name, dataFolder)) {
        removeTranslations(application); // all in English rather than half
        return false;
    }
    QCoreApplication::installTranslator(own);
    base::setLayoutAllowances(languageLayoutAllowances(code));
    QLocale::setDefault(QLocale(name));
    return true;
}

void removeTranslations(QCoreApplication& application) {
    for (QTranslator* translator : application.findChildren<QTranslator*>(
             QLatin1String(translatorName), Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    base::setLayoutAllowances({});
    QLocale::setDefault(QLocale::c());
}

QString languageHelpFile(const QString& helpFile, const std::string& code) {
    if (code == "en" || !languageOf(code) || !helpFile.endsWith(QLatin1String(".hlp")))
        return helpFile;
    const QString own = helpFile.chopped(4) + QLatin1Char('_') + QString::fromStdString(code) +
                        QStringLiteral(".hlp");
    return QFileInfo(own).isFile() ? own : helpFile;
}

} // namespace shell
