// The names keep the spellings the program has always shown ("Honky -tonk Piano").
#include "sound/instrumentnames.h"

#include <QCoreApplication>

#include <iterator>

namespace sound {

namespace {

// clang-format off
constexpr const char* instrumentTable[] = {
    QT_TRANSLATE_NOOP("Instruments", "Acoustic Grand Piano"),
    QT_TRANSLATE_NOOP("Instruments", "Bright Acoustic Piano"),
    QT_TRANSLATE_NOOP("Instruments", "Electric Grand Piano"),
    QT_TRANSLATE_NOOP("Instruments", "Honky -tonk Piano"),
    QT_TRANSLATE_NOOP("Instruments", "Rhodes Piano"),
    QT_TRANSLATE_NOOP("Instruments", "Chorus Piano"),
    QT_TRANSLATE_NOOP("Instruments", "Harpsi -chord"),
    QT_TRANSLATE_NOOP("Instruments", "Clavinet"),
    QT_TRANSLATE_NOOP("Instruments", "Celesta"),
    QT_TRANSLATE_NOOP("Instruments", "Glocken-spiel"),
    QT_TRANSLATE_NOOP("Instruments", "Music Box"),
    QT_TRANSLATE_NOOP("Instruments", "Vibra-phone"),
    QT_TRANSLATE_NOOP("Instruments", "Marimba"),
    QT_TRANSLATE_NOOP("Instruments", "Xylo-phone"),
    QT_TRANSLATE_NOOP("Instruments", "Tubular Bells"),
    QT_TRANSLATE_NOOP("Instruments", "Dulcimer"),
    QT_TRANSLATE_NOOP("Instruments", "Hammond Organ"),
    QT_TRANSLATE_NOOP("Instruments", "Percuss. Organ"),
    QT_TRANSLATE_NOOP("Instruments", "Rock Organ"),
    QT_TRANSLATE_NOOP("Instruments", "Church Organ"),
    QT_TRANSLATE_NOOP("Instruments", "Reed Organ"),
    QT_TRANSLATE_NOOP("Instruments", "Accordion"),
    QT_TRANSLATE_NOOP("Instruments", "Harmonica"),
    QT_TRANSLATE_NOOP("Instruments", "Tango Accordion"),
    QT_TRANSLATE_NOOP("Instruments", "Acoustic Guitar (nylon)"),
    QT_TRANSLATE_NOOP("Instruments", "Acoustic Guitar (steel)"),
    QT_TRANSLATE_NOOP("Instruments", "Electric Guitar (jazz)"),
    QT_TRANSLATE_NOOP("Instruments", "Electric Guitar (clean)"),
    QT_TRANSLATE_NOOP("Instruments", "Electric Guitar (muted)"),
    QT_TRANSLATE_NOOP("Instruments", "Overdriven Guitar"),
    QT_TRANSLATE_NOOP("Instruments", "Distortion Guitar"),
    QT_TRANSLATE_NOOP("Instruments", "Guitar Harmonics"),
    QT_TRANSLATE_NOOP("Instruments", "Acoustic Bass"),
    QT_TRANSLATE_NOOP("Instruments", "Electric Bass (finger)"),
    QT_TRANSLATE_NOOP("Instruments", "Electric Bass (pick)"),
    QT_TRANSLATE_NOOP("Instruments", "Fretless Bass"),
    QT_TRANSLATE_NOOP("Instruments", "Slap Bass 1"),
    QT_TRANSLATE_NOOP("Instruments", "Slap Bass 2"),
    QT_TRANSLATE_NOOP("Instruments", "Synth Bass 1"),
    QT_TRANSLATE_NOOP("Instruments", "Synth Bass 2"),
    QT_TRANSLATE_NOOP("Instruments", "Violin"),
    QT_TRANSLATE_NOOP("Instruments", "Viola"),
    QT_TRANSLATE_NOOP("Instruments", "Cello"),
    QT_TRANSLATE_NOOP("Instruments", "Contra Bass"),
    QT_TRANSLATE_NOOP("Instruments", "Tremolo Strings"),
    QT_TRANSLATE_NOOP("Instruments", "Pizzicato Strings"),
    QT_TRANSLATE_NOOP("Instruments", "Orchestral Harp"),
    QT_TRANSLATE_NOOP("Instruments", "Timpani"),
    QT_TRANSLATE_NOOP("Instruments", "String Ensemble 1"),
    QT_TRANSLATE_NOOP("Instruments", "String Ensemble 2"),
    QT_TRANSLATE_NOOP("Instruments", "Synth Strings 1"),
    QT_TRANSLATE_NOOP("Instruments", "Synth Strings 2"),
    QT_TRANSLATE_NOOP("Instruments", "Choir Aahs"),
    QT_TRANSLATE_NOOP("Instruments", "Voice Oohs"),
    QT_TRANSLATE_NOOP("Instruments", "Synth Voice"),
    QT_TRANSLATE_NOOP("Instruments", "Orchestra Hit"),
    QT_TRANSLATE_NOOP("Instruments", "Trumpet"),
    QT_TRANSLATE_NOOP("Instruments", "Trombone"),
    QT_TRANSLATE_NOOP("Instruments", "Tuba"),
    QT_TRANSLATE_NOOP("Instruments", "Muted Trumpet"),
    QT_TRANSLATE_NOOP("Instruments", "French Horn"),
    QT_TRANSLATE_NOOP("Instruments", "Brass Section"),
    QT_TRANSLATE_NOOP("Instruments", "Synth Brass 1"),
    QT_TRANSLATE_NOOP("Instruments", "Synth Brass 2"),
    QT_TRANSLATE_NOOP("Instruments", "Soprano Sax"),
    QT_TRANSLATE_NOOP("Instruments", "Alto Sax"),
    QT_TRANSLATE_NOOP("Instruments", "Tenor Sax"),
    QT_TRANSLATE_NOOP("Instruments", "Baritone Sax"),
    QT_TRANSLATE_NOOP("Instruments", "Oboe"),
    QT_TRANSLATE_NOOP("Instruments", "English Horn"),
    QT_TRANSLATE_NOOP("Instruments", "Bassoon"),
    QT_TRANSLATE_NOOP("Instruments", "Clarinet"),
    QT_TRANSLATE_NOOP("Instruments", "Piccolo"),
    QT_TRANSLATE_NOOP("Instruments", "Flute"),
    QT_TRANSLATE_NOOP("Instruments", "Recorder"),
    QT_TRANSLATE_NOOP("Instruments", "Pan Flute"),
    QT_TRANSLATE_NOOP("Instruments", "Bottle Blow"),
    QT_TRANSLATE_NOOP("Instruments", "Shaku"),
    QT_TRANSLATE_NOOP("Instruments", "Whistle"),
    QT_TRANSLATE_NOOP("Instruments", "Ocarina"),
    QT_TRANSLATE_NOOP("Instruments", "Lead 1 (square)"),
    QT_TRANSLATE_NOOP("Instruments", "Lead 2 (saw tooth)"),
    QT_TRANSLATE_NOOP("Instruments", "Lead 3 (calliope lead)"),
    QT_TRANSLATE_NOOP("Instruments", "Lead 4 (chiff lead)"),
    QT_TRANSLATE_NOOP("Instruments", "Lead 5 (charang)"),
    QT_TRANSLATE_NOOP("Instruments", "Lead 6 (voice)"),
    QT_TRANSLATE_NOOP("Instruments", "Lead 7 (fifths)"),
    QT_TRANSLATE_NOOP("Instruments", "Lead 8 (bass + lead)"),
    QT_TRANSLATE_NOOP("Instruments", "Pad 1 (new age)"),
    QT_TRANSLATE_NOOP("Instruments", "Pad 2 (warm)"),
    QT_TRANSLATE_NOOP("Instruments", "Pad 3 (poly synth)"),
    QT_TRANSLATE_NOOP("Instruments", "Pad 4 (choir)"),
    QT_TRANSLATE_NOOP("Instruments", "Pad 5 (bowed)"),
    QT_TRANSLATE_NOOP("Instruments", "Pad 6 (metallic)"),
    QT_TRANSLATE_NOOP("Instruments", "Pad 7 (halo)"),
    QT_TRANSLATE_NOOP("Instruments", "Pad 8 (sweep)"),
    QT_TRANSLATE_NOOP("Instruments", "FX 1 (rain)"),
    QT_TRANSLATE_NOOP("Instruments", "FX 2 (sound track)"),
    QT_TRANSLATE_NOOP("Instruments", "FX 3 (crystal)"),
    QT_TRANSLATE_NOOP("Instruments", "FX 4 (atmo - sphere)"),
    QT_TRANSLATE_NOOP("Instruments", "FX 5 (bright)"),
    QT_TRANSLATE_NOOP("Instruments", "FX 6 (goblins)"),
    QT_TRANSLATE_NOOP("Instruments", "FX 7 (echoes)"),
    QT_TRANSLATE_NOOP("Instruments", "FX 8 (sci-fi)"),
    QT_TRANSLATE_NOOP("Instruments", "Sitar"),
    QT_TRANSLATE_NOOP("Instruments", "Banjo"),
    QT_TRANSLATE_NOOP("Instruments", "Shamisen"),
    QT_TRANSLATE_NOOP("Instruments", "Koto"),
    QT_TRANSLATE_NOOP("Instruments", "Kalimba"),
    QT_TRANSLATE_NOOP("Instruments", "Bagpipe"),
    QT_TRANSLATE_NOOP("Instruments", "Fiddle"),
    QT_TRANSLATE_NOOP("Instruments", "Shanai"),
    QT_TRANSLATE_NOOP("Instruments", "Tinkle Bell"),
    QT_TRANSLATE_NOOP("Instruments", "Agogo"),
    QT_TRANSLATE_NOOP("Instruments", "Steel Drums"),
    QT_TRANSLATE_NOOP("Instruments", "Wood block"),
    QT_TRANSLATE_NOOP("Instruments", "Taiko Drum"),
    QT_TRANSLATE_NOOP("Instruments", "Melodic Tom"),
    QT_TRANSLATE_NOOP("Instruments", "Synth Drum"),
    QT_TRANSLATE_NOOP("Instruments", "Reverse Cymbal"),
    QT_TRANSLATE_NOOP("Instruments", "Guitar Fret Noise"),
    QT_TRANSLATE_NOOP("Instruments", "Breath Noise"),
    QT_TRANSLATE_NOOP("Instruments", "Seashore"),
    QT_TRANSLATE_NOOP("Instruments", "Bird Tweet"),
    QT_TRANSLATE_NOOP("Instruments", "Telephone Ring"),
    QT_TRANSLATE_NOOP("Instruments", "Helicopter"),
    QT_TRANSLATE_NOOP("Instruments", "Applause"),
    QT_TRANSLATE_NOOP("Instruments", "Gunshot"),
};
// clang-format on
static_assert(std::size(instrumentTable) == instrumentCount);

} // namespace

void buildInstrumentNames(InstrumentNames& names) {
    for (int program = 0; program < instrumentCount; ++program)
        names[program] = QCoreApplication::translate("Instruments", instrumentTable[program]);
}

QString instrumentCaption(const InstrumentNames& names, int program) {
    //: %1: a General MIDI instrument's name
    return QCoreApplication::translate("Instruments", "Instrument: %1")
        .arg(program >= 0 && program < instrumentCount ? names[program] : QString());
}

} // namespace sound
