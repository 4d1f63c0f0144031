// The note records of the 60 keys from note 36 up, and their names in both notations.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace music {

constexpr int firstTableNote = 36; // key index k sounds note k + 36
constexpr int noteTableSize = 60;  // notes 36..95
constexpr int middleC = 60;

constexpr int standardNotation = 1;
constexpr int solfeggioNotation = 2;

struct NoteRecord {
    std::string name; // pitch-class name in the current notation
    int glyph = 0;    // staff picture
    int staffTop = 0; // staff height, twips
};

using NoteTable = std::array<NoteRecord, noteTableSize>;

// Name of a pitch class 0..11; notation 1 is standard, any other value solfeggio.
std::string_view pitchClassName(int pitchClass, int notation);

// Writes every entry's name for the notation.
void buildNoteNames(NoteTable& table, int notation);

constexpr bool isTableIndex(int index) {
    return index >= 0 && index < noteTableSize;
}

} // namespace music
