// Message texts are joined from their pieces with a line feed.
#include "base/messages.h"

#include <array>
#include <initializer_list>

namespace base {

namespace {

struct CatalogueEntry {
    int number;
    std::initializer_list<const char*> pieces;
    const char* caption;
};

const std::array<CatalogueEntry, 9> catalogue{{
    {1002,
     {"Cannot open the MIDI port, some other application may",
      "be using the device, or your MIDI in setup has the wrong value.",
      " You will not have sound unless you", "close that application and re-start the Klavorin"},
     errorCaption},
    {1003,
     {"100 Guesses!  Did you know you could press the right ",
      "mouse button when over the Ear Button and get the answer? ",
      "It is cheating, but I think you might need it! ",
      "I'm going to reset the guess count to zero."},
     informationCaption},
    {1006, {"The 'Guess Time' must be greater than or equal to 1 second."}, errorCaption},
    {1007, {"There is no previous recording to play."}, errorCaption},
    {1008,
     {"Error writing the recording file TEST.DAT, the disk may be full.",
      "Recording has stopped; the notes played before are kept.", "Error Code:1008"},
     errorCaption},
    {1009,
     {"The files necessary to adjust for large fonts ", "cannot be found; this WILL cause errors.",
      "Please contact Technical Support"},
     errorCaption},
    {1011,
     {"Error opening Registry Root Key for Klavorin ", "registration.",
      "Please contact Technical Support"},
     errorCaption},
    {1012,
     {"Error creating Registry Key for Klavorin ", "registration.",
      "Please contact Technical Support"},
     errorCaption},
    {1014,
     {"No MIDI devices found, please check that your sound card is setup for MIDI output.",
      "Error Code:1014"},
     errorCaption},
}};

std::string join(std::initializer_list<const char*> pieces) {
    std::string text;
    for (const char* piece : pieces) {
        if (!text.empty())
            text += '\n';
        text += piece;
    }
    return text;
}

} // namespace

MessageText composeMessage(int number, const std::string& programFolder) {
    if (number == 1013)
        return {"Error opening sound file:" + programFolder + "/opening.mid\nError Code:1013",
                errorCaption};
    for (const auto& entry : catalogue)
        if (entry.number == number)
            return {join(entry.pieces), entry.caption};
    return {};
}

void Messages::showMessage(int number) {
    const MessageText message = composeMessage(number, programFolder_);
    showErrorBox(message.text, message.caption);
}

void Messages::showErrorBox(const std::string& text, const std::string& caption) {
    boxes_.show(text, caption.empty() ? defaultCaption : caption, base::MessageIcon::Exclamation);
}

} // namespace base
