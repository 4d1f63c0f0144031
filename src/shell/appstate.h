// The process-wide state of the program, one member per named variable.
#pragma once

#include "music/chords.h"
#include "music/notetable.h"
#include "platform/midiout.h"

#include <optional>

namespace shell {

// Window codes held in currentWindow; the main menu is "empty". The hidden picture window
// frmgraphics is loaded through the same factories but never becomes current.
enum WindowCode {
    noteTutorCode = 1,
    chordCode = 2,
    keyboardCode = 3,
    nameNoteCode = 5,
    graphicsWindowCode = 99
};

struct AppState {
    bool musicOn = false;
    bool midiOutOk = false;
    platform::MidiOutHandle midiOutHandle = 0;
    int midiOutDeviceId = 0;
    int lastNote = 0;
    std::optional<int> currentWindow;
    int largeFonts = 0;
    int staffNoteOffset = 0;
    int notation = music::standardNotation;
    music::NoteTable noteTable;
    music::ChordTables chordTables;
    int logFile = -1;
    int inputErrorShown = 0;
    int clefSetting = 0;
    int lastInversionOption = 99;
    int lastRangeOption = 99;
    bool exiting = false;
};

} // namespace shell
