// Names the JACK server of this test run before any client opens: the one support/jack-server.sh
// started for the ctest process that runs us. JACK names a client's socket after the client
// alone, so the clients of this process carry its id: a test run beside this one has its own.
#include "platform/jackclient.h"

#include <cstdlib>
#include <string>

#include <unistd.h>

namespace {

const bool serverNamed = [] {
    if (const char* base = std::getenv("KLAVORIN_TEST_JACK_SERVER")) {
        const std::string name = std::string(base) + "-" + std::to_string(getppid());
        setenv("JACK_DEFAULT_SERVER", name.c_str(), 1);
    }
    const std::string suffix = "-" + std::to_string(getpid());
    setenv("KLAVORIN_TEST_JACK_CLIENT_SUFFIX", suffix.c_str(), 1);
    setenv(platform::jackClientNameVariable, (platform::midiClientName + suffix).c_str(), 1);
    return true;
}();

} // namespace
