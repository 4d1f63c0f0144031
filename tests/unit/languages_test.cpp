// The language the program speaks: the desktop's, the stored choice over it, the help file of
// the language, and the main menu's Language items.
#include "support/apptestbase.h"

#include "shell/frmtitle.h"
#include "shell/languages.h"
#include "shell/menubar.h"

#include "sound/soundsettings.h"

#include <QCoreApplication>
#include <QFile>
#include <QTranslator>

#include <map>

using testing_support::AppTest;

namespace {

shell::EnvironmentReader environment(std::map<std::string, std::string> values) {
    return [values](const char* name) -> std::optional<std::string> {
        const auto it = values.find(name);
        return it == values.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
}

} // namespace

TEST(DesktopLanguage, FirstSetVariableDecidesAndUnknownLanguagesReadAsEnglish) {
    const struct {
        std::map<std::string, std::string> env;
        const char* language;
    } cases[] = {
        {{}, "en"},
        {{{"LANG", "fr_FR.UTF-8"}}, "fr"},
        {{{"LANG", "de_DE@euro"}}, "de"},
        {{{"LANGUAGE", ""}, {"LC_ALL", ""}, {"LANG", "es_ES.UTF-8"}}, "es"},
        {{{"LC_MESSAGES", "it_IT.UTF-8"}, {"LANG", "fr_FR.UTF-8"}}, "it"},
        {{{"LC_ALL", "de_AT.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, "de"},
        {{{"LANGUAGE", "ja:pt_BR:it:fr"}, {"LANG", "de_DE.UTF-8"}}, "it"},
        {{{"LANGUAGE", "en_GB:fr"}, {"LANG", "fr_FR.UTF-8"}}, "en"},
        {{{"LANGUAGE", "pt_BR"}, {"LANG", "fr_FR.UTF-8"}}, "en"},
        {{{"LC_ALL", "C.UTF-8"}, {"LANG", "fr_FR.UTF-8"}}, "en"},
        {{{"LANG", "POSIX"}}, "en"},
        {{{"LANGUAGE", "::"}, {"LANG", "es"}}, "en"},
    };
    for (const auto& c : cases) {
        std::string shown;
        for (const auto& [name, value] : c.env)
            shown += name + "=" + value + " ";
        EXPECT_EQ(shell::desktopLanguage(environment(c.env)), c.language) << shown;
    }
}

TEST(StoredLanguage, AKnownCodeOverridesTheDesktopAndAnyOtherValueFallsBackToIt) {
    testing_support::MemoryRegistry registry;
    const auto french = environment({{"LANG", "fr_FR.UTF-8"}});
    EXPECT_EQ(shell::chosenLanguage(registry, french), "fr"); // nothing stored
    for (const char* stored : {"", "xx", "FR", "fr_FR", "ERROR"}) {
        registry.values[{sound::settingsKeyPath, "language"}] = stored;
        EXPECT_EQ(shell::chosenLanguage(registry, french), "fr") << stored;
    }
    for (const char* stored : {"en", "de"}) {
        registry.values[{sound::settingsKeyPath, "language"}] = stored;
        EXPECT_EQ(shell::chosenLanguage(registry, french), stored);
    }
}

TEST(LanguageHelpFile, TheLanguagesOwnFileWhereItExistsElseTheEnglishOne) {
    QTemporaryDir folder;
    const QString english = folder.filePath("klvrn.hlp");
    QFile(folder.filePath("klvrn_fr.hlp")).open(QIODevice::WriteOnly);
    EXPECT_EQ(shell::languageHelpFile(english, "fr"), folder.filePath("klvrn_fr.hlp"));
    EXPECT_EQ(shell::languageHelpFile(english, "de"), english); // not there
    EXPECT_EQ(shell::languageHelpFile(english, "en"), english);
}

TEST(Translations, AMissingFileInstallsNothingAndEnglishNeedsNone) {
    QTemporaryDir empty;
    auto& application = *QCoreApplication::instance();
    EXPECT_FALSE(shell::installTranslations(application, empty.path(), "fr"));
    EXPECT_TRUE(application.findChildren<QTranslator*>().isEmpty());
    EXPECT_TRUE(shell::installTranslations(application, empty.path(), "en"));
    EXPECT_TRUE(application.findChildren<QTranslator*>().isEmpty());
}

class LanguageMenuTest : public AppTest {};

TEST_F(LanguageMenuTest, AChoiceIsStoredCheckedAloneAndAnnouncedForTheNextStart) {
    test.registry->values[{sound::settingsKeyPath, "language"}] = "it";
    makeApp();
    shell::MenuBar& menus = app->frmTitle().menus();
    auto checked = [&menus] {
        QStringList names;
        for (const char* name : {"mnu_language_desktop", "mnu_language_en", "mnu_language_fr",
                                 "mnu_language_es", "mnu_language_it", "mnu_language_de"})
            if (menus.item(name)->isChecked())
                names << name;
        return names;
    };
    EXPECT_EQ(checked(), QStringList{"mnu_language_it"});

    menus.item("mnu_language_fr")->trigger();
    EXPECT_EQ((test.registry->values[{sound::settingsKeyPath, "language"}]), "fr");
    EXPECT_EQ(checked(), QStringList{"mnu_language_fr"});
    ASSERT_EQ(test.messageBoxes->boxes.size(), 1u);
    EXPECT_EQ(test.messageBoxes->boxes[0].text,
              "The new language takes effect the next time Klavorin starts.");
    EXPECT_EQ(test.messageBoxes->boxes[0].caption, "Klavorin Information");
    EXPECT_EQ(app->language, "en"); // the windows keep speaking as they started

    menus.item("mnu_language_fr")->trigger(); // the same choice again: nothing to announce
    EXPECT_EQ(test.messageBoxes->boxes.size(), 1u);
    menus.item("mnu_language_desktop")->trigger();
    EXPECT_EQ((test.registry->values[{sound::settingsKeyPath, "language"}]), "");
    EXPECT_EQ(checked(), QStringList{"mnu_language_desktop"});
}
