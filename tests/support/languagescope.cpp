#include "support/languagescope.h"

#include "shell/languages.h"

#include <QCoreApplication>
#include <QDir>

namespace testing_support {

namespace {

// The build tree's program folder: the tests' KLAVORIN_HOME points at a folder of their own.
QString buildDataFolder() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../src"));
}

} // namespace

LanguageScope::LanguageScope(const std::string& code)
    : installed_(
          shell::installTranslations(*QCoreApplication::instance(), buildDataFolder(), code)) {}

LanguageScope::~LanguageScope() {
    shell::removeTranslations(*QCoreApplication::instance());
}

const std::vector<const char*>& programLanguages() {
    static const std::vector<const char*> codes = [] {
        std::vector<const char*> all;
        for (const shell::Language& language : shell::languages())
            all.push_back(language.code);
        return all;
    }();
    return codes;
}

} // namespace testing_support
