// The Chord Encyclopedia's handlers and routines on plain values.
#include "lessons/chordmodel.h"

#include <QCoreApplication>

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace lessons {

const std::array<const char*, inversionOptionCount> inversionCaptions = {
    QT_TRANSLATE_NOOP("Chords", "Root Position"), QT_TRANSLATE_NOOP("Chords", "First Inversion"),
    QT_TRANSLATE_NOOP("Chords", "Second Inversion"),
    QT_TRANSLATE_NOOP("Chords", "Third Inversion")};

QString chordText(std::string_view text) {
    return QCoreApplication::translate("Chords", std::string(text).c_str());
}

namespace {

constexpr const char* rootOnlyNotice =
    QT_TRANSLATE_NOOP("Chords", "Only the root position is shown for this chord.");

std::string translated(std::string_view text) {
    return chordText(text).toStdString();
}

KeyOutline outline(std::initializer_list<Vertex> vertices) {
    KeyOutline result;
    std::copy(vertices.begin(), vertices.end(), result.keyPoints.begin());
    result.count = static_cast<int>(vertices.size());
    return result;
}

KeyOutline shapeBlack(int x) {
    return outline({{x, 64}, {x, 4}, {x + 13, 4}, {x + 13, 64}});
}

KeyOutline shapeNotchLeft(int x) {
    return outline({{x, 107}, {x, 65}, {x + 8, 65}, {x + 8, 4}, {x + 21, 4}, {x + 21, 107}});
}

KeyOutline shapeNotchRight(int x) {
    return outline({{x, 107}, {x, 4}, {x + 13, 4}, {x + 13, 65}, {x + 21, 65}, {x + 21, 107}});
}

KeyOutline shapeNotchBoth(int x) {
    return outline({{x, 107},
                    {x, 65},
                    {x + 8, 65},
                    {x + 8, 4},
                    {x + 13, 4},
                    {x + 13, 65},
                    {x + 21, 65},
                    {x + 21, 107}});
}

bool isRootOnlyType(std::string_view text) {
    for (std::string_view rootOnly : {"9", "Major 9", "Minor 9", "Minor 11"})
        if (text == rootOnly)
            return true;
    return false;
}

} // namespace

KeyOutline keyOutline(music::KeyShape shape, int x) {
    switch (shape) {
    case music::KeyShape::blackKey:
        return shapeBlack(x);
    case music::KeyShape::notchLeft:
        return shapeNotchLeft(x);
    case music::KeyShape::notchRight:
        return shapeNotchRight(x);
    case music::KeyShape::notchBoth:
        return shapeNotchBoth(x);
    }
    return {};
}

ChordModel::ChordModel(const music::ChordTables& tables, int& lastInversionOption)
    : tables_(tables), lastInversionOption_(lastInversionOption) {}

void ChordModel::formLoad() {
    cmbChordType_Click(0);
}

void ChordModel::cmbChordType_Click(int type) {
    chosenType = type;
    enableInversions();
    checkRootOnly();
    showAlternateName();
}

void ChordModel::root_opt_Click(int index) {
    if (index < 0 || index >= inversionOptionCount)
        return;
    // The options are exclusive, so checking this one unchecked the one clicked before.
    checkedOption = index;
    lastInversionOption_ = index;
}

SoundSteps ChordModel::root_opt_MouseUp() {
    return stopChord();
}

void ChordModel::checkOption(int index) {
    if (checkedOption == index)
        return;
    checkedOption = index;
    root_opt_Click(index); // checking an option runs its click handler
}

void ChordModel::enableInversions() {
    optionEnabled[0] = optionEnabled[1] = optionEnabled[2] = true;
    if (music::chordToneCount(tables_, chosenType) >= 4) {
        optionEnabled[3] = true;
        return;
    }
    if (checkedOption == 3)
        checkedOption = -1;
    optionEnabled[3] = false;
}

void ChordModel::checkRootOnly() {
    if (!isRootOnlyType(music::chordTypeText(chosenType))) {
        message.clear();
        return;
    }
    checkOption(0);
    optionEnabled[1] = optionEnabled[2] = optionEnabled[3] = false;
    message = translated(rootOnlyNotice);
}

void ChordModel::showAlternateName() {
    //: %1: the chord's other symbols, separated by ";" (M;Maj)
    alternateText = QCoreApplication::translate("Chords", "Alternate Name: %1")
                        .arg(QString::fromUtf8(music::alternateName(chosenType).data(),
                                               qsizetype(music::alternateName(chosenType).size())))
                        .toStdString();
}

int ChordModel::getInversion() {
    if (checkedOption < 0 || checkedOption >= inversionOptionCount)
        checkOption(0);
    inversionCaption = translated(inversionCaptions[checkedOption]);
    return checkedOption;
}

SoundSteps ChordModel::view_button_MouseDown(int root) {
    held_ = true;
    marks.clear(); // the plain picture comes back before anything is drawn
    SoundSteps steps = drawAndPlayChord(root);
    showChordCaption(root);
    return steps;
}

SoundSteps ChordModel::drawAndPlayChord(int root) {
    SoundSteps steps;
    const int inversion = getInversion();
    // An unknown root or type, or a damaged table, gives no tones: nothing is drawn or sounded.
    const std::vector<music::ChordTone> tones =
        music::chordTones(tables_, root, chosenType, inversion);
    for (std::size_t p = 0; p < tones.size() && p < chordNotes.size(); ++p) {
        const music::ChordTone& tone = tones[p];
        steps.push_back({SoundStep::noteOn, tone.note});
        chordNotes[p] = tone.note;
        marks.push_back(keyOutline(tone.shape, tone.x));
    }
    return steps;
}

void ChordModel::showChordCaption(int root) {
    getInversion();
    //: The chord shown: %1 its root, %2 its type, %3 its position (C Major : Root Position)
    chordCaption =
        QCoreApplication::translate("Chords", "%1 %2 : %3")
            .arg(chordText(music::chordRootText(root)), chordText(music::chordTypeText(chosenType)),
                 QString::fromStdString(inversionCaption))
            .toStdString();
}

SoundSteps ChordModel::stopChord() const {
    return {{SoundStep::allNotesOff}, {SoundStep::noteOff}};
}

SoundSteps ChordModel::view_button_MouseUp() {
    held_ = false;
    SoundSteps steps = stopChord();
    const SoundSteps again = stopChord();
    steps.insert(steps.end(), again.begin(), again.end());
    // Positions 5 to 7 need none: the resets have silenced every note.
    for (int p = 0; p < 4; ++p)
        steps.push_back({SoundStep::noteOffFor, chordNotes[p]});
    return steps;
}

} // namespace lessons
