// Each catalogue text holds its lines, joined by line feeds, as one translatable text.
#include "base/messages.h"

#include <QCoreApplication>

#include <array>

namespace base {

namespace {

struct CatalogueEntry {
    int number;
    const char* text; // lines joined by a line feed
    const char* caption;
};

const std::array<CatalogueEntry, 9> catalogue{{
    {1002,
     QT_TRANSLATE_NOOP("Messages",
                       "Cannot open the MIDI port, some other application may\n"
                       "be using the device, or your MIDI in setup has the wrong value.\n"
                       " You will not have sound unless you\n"
                       "close that application and re-start the Klavorin"),
     errorCaption},
    {1003,
     QT_TRANSLATE_NOOP("Messages", "100 Guesses!  Did you know you could press the right \n"
                                   "mouse button when over the Ear Button and get the answer? \n"
                                   "It is cheating, but I think you might need it! \n"
                                   "I'm going to reset the guess count to zero."),
     informationCaption},
    {1006,
     QT_TRANSLATE_NOOP("Messages", "The 'Guess Time' must be greater than or equal to 1 second."),
     errorCaption},
    {1007, QT_TRANSLATE_NOOP("Messages", "There is no previous recording to play."), errorCaption},
    {1008,
     QT_TRANSLATE_NOOP("Messages",
                       "Error writing the recording file TEST.DAT, the disk may be full.\n"
                       "Recording has stopped; the notes played before are kept.\n"
                       "Error Code:1008"),
     errorCaption},
    {1009,
     QT_TRANSLATE_NOOP("Messages", "The files necessary to adjust for large fonts \n"
                                   "cannot be found; this WILL cause errors.\n"
                                   "Please contact Technical Support"),
     errorCaption},
    {1011,
     QT_TRANSLATE_NOOP("Messages", "Error opening Registry Root Key for Klavorin \n"
                                   "registration.\n"
                                   "Please contact Technical Support"),
     errorCaption},
    {1012,
     QT_TRANSLATE_NOOP("Messages", "Error creating Registry Key for Klavorin \n"
                                   "registration.\n"
                                   "Please contact Technical Support"),
     errorCaption},
    {1014,
     QT_TRANSLATE_NOOP(
         "Messages",
         "No MIDI devices found, please check that your sound card is setup for MIDI output.\n"
         "Error Code:1014"),
     errorCaption},
}};

std::string translated(const char* text) {
    return QCoreApplication::translate("Messages", text).toStdString();
}

} // namespace

MessageText composeMessage(int number, const std::string& programFolder) {
    if (number == 1013)
        return {QCoreApplication::translate(
                    "Messages", "Error opening sound file:%1/opening.mid\nError Code:1013")
                    .arg(QString::fromStdString(programFolder))
                    .toStdString(),
                translated(errorCaption)};
    for (const auto& entry : catalogue)
        if (entry.number == number)
            return {translated(entry.text), translated(entry.caption)};
    return {};
}

void Messages::showMessage(int number) {
    const MessageText message = composeMessage(number, programFolder_);
    showErrorBox(message.text, message.caption);
}

void Messages::showErrorBox(const std::string& text, const std::string& caption) {
    // Captions arrive as the catalogue's English constants; any other text is shown as it is.
    boxes_.show(text, translated(caption.empty() ? defaultCaption : caption.c_str()),
                platform::MessageIcon::Exclamation);
}

} // namespace base
