// What ALSA, FluidSynth and JACK print of their own goes through one handler instead of the
// terminal: kept for debugging (category "klavorin.library") and collected while an attempt
// that may fail runs, so that its failure can be told in one line.
#pragma once

#include <string>
#include <vector>

namespace platform {

// Process-wide and idempotent; call before the first library call that may print.
void routeLibraryMessages();

// Hands one library message to the handler; `source` names the library ("alsa", "fluidsynth",
// "jack"). Any thread.
void libraryMessage(const char* source, const std::string& text);

// Collects the library messages of every thread for as long as it lives. One at a time.
class LibraryMessageCapture {
  public:
    LibraryMessageCapture();
    ~LibraryMessageCapture();
    LibraryMessageCapture(const LibraryMessageCapture&) = delete;
    LibraryMessageCapture& operator=(const LibraryMessageCapture&) = delete;

    // "source: text", in arrival order.
    std::vector<std::string> lines() const;
};

// Drops Qt's warning that XDG_RUNTIME_DIR is unset, which Qt prints while it starts on a
// desktop without one; every other message goes on as before. Call before the application
// object is made.
void quietRuntimeFolderWarning();

} // namespace platform
