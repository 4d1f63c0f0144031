// The three sound settings as a value, and how stored names are matched to the devices present.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace sound {

// Entry 0 of both device lists.
inline constexpr char mapperEntry[] = "MS MIDI Mapper";

// The texts of the chosen output and input entries (empty when none is chosen) and the program.
struct SoundSettings {
    std::string midiOut = mapperEntry;
    std::string midiIn = mapperEntry;
    int instrument = 0;
};

// The stored texts; nullopt where the store holds none.
struct StoredSoundSettings {
    std::optional<std::string> midiOut;
    std::optional<std::string> midiIn;
    std::optional<std::string> instrument;
};

// The entries of a device list: the mapper, then device i at entry i + 1.
std::vector<std::string> deviceEntries(const std::vector<std::string>& deviceNames);

// The entry whose text equals the name exactly, the later of equal ones; -1 when none does.
int entryNamed(const std::vector<std::string>& entries, const std::string& name);

// The device id an entry opens: entry 0 the mapper, entry p device p - 1; nullopt for no entry.
std::optional<int> deviceIdOfEntry(int entry);

// The settings the stored texts give with these devices present. An absent value gives its
// default; a stored output that matches no entry gives none (empty), an input the mapper.
SoundSettings matchStoredSettings(const StoredSoundSettings& stored,
                                  const std::vector<std::string>& outputEntries,
                                  const std::vector<std::string>& inputEntries);

// The program a stored "instrument" names: its leading decimal number, or 0 when it has none
// or the number lies outside 0..127.
int instrumentFromText(const std::string& text);

} // namespace sound
