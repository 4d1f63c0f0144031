// A JACK server of one test alone, started and stopped by the test.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace testing_support {

// Named after the test process, and the default server of every client it opens from then on,
// so that it can be stopped under their feet and started again.
class PrivateJackServer {
  public:
    PrivateJackServer()
        : name_("klavorin-loss-" + std::to_string(getpid())),
          hadName_(std::getenv("JACK_DEFAULT_SERVER") != nullptr),
          oldName_(hadName_ ? std::getenv("JACK_DEFAULT_SERVER") : "") {
        setenv("JACK_DEFAULT_SERVER", name_.c_str(), 1);
    }
    ~PrivateJackServer() {
        run("stop");
        if (hadName_)
            setenv("JACK_DEFAULT_SERVER", oldName_.c_str(), 1);
        else
            unsetenv("JACK_DEFAULT_SERVER");
    }
    // jackd's own message reaches the test's output when it fails to start. A server started
    // so is stopped when this process ends, should it crash before the destructor runs.
    bool run(const char* command) {
        const auto script = std::filesystem::path(__FILE__).parent_path().parent_path() /
                            "support" / "jack-server.sh";
        return std::system(
                   (script.string() + " " + command + " " + name_ + " " + std::to_string(getpid()))
                       .c_str()) == 0;
    }

  private:
    std::string name_;
    bool hadName_;
    std::string oldName_;
};

} // namespace testing_support
