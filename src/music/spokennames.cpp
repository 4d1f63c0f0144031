#include "music/spokennames.h"

#include "music/notetable.h"

namespace music {

std::string spokenNoteName(std::string_view name, int octave) {
    std::string spoken;
    if (name.size() > 1 && name.back() == '#')
        spoken = std::string(name.substr(0, name.size() - 1)) + " sharp";
    else if (name.size() > 1 && name.back() == 'b')
        spoken = std::string(name.substr(0, name.size() - 1)) + " flat";
    else
        spoken = std::string(name);
    return spoken + ' ' + std::to_string(octave);
}

std::string spokenNoteName(int note) {
    const int pitchClass = ((note % 12) + 12) % 12;
    return spokenNoteName(pitchClassName(pitchClass, standardNotation), octaveOf(note));
}

} // namespace music
