// Where each key's note is written on the great staff: its picture and its height.
#pragma once

#include "music/notetable.h"

namespace music {

// Note pictures, by glyph number; 0 keeps the current picture.
enum NoteGlyph {
    keepGlyph = 0,
    cnoteGlyph = 1,
    bnoteGlyph = 2,
    regnoteGlyph = 3,
    regnoteInvGlyph = 4,
    cnoteInvGlyph = 5,
    bnoteInvGlyph = 6,
    clowGlyph = 7,
    chighGlyph = 8,
    dHighGlyph = 9,
    eHighGlyph = 10,
};

// The staff step of key 0..52 (lines and spaces above C2, with the gap between the staves).
int staffStep(int key);

// Fills glyph and staffTop (twips) of every entry.
void buildStaffData(NoteTable& table);

} // namespace music
