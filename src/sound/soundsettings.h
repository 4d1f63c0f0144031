// The stored sound settings: output device, input device and instrument.
#pragma once

#include "sound/soundcontext.h"
#include "sound/soundsettingsvalue.h"

#include "platform/registry.h"

namespace sound {

class FrmSetup;

inline constexpr char settingsKeyPath[] = "SOFTWARE\\Zentrova Inc.\\Klavorin";

// Fills the Setup window's device lists and restores the stored choices.
void loadSoundSettings(SoundContext& sound, FrmSetup& setup);
// Sends the chosen instrument and stores the three settings.
void saveSoundSettings(SoundContext& sound, FrmSetup& setup);

// The three values as the store holds them.
StoredSoundSettings readSoundSettings(platform::SettingsRegistry& registry);

} // namespace sound
