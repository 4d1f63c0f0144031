// Names the JACK server of this test run before any client opens: the one support/jack-server.sh
// started for the ctest process that runs us.
#include <cstdlib>
#include <string>

#include <unistd.h>

namespace {

const bool serverNamed = [] {
    if (const char* base = std::getenv("KLAVORIN_TEST_JACK_SERVER")) {
        const std::string name = std::string(base) + "-" + std::to_string(getppid());
        setenv("JACK_DEFAULT_SERVER", name.c_str(), 1);
    }
    return true;
}();

} // namespace
