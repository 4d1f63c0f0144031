// Modal message boxes: the interface every layer shows its messages through; the platform
// gives its real backend.
#pragma once

#include <string>

namespace base {

enum class MessageIcon { None, Exclamation, Information };

class MessageBoxes {
  public:
    virtual ~MessageBoxes() = default;
    // Shows a modal box with an OK button and waits until the user closes it.
    virtual void show(const std::string& text, const std::string& caption, MessageIcon icon) = 0;
};

} // namespace base
