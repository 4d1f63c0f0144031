// The process-wide state of the program, one member per named variable.
#pragma once

#include "shell/windowcodes.h"

#include "sound/soundstate.h"

#include "music/chords.h"
#include "music/notetable.h"

#include <optional>

namespace shell {

// The sound members (musicOn, midiOutOk, lastNote, ...) come from the sound layer's own state,
// which the sound routines are given alone.
struct AppState : sound::SoundState {
    std::optional<int> currentWindow;
    bool largeFonts = false;
    int staffNoteOffset = 0;
    int notation = music::standardNotation;
    music::NoteTable noteTable;
    music::ChordTables chordTables;
    int logFile = -1;
    int clefSetting = 0;
    int lastInversionOption = 99;
    int lastRangeOption = 99;
    bool exiting = false;
    bool startedUp = false;          // startUp has shown the main window and saved the settings
    bool restoreWhenStarted = false; // another copy asked for the window during start-up
};

} // namespace shell
