// The Keyboard Basics lesson without its widgets: the topic texts and their example sounds,
// the key signature chosen and the accidentals it shows, and the Great Staff's note names.
#pragma once

#include "music/keysignatures.h"
#include "music/scalesound.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lessons {

// Question marks 0 to 6; 0 to 5 have a label and a topic of their own.
inline constexpr int topicCount = 7;
inline constexpr int labelledTopicCount = 6;
inline constexpr int octaveTopic = 5;
inline constexpr int moreTopic = 6; // the question mark below the panel: text only

// Passed as the example note of a topic, it sounds nothing.
inline constexpr int noSingleNote = 64;
// The Octave topic plays the major scale from here.
inline constexpr int octaveScaleStart = 64;
inline constexpr double topicNoteSeconds = 0.2;

// The explanation box's text when the window loads; it ends with a line break.
std::string initialTopicText();
// The full text of topic 0 to 6; empty for any other index.
std::string topicText(int topic);
// The label of topic 0 to 5 ("Black Keys", ...); empty for any other index.
std::string topicLabel(int topic);

// What a topic sounds: its note for 0.2 s unless it is noSingleNote, then the major scale from
// 64 when `scale` is set.
struct TopicSound {
    int note;
    bool scale;
};

// Plays a topic's example: note-on, 0.2 s, reset of the output, note-off; then the scale.
void playTopicSound(music::ScaleSound& sound, const TopicSound& example);

// One accidental picture: slot 0 to 6 of the sharps or flats of a staff.
struct AccidentalPicture {
    music::Accidental kind;
    music::Staff staff;
    int slot;
    friend bool operator==(const AccidentalPicture&, const AccidentalPicture&) = default;
};

// The pictures of signature `index` in drawing order (slot by slot, treble then bass);
// none outside 0..14.
std::vector<AccidentalPicture> accidentalPictures(int index);

// What a screen reader says of an accidental: "B flat on the treble staff".
std::string accidentalDescription(const AccidentalPicture& picture);

// The Great Staff's note names, 0 to 13 on each staff from Middle C outwards: the standard
// column when notation is 1, the solfeggio column otherwise; empty outside 0..13.
inline constexpr int greatStaffNameCount = 14;
std::string_view greatStaffName(music::Staff staff, int index, int notation);

class KeyboardBasics {
  public:
    // Form_Activate: the accidentals of an earlier visit go. Returns true on the first
    // activation in large-font mode, when the window must move its controls.
    bool activate(bool largeFonts);

    // QuestionMark_Click: shows the topic's text and returns its sound; question mark 6 only
    // replaces the text and sounds nothing; other indexes do nothing.
    std::optional<TopicSound> chooseTopic(int topic);
    // Text1_MouseDown.
    void hideText() { textVisible_ = false; }
    bool textVisible() const { return textVisible_; }
    const std::string& text() const { return text_; }

    // False while the window selects the first list entry itself: the choice then does nothing.
    bool keySigClickEnabled = true;
    // lstKeySigName_Click: shows the signature's accidentals and returns the index whose scale
    // plays next; nothing for an index outside 0..14 or while clicks are disabled.
    std::optional<int> chooseKeySignature(int index);
    const std::vector<AccidentalPicture>& shownAccidentals() const { return shown_; }
    // The sign of the signature last chosen (current_sym); none before the first choice.
    music::Accidental currentSymbol() const { return currentSymbol_; }

  private:
    std::string text_{initialTopicText()};
    bool textVisible_ = true;
    bool largeFontShiftsApplied_ = false;
    std::vector<AccidentalPicture> shown_;
    music::Accidental currentSymbol_ = music::Accidental::none;
};

} // namespace lessons
