// The stored sound settings: output device, input device and instrument.
#pragma once

#include "sound/soundcontext.h"

#include <string>

namespace sound {

class FrmSetup;

inline constexpr char settingsKeyPath[] = "SOFTWARE\\Zentrova Inc.\\Klavorin";
// Entry 0 of both device lists.
inline constexpr char mapperEntry[] = "MS MIDI Mapper";

// Fills the Setup window's device lists and restores the stored choices.
void loadSoundSettings(SoundContext& sound, FrmSetup& setup);
// Sends the chosen instrument and stores the three settings.
void saveSoundSettings(SoundContext& sound, FrmSetup& setup);

// The program a stored "instrument" names: its leading decimal number, or 0 when it has none
// or the number lies outside 0..127.
int instrumentFromText(const std::string& text);

} // namespace sound
