// Note names by pitch class.
#include "music/notetable.h"

#include "music/translatable.h"

namespace music {

namespace {

// Shown through their translations (context "StandardNames"): letters as English writes them,
// or as the language's learners read letters (German B is H, Bb is B).
// clang-format off
constexpr std::array<std::string_view, 12> standardNames = {
    QT_TRANSLATE_NOOP("StandardNames", "C"), QT_TRANSLATE_NOOP("StandardNames", "C#"),
    QT_TRANSLATE_NOOP("StandardNames", "D"), QT_TRANSLATE_NOOP("StandardNames", "Eb"),
    QT_TRANSLATE_NOOP("StandardNames", "E"), QT_TRANSLATE_NOOP("StandardNames", "F"),
    QT_TRANSLATE_NOOP("StandardNames", "F#"), QT_TRANSLATE_NOOP("StandardNames", "G"),
    QT_TRANSLATE_NOOP("StandardNames", "Ab"), QT_TRANSLATE_NOOP("StandardNames", "A"),
    QT_TRANSLATE_NOOP("StandardNames", "Bb"), QT_TRANSLATE_NOOP("StandardNames", "B")};
// clang-format on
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
