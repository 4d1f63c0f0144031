// Names are compared exactly, case and blanks included: a renamed or removed device no longer
// matches.
#include "sound/soundsettingsvalue.h"

#include "sound/instrumentnames.h"

#include <algorithm>

namespace sound {

std::vector<std::string> deviceEntries(const std::vector<std::string>& deviceNames) {
    std::vector<std::string> entries{mapperEntry};
    entries.insert(entries.end(), deviceNames.begin(), deviceNames.end());
    return entries;
}

int entryNamed(const std::vector<std::string>& entries, const std::string& name) {
    const auto match = std::find(entries.rbegin(), entries.rend(), name);
    return match == entries.rend() ? -1 : static_cast<int>(entries.rend() - match) - 1;
}

std::optional<int> deviceIdOfEntry(int entry) {
    if (entry < 0)
        return std::nullopt;
    return entry - 1; // entry 0 gives -1, the mapper
}

SoundSettings matchStoredSettings(const StoredSoundSettings& stored,
                                  const std::vector<std::string>& outputEntries,
                                  const std::vector<std::string>& inputEntries) {
    SoundSettings settings;
    if (stored.midiOut)
        settings.midiOut = entryNamed(outputEntries, *stored.midiOut) >= 0 ? *stored.midiOut : "";
    if (stored.midiIn && entryNamed(inputEntries, *stored.midiIn) >= 0)
        settings.midiIn = *stored.midiIn;
    if (stored.instrument)
        settings.instrument = instrumentFromText(*stored.instrument);
    return settings;
}

int instrumentFromText(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    int value = 0;
    bool digits = false;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        digits = true;
        value = std::min(value * 10 + (text[i] - '0'), instrumentCount); // stops any overflow
    }
    if (!digits || value >= instrumentCount || (negative && value != 0))
        return 0;
    return value;
}

} // namespace sound
