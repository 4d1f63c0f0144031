// The note table's names as the windows show them: solfeggio names in the learner's language.
#pragma once

#include "music/notetable.h"

#include <QString>

#include <string>

namespace shell {

// Writes every entry's name for the notation, translated: solfeggio names in the context
// "Solfeggio", standard letters in "StandardNames". Each pitch class keeps a name of its own.
void buildShownNoteNames(music::NoteTable& table, int notation);

// A standard letter name ("Bb", "-C-") as the language writes it; names it has no entry for
// stay as they are.
QString shownStandardName(std::string_view name);

// What a screen reader says of a shown name and its octave: a final "#" reads "sharp" and a
// final "b" after the letter or syllable "flat" ("C sharp 4", "E flat 4"), in the language.
QString spokenNoteName(const std::string& name, int octave);
// The standard name of MIDI note `note` spoken with its octave: 61 is "C sharp 4".
QString spokenNoteName(int note);

} // namespace shell
