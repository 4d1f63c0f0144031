// SIGTERM, SIGHUP and SIGINT as a call on the UI thread, where the program can end in order.
#pragma once

#include <functional>

namespace platform {

// From now on those signals run `onSignal` on the calling thread's event loop instead of ending
// the process. Call once, after the application object exists.
void handOverTerminationSignals(std::function<void()> onSignal);

} // namespace platform
