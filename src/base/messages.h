// The numbered message catalogue and the modal error box.
#pragma once

#include "platform/messagebox.h"

#include <QtGlobal>

#include <string>

namespace base {

inline constexpr const char* errorCaption = QT_TRANSLATE_NOOP("Messages", "Klavorin Error Message");
inline constexpr const char* informationCaption =
    QT_TRANSLATE_NOOP("Messages", "Klavorin Information");
inline constexpr const char* defaultCaption =
    QT_TRANSLATE_NOOP("Messages", "Klavorin Error Display");

struct MessageText {
    std::string text;
    std::string caption;
};

// Text and caption of a catalogue number; both empty for a number the catalogue lacks.
// `programFolder` is named by 1013.
MessageText composeMessage(int number, const std::string& programFolder);

class Messages {
  public:
    Messages(platform::MessageBoxes& boxes, std::string programFolder)
        : boxes_(boxes), programFolder_(std::move(programFolder)) {}

    void showMessage(int number);
    // An empty caption becomes "Klavorin Error Display".
    void showErrorBox(const std::string& text, const std::string& caption);

  private:
    platform::MessageBoxes& boxes_;
    std::string programFolder_;
};

} // namespace base
