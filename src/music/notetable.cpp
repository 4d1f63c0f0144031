// Note names by pitch class.
#include "music/notetable.h"

namespace music {

namespace {

constexpr std::array<std::string_view, 12> standardNames = {"C",  "C#", "D",  "Eb", "E",  "F",
                                                            "F#", "G",  "Ab", "A",  "Bb", "B"};
constexpr std::array<std::string_view, 12> solfeggioNames = {
    "Do", "Do#", "Re", "Re#", "Me", "Fa", "Fa#", "So", "So#", "La", "La#", "Ti"};

} // namespace

std::string_view pitchClassName(int pitchClass, int notation) {
    const int pc = ((pitchClass % 12) + 12) % 12;
    return notation == standardNotation ? standardNames[pc] : solfeggioNames[pc];
}

void buildNoteNames(NoteTable& table, int notation) {
    for (int i = 0; i < noteTableSize; ++i)
        table[i].name = std::string(pitchClassName(i % 12, notation));
}

} // namespace music
