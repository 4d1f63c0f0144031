// Boxes grown for a language whose texts cannot be worded as short as the English ones.
#pragma once

#include "platform/controllayout.h"

#include <span>
#include <string>

namespace shell {

// The language's allowances; none for English and for a language that needs none.
std::span<const platform::LayoutAllowance> languageLayoutAllowances(const std::string& code);

} // namespace shell
