// The Keyboard Basics model: the topic texts, the example sounds, the
// accidentals of a chosen key signature and the Great Staff's names.
#include "lessons/keyboardbasics.h"

#include "music/notetable.h"
#include "music/scaleplayer.h"

#include <QCoreApplication>

#include <array>

namespace lessons {

namespace {

// BlackKeysText
constexpr const char* blackKeysText = QT_TRANSLATE_NOOP(
    "KeyboardBasics",
    "The Black Keys have two names, sharps and flats.  "
    "The key is named with respect to the white key that appears to the right or left of it. "
    "  It is called a flat if it appears to the left of the white key, and is named a sharp if it "
    "appears to the right of a white key.  "
    "Therefore, C Sharp and D Flat are the same key. "
    "The distance between two keys of the same name is called an octave.  Click on the Octave "
    "button for more information.");

// SharpsText
constexpr const char* sharpsText = QT_TRANSLATE_NOOP(
    "KeyboardBasics",
    "Sharps are named with respect to the name of the white key to the left of them.  "
    "Sharps are one-half step (semi-tone) higher on the music scale than the white key associated "
    "with it.  "
    "Sharps are usually associated with the black keys, "
    "two exceptions to this rule are E Sharp which is really F, and B Sharp which is really C.  "
    "Notice that there is no black key between E and F, or B and C.");

// FlatsText
constexpr const char* flatsText = QT_TRANSLATE_NOOP(
    "KeyboardBasics",
    "Flats are named with respect to the name of the white key to the right of them.  "
    "A Flat is one-half step (semi-tone) lower on the music scale than the white key associated "
    "with it.  "
    "Flats are usually associated with the black keys, "
    "two exceptions to this rule are F Flat which is really E, and C Flat which is really B.  "
    "Notice that there is no black key between E and F, or B and C.");

// WhiteKeysText
constexpr const char* whiteKeysText = QT_TRANSLATE_NOOP(
    "KeyboardBasics", "The White Keys are named from A-G, and then the names repeat.  "
                      "The distance between two keys of the same name is called an octave.  "
                      "Click on the Octave button for more information.  ");

// MiddleCText
constexpr const char* middleCText = QT_TRANSLATE_NOOP(
    "KeyboardBasics",
    "Middle C is located by finding the center most key named C on the piano keyboard.  It is "
    "represented on the sheet music by the note on the first ledger line between the bass and "
    "treble clefs.  The note that appears here has a small line drawn through the center of it.");

// OctaveText
constexpr const char* octaveText = QT_TRANSLATE_NOOP(
    "KeyboardBasics",
    "An octave is defined as the eighth full tone below or above a "
    "given tone.  What is important to remember is that for any given "
    "key (i.e. B), an octave is represented by the distance between that "
    "key and the next key of the same name on the piano."
    "  This is shown by the lines on the graphic keyboard."
    "  Notice that the tone is the same but the pitch (highness or lowness of sound) is higher "
    "(right) or lower (left).");
struct Topic {
    const char* label;
    const char* text;
    TopicSound sound;
};

const std::array<Topic, labelledTopicCount> topics = {{
    {QT_TRANSLATE_NOOP("KeyboardBasics", "Black Keys"), blackKeysText, {61, false}},
    {QT_TRANSLATE_NOOP("KeyboardBasics", "Sharps"), sharpsText, {66, false}},
    {QT_TRANSLATE_NOOP("KeyboardBasics", "Flats"), flatsText, {73, false}},
    {QT_TRANSLATE_NOOP("KeyboardBasics", "WhiteKeys"), whiteKeysText, {57, false}},
    {QT_TRANSLATE_NOOP("KeyboardBasics", "Middle C"), middleCText, {60, false}},
    {QT_TRANSLATE_NOOP("KeyboardBasics", "Octave"), octaveText, {noSingleNote, true}},
}};

constexpr const char* moreText = QT_TRANSLATE_NOOP(
    "KeyboardBasics", "Click on any of the question marks for more information! ");

constexpr const char* initialText =
    QT_TRANSLATE_NOOP("KeyboardBasics", "Click on any of the question marks around the keyboard to "
                                        "obtain more information about the piano keyboard.\n");

struct NamePair {
    std::string_view standard;
    std::string_view solfeggio;
};

// From Middle C upwards (treble) and downwards (bass); ledger-line notes carry dashes.
constexpr std::array<NamePair, greatStaffNameCount> trebleNames = {{
    {"-C-", QT_TRANSLATE_NOOP("Solfeggio", "Do")},
    {"D", QT_TRANSLATE_NOOP("Solfeggio", "Re")},
    {"E", QT_TRANSLATE_NOOP("Solfeggio", "Mi")},
    {"F", QT_TRANSLATE_NOOP("Solfeggio", "Fa")},
    {"G", QT_TRANSLATE_NOOP("Solfeggio", "So")},
    {"A", QT_TRANSLATE_NOOP("Solfeggio", "La")},
    {"B", QT_TRANSLATE_NOOP("Solfeggio", "Te")},
    {"C", QT_TRANSLATE_NOOP("Solfeggio", "Do")},
    {"D", QT_TRANSLATE_NOOP("Solfeggio", "Re")},
    {"E", QT_TRANSLATE_NOOP("Solfeggio", "Mi")},
    {"F", QT_TRANSLATE_NOOP("Solfeggio", "Fa")},
    {"G", QT_TRANSLATE_NOOP("Solfeggio", "So")},
    {"-A-", QT_TRANSLATE_NOOP("Solfeggio", "La")},
    {"B", QT_TRANSLATE_NOOP("Solfeggio", "Te")},
}};
constexpr std::array<NamePair, greatStaffNameCount> bassNames = {{
    {"D", QT_TRANSLATE_NOOP("Solfeggio", "Re")},
    {"-E-", QT_TRANSLATE_NOOP("Solfeggio", "Me")},
    {"F", QT_TRANSLATE_NOOP("Solfeggio", "Fa")},
    {"G", QT_TRANSLATE_NOOP("Solfeggio", "So")},
    {"A", QT_TRANSLATE_NOOP("Solfeggio", "La")},
    {"B", QT_TRANSLATE_NOOP("Solfeggio", "Te")},
    {"C", QT_TRANSLATE_NOOP("Solfeggio", "Do")},
    {"D", QT_TRANSLATE_NOOP("Solfeggio", "Re")},
    {"E", QT_TRANSLATE_NOOP("Solfeggio", "Me")},
    {"F", QT_TRANSLATE_NOOP("Solfeggio", "Fa")},
    {"G", QT_TRANSLATE_NOOP("Solfeggio", "So")},
    {"A", QT_TRANSLATE_NOOP("Solfeggio", "La")},
    {"B", QT_TRANSLATE_NOOP("Solfeggio", "Te")},
    {"-C-", QT_TRANSLATE_NOOP("Solfeggio", "Do")},
}};

std::string translated(const char* text) {
    return QCoreApplication::translate("KeyboardBasics", text).toStdString();
}

} // namespace

std::string initialTopicText() {
    return translated(initialText);
}

std::string topicText(int topic) {
    if (topic == moreTopic)
        return translated(moreText);
    if (topic < 0 || topic >= labelledTopicCount)
        return {};
    return translated(topics[std::size_t(topic)].text);
}

std::string topicLabel(int topic) {
    return topic >= 0 && topic < labelledTopicCount ? translated(topics[std::size_t(topic)].label)
                                                    : std::string();
}

void playTopicSound(music::ScaleSound& sound, const TopicSound& example) {
    if (example.note != noSingleNote) {
        sound.noteOn(example.note);
        sound.waitSeconds(topicNoteSeconds);
        sound.allNotesOff();
        sound.noteOff();
    }
    if (example.scale)
        music::playMajorScale(sound, octaveScaleStart);
}

std::vector<AccidentalPicture> accidentalPictures(int index) {
    const music::KeySignature* signature = music::keySignature(index);
    if (!signature)
        return {};
    std::vector<AccidentalPicture> pictures;
    for (int slot = 0; slot < signature->count && slot < music::accidentalSlotCount; ++slot) {
        pictures.push_back({signature->kind, music::Staff::treble, slot});
        pictures.push_back({signature->kind, music::Staff::bass, slot});
    }
    return pictures;
}

std::string accidentalDescription(const AccidentalPicture& picture) {
    const auto place = music::accidentalPlace(picture.kind, picture.slot, picture.staff);
    if (!place)
        return {};
    const QString letter = QString(QLatin1Char(place->letter));
    const bool sharp = picture.kind == music::Accidental::sharp;
    const QString text =
        picture.staff == music::Staff::treble
            ? (sharp ? QCoreApplication::translate("KeyboardBasics", "%1 sharp on the treble staff")
                     : QCoreApplication::translate("KeyboardBasics", "%1 flat on the treble staff"))
            : (sharp ? QCoreApplication::translate("KeyboardBasics", "%1 sharp on the bass staff")
                     : QCoreApplication::translate("KeyboardBasics", "%1 flat on the bass staff"));
    return text.arg(letter).toStdString();
}

std::string_view greatStaffName(music::Staff staff, int index, int notation) {
    if (index < 0 || index >= greatStaffNameCount)
        return {};
    const NamePair& names = (staff == music::Staff::treble ? trebleNames : bassNames)[index];
    return notation == music::standardNotation ? names.standard : names.solfeggio;
}

bool KeyboardBasics::activate(bool largeFonts) {
    shown_.clear();
    const bool shift = largeFonts && !largeFontShiftsApplied_;
    if (shift)
        largeFontShiftsApplied_ = true;
    return shift;
}

std::optional<TopicSound> KeyboardBasics::chooseTopic(int topic) {
    if (topic == moreTopic) {
        text_ = topicText(topic); // the box keeps its visibility
        return std::nullopt;
    }
    if (topic < 0 || topic >= labelledTopicCount)
        return std::nullopt;
    textVisible_ = true;
    text_ = topicText(topic);
    return topics[std::size_t(topic)].sound;
}

std::optional<int> KeyboardBasics::chooseKeySignature(int index) {
    if (!keySigClickEnabled || !music::keySignature(index))
        return std::nullopt;
    shown_ = accidentalPictures(index);
    // C major takes the sharp, with no slot to show it in.
    currentSymbol_ =
        index < music::cMajorIndex ? music::Accidental::flat : music::Accidental::sharp;
    return index;
}

} // namespace lessons
