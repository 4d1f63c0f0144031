// libjack reports a missing server in several stderr lines per attempt; that is the usual case.
#include "platform/jacklog.h"
#include "platform/librarymessages.h"

#include <jack/jack.h>

#include <mutex>

namespace platform {

namespace {

void logJack(const char* message) {
    libraryMessage("jack", message ? message : "");
}

} // namespace

void routeJackLog() {
    static std::once_flag once;
    std::call_once(once, [] {
        jack_set_error_function(logJack);
        jack_set_info_function(logJack);
    });
}

} // namespace platform
