// The version of this build: the project version and, in a git checkout, the commit.
#pragma once

namespace shell {

const char* buildVersion();

} // namespace shell
