// The major scale player.
#include "music/scaleplayer.h"

#include "music/keysignatures.h"

#include <array>

namespace music {

namespace {

// Semitones above the tonic.
constexpr std::array<int, 8> majorScale = {0, 2, 4, 5, 7, 9, 11, 12};

constexpr int highestMidiNote = 127;

} // namespace

void playMajorScale(ScaleSound& sound, int startNote) {
    if (!sound.musicOn())
        return;
    // Notes outside 0..127 cannot be packed into a message.
    if (startNote < 0 || startNote + majorScale.back() > highestMidiNote)
        return;
    for (int step : majorScale) {
        sound.waitSeconds(scaleNoteSeconds);
        sound.noteOff(); // the first time, whatever note sounded before
        sound.noteOn(startNote + step);
    }
    sound.waitSeconds(scaleNoteSeconds);
    sound.allNotesOff();
    sound.noteOff();
}

void playKeySignatureScale(ScaleSound& sound, int index) {
    if (const KeySignature* signature = keySignature(index))
        playMajorScale(sound, signature->startNote);
}

} // namespace music
