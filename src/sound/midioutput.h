// The MIDI output: opening the device, the notes and program changes sent on it, and the
// timed wait between notes.
#pragma once

#include "sound/soundstate.h"

#include "base/logfile.h"
#include "base/messages.h"

#include "music/scalesound.h"

#include "platform/clock.h"
#include "platform/midiout.h"

#include <cstdint>
#include <functional>

namespace sound {

// Also the sound the scale player plays through.
class MidiOutput : public music::ScaleSound {
  public:
    MidiOutput(SoundState& state, platform::MidiOut& device, platform::Clock& clock,
               base::Messages& messages, base::LogFile& log);

    // Called when an open fails, so that another device can be chosen.
    std::function<void()> enableSetupControls;

    void openMidiOutput();
    bool musicOn() override { return state_.musicOn; }
    void noteOn(int note) override;
    // A note that already sounds, started elsewhere: noteOff() ends it as if noteOn() had.
    void noteSounding(int note) { state_.lastNote = note; }
    // The open output is the built-in synthesiser.
    bool playsOnSynthesiser();
    void noteOff() override;
    // Resets the output, then sends status + data1 * 256 + data2 * 65536.
    void resetAndSend(int status, int data1, int data2);
    // Silences every sounding note.
    void allNotesOff() override;
    // Sends a packed message as it is, e.g. the note-off of a chord note.
    void sendShortMessage(std::uint32_t packed);
    int countMidiOutDevices();
    void closeMidiOutput();
    // Waits while window events keep being processed.
    void waitSeconds(double seconds) override;

  private:
    SoundState& state_;
    platform::MidiOut& device_;
    platform::Clock& clock_;
    base::Messages& messages_;
    base::LogFile& log_;
};

} // namespace sound
