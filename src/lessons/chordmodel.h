// The Chord Encyclopedia's rules without widgets: the inversion options, the notice and name
// lines, the chord caption, the key outlines marked on the picture and the notes a press and a
// release of "Hear and See" send.
#pragma once

#include "music/chords.h"

#include <QString>

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace lessons {

// One MIDI output step for the window to carry out, in order.
struct SoundStep {
    enum Kind {
        noteOn,      // noteOn(note): sounds only while music is on
        allNotesOff, // reset of the output
        noteOff,     // noteOff(): the last note asked for
        noteOffFor,  // a note-off message for `note`
    };
    Kind kind;
    int note = 0;
    friend bool operator==(const SoundStep&, const SoundStep&) = default;
};
using SoundSteps = std::vector<SoundStep>;

struct Vertex {
    int x = 0;
    int y = 0;
    friend bool operator==(const Vertex&, const Vertex&) = default;
};

// The polygon outlining one key of the chord picture, in its pixels (y grows downwards).
struct KeyOutline {
    std::array<Vertex, 8> keyPoints{};
    int count = 0; // 4, 6 or 8 vertices; 0 for an unknown shape
};

// The outline of a key of `shape` whose left edge is at `x`.
KeyOutline keyOutline(music::KeyShape shape, int x);

constexpr int inversionOptionCount = 4;
constexpr int noInversionOption = 99; // lastInversionOption before any option was clicked

class ChordModel {
  public:
    // `lastInversionOption` lives in the program's state and outlasts the window.
    ChordModel(const music::ChordTables& tables, int& lastInversionOption);

    // Form_Load: the first root and type are chosen.
    void formLoad();
    void cmbChordType_Click(int type);
    // An option was clicked (it is checked now).
    void root_opt_Click(int index);
    SoundSteps root_opt_MouseUp();
    // Wipes the earlier marks, marks and sounds the chord on `root` and sets the caption.
    SoundSteps view_button_MouseDown(int root);
    SoundSteps view_button_MouseUp();

    void enableInversions();
    void checkRootOnly();
    void showAlternateName();
    int getInversion();
    // Marks the keys and returns the note-ons; the caller wiped the earlier marks.
    SoundSteps drawAndPlayChord(int root);
    void showChordCaption(int root);
    SoundSteps stopChord() const;

    // A press of "Hear and See" has not been released yet.
    bool chordHeld() const { return held_; }

    // What the window shows.
    int chosenType = 0;
    int checkedOption = -1; // -1: none
    std::array<bool, inversionOptionCount> optionEnabled{true, true, true, false};
    std::string message;           // lblMessage
    std::string alternateText;     // lblAlternateName
    std::string chordCaption;      // ctext
    std::vector<KeyOutline> marks; // the keys marked by the last press

    // Notes of the chord shown, positions 1 to 7 at indices 0 to 6.
    std::array<int, music::chordTonePositions> chordNotes{};
    std::string inversionCaption;

  private:
    // Checks option `index` as a user's click would, unchecking the others.
    void checkOption(int index);

    const music::ChordTables& tables_;
    int& lastInversionOption_;
    bool held_ = false;
};

// Captions of the four inversion options.
extern const std::array<const char*, inversionOptionCount> inversionCaptions;
// The translation of a chord table text: a root, a type or an inversion caption.
QString chordText(std::string_view text);

} // namespace lessons
