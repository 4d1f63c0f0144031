#include "shell/buildversion.h"

#include "klavorin_buildversion.h" // written by cmake/BuildVersion.cmake at every build

namespace shell {

const char* buildVersion() {
    return KLAVORIN_BUILD_VERSION;
}

} // namespace shell
