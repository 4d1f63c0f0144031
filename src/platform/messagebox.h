// Modal message boxes.
#pragma once

#include <string>

namespace platform {

enum class MessageIcon { None, Exclamation, Information };

class MessageBoxes {
  public:
    virtual ~MessageBoxes() = default;
    // Shows a modal box with an OK button and waits until the user closes it.
    virtual void show(const std::string& text, const std::string& caption, MessageIcon icon) = 0;
};

} // namespace platform
