// The 128 General MIDI instrument names the Setup window shows, by program number.
#pragma once

#include <QString>

#include <array>

namespace sound {

constexpr int instrumentCount = 128;

using InstrumentNames = std::array<QString, instrumentCount>;

// Fills entry n with the name of program n.
void buildInstrumentNames(InstrumentNames& names);

// "Instrument: " followed by the name of the program; no name outside 0..127.
QString instrumentCaption(const InstrumentNames& names, int program);

} // namespace sound
