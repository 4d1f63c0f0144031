// Routes libjack's own messages to the library message handler instead of stderr.
#pragma once

namespace platform {

// Process-wide and idempotent; call before the first JACK client is opened.
void routeJackLog();

} // namespace platform
