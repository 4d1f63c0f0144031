// The windows in one of the program's languages for the length of a scope: its translations,
// built beside the program's data, installed; English needs none.
#pragma once

#include <string>
#include <vector>

namespace testing_support {

class LanguageScope {
  public:
    explicit LanguageScope(const std::string& code);
    ~LanguageScope();
    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;
    bool installed() const { return installed_; }

  private:
    bool installed_;
};

// English and every translation: the tests that run in each.
const std::vector<const char*>& programLanguages();

} // namespace testing_support
