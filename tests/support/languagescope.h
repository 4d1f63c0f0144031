// The windows in one of the program's languages for the length of a scope: its translations,
// built beside the program's data, installed; English needs none.
#pragma once

#include <gtest/gtest.h>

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

// The App fixture `Base` once per language, the parameter its code: the App it makes speaks it.
template <typename Base>
class InEachLanguage : public Base, public ::testing::WithParamInterface<const char*> {
  protected:
    void SetUp() override { ASSERT_TRUE(language_.installed()); }
    void TearDown() override { this->app.reset(); } // before its translations go

  private:
    LanguageScope language_{this->GetParam()};
};

inline std::string languageTestName(const ::testing::TestParamInfo<const char*>& info) {
    return info.param;
}

} // namespace testing_support
