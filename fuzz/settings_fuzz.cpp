// Fuzzes the stored sound settings: any settings file must read to settings the device lists
// can take (a device entry present or none, an instrument 0..127).
#include "fuzzfile.h"

#include "platform/realbackends.h"
#include "sound/soundsettings.h"
#include "sound/soundsettingsvalue.h"

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

const std::vector<std::string> outputs =
    sound::deviceEntries({"Built-in Synthesiser (General MIDI)", "Midi Through:0", ""});
const std::vector<std::string> inputs = sound::deviceEntries({"Midi Through:0", "keyboard"});

bool present(const std::vector<std::string>& entries, const std::string& text) {
    return std::find(entries.begin(), entries.end(), text) != entries.end();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A new name each time: QSettings keeps files it has read in a cache by name.
    static unsigned long run = 0;
    const std::string path =
        fuzzing::writeFile("Klavorin" + std::to_string(run++) + ".conf", data, size);
    {
        const auto registry = platform::makeSettingsRegistry(path);
        const sound::StoredSoundSettings stored = sound::readSoundSettings(*registry);
        const sound::SoundSettings settings = sound::matchStoredSettings(stored, outputs, inputs);
        if (!(settings.midiOut.empty() || present(outputs, settings.midiOut)) ||
            !present(inputs, settings.midiIn) || settings.instrument < 0 ||
            settings.instrument > 127)
            std::abort();
    }
    std::remove(path.c_str());
    std::remove((path + ".damaged").c_str());
    return 0;
}
