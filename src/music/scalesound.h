// The sound routines the scale player needs, implemented by the sound layer.
#pragma once

namespace music {

class ScaleSound {
  public:
    virtual ~ScaleSound() = default;
    // The sound switch.
    virtual bool musicOn() = 0;
    // Note-on, velocity 100, channel 1; the note becomes the last note.
    virtual void noteOn(int note) = 0;
    // Note-off of the last note.
    virtual void noteOff() = 0;
    // Reset of the output: silences every sounding note.
    virtual void allNotesOff() = 0;
    // Waits while the windows keep handling events.
    virtual void waitSeconds(double seconds) = 0;
};

} // namespace music
