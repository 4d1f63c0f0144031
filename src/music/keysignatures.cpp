// Key signature look-ups and the staff places of the sharps and flats.
#include "music/keysignatures.h"

#include <string_view>

namespace music {

namespace {

struct SlotPlaces {
    StaffPlace treble;
    StaffPlace bass;
};

// Slots in the order they are written, left to right.
constexpr std::array<SlotPlaces, accidentalSlotCount> sharpPlaces = {{
    {{'F', 5}, {'F', 3}},
    {{'C', 5}, {'C', 3}},
    {{'G', 5}, {'G', 3}},
    {{'D', 5}, {'D', 3}},
    {{'A', 4}, {'A', 2}},
    {{'E', 5}, {'E', 3}},
    {{'B', 4}, {'B', 2}},
}};

constexpr std::array<SlotPlaces, accidentalSlotCount> flatPlaces = {{
    {{'B', 4}, {'B', 2}},
    {{'E', 5}, {'E', 3}},
    {{'A', 4}, {'A', 2}},
    {{'D', 5}, {'D', 3}},
    {{'G', 4}, {'G', 2}},
    {{'C', 5}, {'C', 3}},
    {{'F', 4}, {'F', 2}},
}};

// Diatonic number: seven per octave from C.
int diatonic(StaffPlace place) {
    constexpr std::string_view letters = "CDEFGAB";
    const auto letter = letters.find(place.letter);
    return place.octave * 7 + (letter == std::string_view::npos ? 0 : static_cast<int>(letter));
}

constexpr StaffPlace trebleBottomLine{'E', 4};
constexpr StaffPlace bassBottomLine{'G', 2};

} // namespace

const KeySignature* keySignature(int index) {
    return index >= 0 && index < keySignatureCount ? &keySignatures[index] : nullptr;
}

std::string_view keySignatureText(int index) {
    const KeySignature* signature = keySignature(index);
    return signature ? signature->text : std::string_view{};
}

Accidental accidentalKind(int index) {
    const KeySignature* signature = keySignature(index);
    return signature ? signature->kind : Accidental::none;
}

int accidentalCount(int index) {
    const KeySignature* signature = keySignature(index);
    return signature ? signature->count : 0;
}

int keySignatureStartNote(int index) {
    const KeySignature* signature = keySignature(index);
    return signature ? signature->startNote : 0;
}

std::optional<StaffPlace> accidentalPlace(Accidental kind, int slot, Staff staff) {
    if (slot < 0 || slot >= accidentalSlotCount || kind == Accidental::none)
        return std::nullopt;
    const SlotPlaces& places = kind == Accidental::sharp ? sharpPlaces[slot] : flatPlaces[slot];
    return staff == Staff::treble ? places.treble : places.bass;
}

int staffStep(StaffPlace place, Staff staff) {
    return diatonic(place) - diatonic(staff == Staff::treble ? trebleBottomLine : bassBottomLine);
}

} // namespace music
