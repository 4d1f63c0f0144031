// Reading and writing the sound settings; what they mean with the devices present is decided by
// matchStoredSettings.
#include "sound/soundsettings.h"

#include "sound/frmsetup.h"
#include "sound/instrumentnames.h"
#include "sound/midiinput.h"
#include "sound/midioutput.h"
#include "sound/midipacking.h"

#include <QLabel>

#include <algorithm>

namespace sound {

namespace {

template <typename Devices> std::vector<std::string> deviceNames(Devices& devices) {
    std::vector<std::string> names;
    const int count = std::max(0, devices.deviceCount());
    for (int i = 0; i < count; ++i)
        names.push_back(devices.deviceName(i));
    return names;
}

std::optional<std::string> readValue(platform::SettingsRegistry& registry, const char* name) {
    std::string value = registry.readValue(settingsKeyPath, name);
    if (value == platform::registryValueAbsent)
        return std::nullopt;
    return value;
}

} // namespace

StoredSoundSettings readSoundSettings(platform::SettingsRegistry& registry) {
    return {readValue(registry, "midiout"), readValue(registry, "midiin"),
            readValue(registry, "instrument")};
}

void loadSoundSettings(SoundContext& sound, FrmSetup& setup) {
    const std::vector<std::string> inputs = deviceEntries(deviceNames(*sound.platform.midiIn));
    sound.input.offerOwnPort(); // other programs can connect to it from now on
    const std::vector<std::string> outputs = deviceEntries(deviceNames(*sound.platform.midiOut));
    setup.fillDeviceLists(outputs, inputs);

    const StoredSoundSettings stored = readSoundSettings(*sound.platform.registry);
    SoundState& state = sound.state;
    state.soundSettings = matchStoredSettings(stored, outputs, inputs);
    // No output entry chosen: the id keeps its value.
    if (const auto id = deviceIdOfEntry(entryNamed(outputs, state.soundSettings.midiOut)))
        state.midiOutDeviceId = *id;
    state.midiInDeviceId = deviceIdOfEntry(entryNamed(inputs, state.soundSettings.midiIn))
                               .value_or(platform::midiMapperId);

    setup.showSoundSettings(); // a new instrument on the scroll bar sends its program
    if (stored.instrument)
        sound.output.resetAndSend(programChangeStatus, state.soundSettings.instrument, 0);

    setup.enableSetupControls();
}

void saveSoundSettings(SoundContext& sound, FrmSetup& setup) {
    const SoundSettings& settings = sound.state.soundSettings;
    setup.Panel3D3->setText(instrumentCaption(setup.instrumentNames(), settings.instrument));
    sound.output.resetAndSend(programChangeStatus, settings.instrument, 0);

    platform::SettingsRegistry& registry = *sound.platform.registry;
    if (registry.openRoot(0) != platform::registryOk)
        sound.messages.showMessage(1011);
    if (registry.createKey(settingsKeyPath) != platform::registryOk)
        sound.messages.showMessage(1012);
    // One write of the store for all three.
    registry.writeValues(settingsKeyPath, {{"midiout", settings.midiOut},
                                           {"midiin", settings.midiIn},
                                           {"instrument", std::to_string(settings.instrument)}});

    sound.state.inputErrorShown = false;
}

} // namespace sound
