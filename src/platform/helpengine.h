// The help engine: shows the topics of a help file.
#pragma once

#include <string>

class QWidget;

namespace platform {

// The help finder: the contents and the index of the file.
inline constexpr unsigned helpFinder = 11;

class HelpEngine {
  public:
    virtual ~HelpEngine() = default;
    // Carries out `command` with `data` on the help file for the owner window (which may be
    // null). Returns without waiting; false when the command is not known.
    virtual bool showHelp(QWidget* owner, const std::string& helpFile, unsigned command,
                          unsigned long data) = 0;
};

} // namespace platform
