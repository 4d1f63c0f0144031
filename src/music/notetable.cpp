// Note names by pitch class.
#include "music/notetable.h"

#include "music/translatable.h"

namespace music {

namespace {

constexpr std::array<std::string_view, 12> standardNames = {"C",  "C#", "D",  "Eb", "E",  "F",
                                                            "F#", "G",  "Ab", "A",  "Bb", "B"};
// Shown through their translations (context "Solfeggio").
// clang-format off
constexpr std::array<std::string_view, 12> solfeggioNames = {
    QT_TRANSLATE_NOOP("Solfeggio", "Do"), QT_TRANSLATE_NOOP("Solfeggio", "Do#"),
    QT_TRANSLATE_NOOP("Solfeggio", "Re"), QT_TRANSLATE_NOOP("Solfeggio", "Re#"),
    QT_TRANSLATE_NOOP("Solfeggio", "Me"), QT_TRANSLATE_NOOP("Solfeggio", "Fa"),
    QT_TRANSLATE_NOOP("Solfeggio", "Fa#"), QT_TRANSLATE_NOOP("Solfeggio", "So"),
    QT_TRANSLATE_NOOP("Solfeggio", "So#"), QT_TRANSLATE_NOOP("Solfeggio", "La"),
    QT_TRANSLATE_NOOP("Solfeggio", "La#"), QT_TRANSLATE_NOOP("Solfeggio", "Ti")};
// clang-format on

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
