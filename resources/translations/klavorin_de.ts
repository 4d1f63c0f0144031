<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Chords</name>
    <message>
        <source>Root Position</source>
        <translation>Grundstellung</translation>
    </message>
    <message>
        <source>First Inversion</source>
        <translation>1. Umkehrung</translation>
    </message>
    <message>
        <source>Second Inversion</source>
        <translation>2. Umkehrung</translation>
    </message>
    <message>
        <source>Third Inversion</source>
        <translation>3. Umkehrung</translation>
    </message>
    <message>
        <source>Only the root position is shown for this chord.</source>
        <translation>Dieser Akkord wird nur in Grundstellung gezeigt.</translation>
    </message>
    <message>
        <source>Alternate Name: %1</source>
        <extracomment>%1: the chord&apos;s other symbols, separated by &quot;;&quot; (M;Maj)</extracomment>
        <translation>Andere Namen: %1</translation>
    </message>
    <message>
        <source>%1 %2 : %3</source>
        <extracomment>The chord shown: %1 its root, %2 its type, %3 its position (C Major : Root Position)</extracomment>
        <translation>%1 %2 : %3</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>Dur</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Moll</translation>
    </message>
    <message>
        <source>6</source>
        <extracomment>Chord type: the chord named by its number alone (sixth, seventh, ninth chord)</extracomment>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <extracomment>Chord type: the chord named by its number alone (sixth, seventh, ninth chord)</extracomment>
        <translation>7</translation>
    </message>
    <message>
        <source>Major 7</source>
        <translation>Maj 7</translation>
    </message>
    <message>
        <source>Minor 7</source>
        <translation>Moll 7</translation>
    </message>
    <message>
        <source>Dim</source>
        <translation>Verm.</translation>
    </message>
    <message>
        <source>Dim 7</source>
        <translation>Verm. 7</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>Überm.</translation>
    </message>
    <message>
        <source>Aug 7</source>
        <translation>Überm. 7</translation>
    </message>
    <message>
        <source>Sus 4</source>
        <translation>Sus 4</translation>
    </message>
    <message>
        <source>Minor 7 Flat 5</source>
        <translation>Moll 7 b5</translation>
    </message>
    <message>
        <source>9</source>
        <extracomment>Chord type: the chord named by its number alone (sixth, seventh, ninth chord)</extracomment>
        <translation>9</translation>
    </message>
    <message>
        <source>Major 9</source>
        <translation>Maj 9</translation>
    </message>
    <message>
        <source>Minor 9</source>
        <translation>Moll 9</translation>
    </message>
    <message>
        <source>Minor 11</source>
        <translation>Moll 11</translation>
    </message>
    <message>
        <source>C</source>
        <extracomment>Chord root: a note name</extracomment>
        <translation>C</translation>
    </message>
    <message>
        <source>D Flat</source>
        <translation>Des</translation>
    </message>
    <message>
        <source>D</source>
        <extracomment>Chord root: a note name</extracomment>
        <translation>D</translation>
    </message>
    <message>
        <source>E Flat</source>
        <translation>Es</translation>
    </message>
    <message>
        <source>E</source>
        <extracomment>Chord root: a note name</extracomment>
        <translation>E</translation>
    </message>
    <message>
        <source>F</source>
        <extracomment>Chord root: a note name</extracomment>
        <translation>F</translation>
    </message>
    <message>
        <source>F Sharp</source>
        <translation>Fis</translation>
    </message>
    <message>
        <source>G</source>
        <extracomment>Chord root: a note name</extracomment>
        <translation>G</translation>
    </message>
    <message>
        <source>A Flat</source>
        <translation>As</translation>
    </message>
    <message>
        <source>A</source>
        <extracomment>Chord root: a note name</extracomment>
        <translation>A</translation>
    </message>
    <message>
        <source>B Flat</source>
        <translation>B</translation>
    </message>
    <message>
        <source>B</source>
        <extracomment>Chord root: a note name</extracomment>
        <translation>H</translation>
    </message>
</context>
<context>
    <name>Devices</name>
    <message>
        <source>Built-in Synthesiser (General MIDI)</source>
        <translation>Eingebauter Synthesizer (General MIDI)</translation>
    </message>
</context>
<context>
    <name>HelpFile</name>
    <message>
        <source>The help file %1 cannot be read.</source>
        <translation>Die Hilfedatei %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source> It is missing or cannot be opened.</source>
        <translation> Sie fehlt oder lässt sich nicht öffnen.</translation>
    </message>
    <message>
        <source> It is too large to be a help file.</source>
        <translation> Sie ist zu groß für eine Hilfedatei.</translation>
    </message>
    <message>
        <source> It holds no help topics; it may be damaged.</source>
        <translation> Sie enthält keine Hilfethemen; vielleicht ist sie beschädigt.</translation>
    </message>
</context>
<context>
    <name>Instruments</name>
    <message>
        <source>Acoustic Grand Piano</source>
        <translation>Konzertflügel</translation>
    </message>
    <message>
        <source>Bright Acoustic Piano</source>
        <translation>Helles Klavier</translation>
    </message>
    <message>
        <source>Electric Grand Piano</source>
        <translation>E-Flügel</translation>
    </message>
    <message>
        <source>Honky -tonk Piano</source>
        <translation>Honky-Tonk-Klavier</translation>
    </message>
    <message>
        <source>Rhodes Piano</source>
        <translation>Rhodes-Piano</translation>
    </message>
    <message>
        <source>Chorus Piano</source>
        <translation>Chorus-Piano</translation>
    </message>
    <message>
        <source>Harpsi -chord</source>
        <translation>Cembalo</translation>
    </message>
    <message>
        <source>Clavinet</source>
        <translation>Clavinet</translation>
    </message>
    <message>
        <source>Celesta</source>
        <translation>Celesta</translation>
    </message>
    <message>
        <source>Glocken-spiel</source>
        <translation>Glockenspiel</translation>
    </message>
    <message>
        <source>Music Box</source>
        <translation>Spieluhr</translation>
    </message>
    <message>
        <source>Vibra-phone</source>
        <translation>Vibraphon</translation>
    </message>
    <message>
        <source>Marimba</source>
        <translation>Marimba</translation>
    </message>
    <message>
        <source>Xylo-phone</source>
        <translation>Xylophon</translation>
    </message>
    <message>
        <source>Tubular Bells</source>
        <translation>Röhrenglocken</translation>
    </message>
    <message>
        <source>Dulcimer</source>
        <translation>Hackbrett</translation>
    </message>
    <message>
        <source>Hammond Organ</source>
        <translation>Hammondorgel</translation>
    </message>
    <message>
        <source>Percuss. Organ</source>
        <translation>Perkussive Orgel</translation>
    </message>
    <message>
        <source>Rock Organ</source>
        <translation>Rockorgel</translation>
    </message>
    <message>
        <source>Church Organ</source>
        <translation>Kirchenorgel</translation>
    </message>
    <message>
        <source>Reed Organ</source>
        <translation>Harmonium</translation>
    </message>
    <message>
        <source>Accordion</source>
        <translation>Akkordeon</translation>
    </message>
    <message>
        <source>Harmonica</source>
        <translation>Mundharmonika</translation>
    </message>
    <message>
        <source>Tango Accordion</source>
        <translation>Bandoneon</translation>
    </message>
    <message>
        <source>Acoustic Guitar (nylon)</source>
        <translation>Konzertgitarre (Nylon)</translation>
    </message>
    <message>
        <source>Acoustic Guitar (steel)</source>
        <translation>Westerngitarre (Stahl)</translation>
    </message>
    <message>
        <source>Electric Guitar (jazz)</source>
        <translation>E-Gitarre (Jazz)</translation>
    </message>
    <message>
        <source>Electric Guitar (clean)</source>
        <translation>E-Gitarre (clean)</translation>
    </message>
    <message>
        <source>Electric Guitar (muted)</source>
        <translation>E-Gitarre (gedämpft)</translation>
    </message>
    <message>
        <source>Overdriven Guitar</source>
        <translation>Übersteuerte Gitarre</translation>
    </message>
    <message>
        <source>Distortion Guitar</source>
        <translation>Verzerrte Gitarre</translation>
    </message>
    <message>
        <source>Guitar Harmonics</source>
        <translation>Gitarren-Flageolett</translation>
    </message>
    <message>
        <source>Acoustic Bass</source>
        <translation>Akustikbass</translation>
    </message>
    <message>
        <source>Electric Bass (finger)</source>
        <translation>E-Bass (Finger)</translation>
    </message>
    <message>
        <source>Electric Bass (pick)</source>
        <translation>E-Bass (Plektrum)</translation>
    </message>
    <message>
        <source>Fretless Bass</source>
        <translation>Bundloser Bass</translation>
    </message>
    <message>
        <source>Slap Bass 1</source>
        <translation>Slap-Bass 1</translation>
    </message>
    <message>
        <source>Slap Bass 2</source>
        <translation>Slap-Bass 2</translation>
    </message>
    <message>
        <source>Synth Bass 1</source>
        <translation>Synth-Bass 1</translation>
    </message>
    <message>
        <source>Synth Bass 2</source>
        <translation>Synth-Bass 2</translation>
    </message>
    <message>
        <source>Violin</source>
        <translation>Violine</translation>
    </message>
    <message>
        <source>Viola</source>
        <translation>Bratsche</translation>
    </message>
    <message>
        <source>Cello</source>
        <translation>Violoncello</translation>
    </message>
    <message>
        <source>Contra Bass</source>
        <translation>Kontrabass</translation>
    </message>
    <message>
        <source>Tremolo Strings</source>
        <translation>Tremolo-Streicher</translation>
    </message>
    <message>
        <source>Pizzicato Strings</source>
        <translation>Pizzicato-Streicher</translation>
    </message>
    <message>
        <source>Orchestral Harp</source>
        <translation>Orchesterharfe</translation>
    </message>
    <message>
        <source>Timpani</source>
        <translation>Pauken</translation>
    </message>
    <message>
        <source>String Ensemble 1</source>
        <translation>Streicher 1</translation>
    </message>
    <message>
        <source>String Ensemble 2</source>
        <translation>Streicher 2</translation>
    </message>
    <message>
        <source>Synth Strings 1</source>
        <translation>Synth-Streicher 1</translation>
    </message>
    <message>
        <source>Synth Strings 2</source>
        <translation>Synth-Streicher 2</translation>
    </message>
    <message>
        <source>Choir Aahs</source>
        <translation>Chor „Aah“</translation>
    </message>
    <message>
        <source>Voice Oohs</source>
        <translation>Stimme „Ooh“</translation>
    </message>
    <message>
        <source>Synth Voice</source>
        <translation>Synth-Stimme</translation>
    </message>
    <message>
        <source>Orchestra Hit</source>
        <translation>Orchesterschlag</translation>
    </message>
    <message>
        <source>Trumpet</source>
        <translation>Trompete</translation>
    </message>
    <message>
        <source>Trombone</source>
        <translation>Posaune</translation>
    </message>
    <message>
        <source>Tuba</source>
        <translation>Tuba</translation>
    </message>
    <message>
        <source>Muted Trumpet</source>
        <translation>Gedämpfte Trompete</translation>
    </message>
    <message>
        <source>French Horn</source>
        <translation>Waldhorn</translation>
    </message>
    <message>
        <source>Brass Section</source>
        <translation>Blechbläser</translation>
    </message>
    <message>
        <source>Synth Brass 1</source>
        <translation>Synth-Bläser 1</translation>
    </message>
    <message>
        <source>Synth Brass 2</source>
        <translation>Synth-Bläser 2</translation>
    </message>
    <message>
        <source>Soprano Sax</source>
        <translation>Sopransaxophon</translation>
    </message>
    <message>
        <source>Alto Sax</source>
        <translation>Altsaxophon</translation>
    </message>
    <message>
        <source>Tenor Sax</source>
        <translation>Tenorsaxophon</translation>
    </message>
    <message>
        <source>Baritone Sax</source>
        <translation>Baritonsaxophon</translation>
    </message>
    <message>
        <source>Oboe</source>
        <translation>Oboe</translation>
    </message>
    <message>
        <source>English Horn</source>
        <translation>Englischhorn</translation>
    </message>
    <message>
        <source>Bassoon</source>
        <translation>Fagott</translation>
    </message>
    <message>
        <source>Clarinet</source>
        <translation>Klarinette</translation>
    </message>
    <message>
        <source>Piccolo</source>
        <translation>Piccoloflöte</translation>
    </message>
    <message>
        <source>Flute</source>
        <translation>Querflöte</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>Blockflöte</translation>
    </message>
    <message>
        <source>Pan Flute</source>
        <translation>Panflöte</translation>
    </message>
    <message>
        <source>Bottle Blow</source>
        <translation>Flaschenblasen</translation>
    </message>
    <message>
        <source>Shaku</source>
        <translation>Shakuhachi</translation>
    </message>
    <message>
        <source>Whistle</source>
        <translation>Pfeifen</translation>
    </message>
    <message>
        <source>Ocarina</source>
        <translation>Okarina</translation>
    </message>
    <message>
        <source>Lead 1 (square)</source>
        <translation>Lead 1 (Rechteck)</translation>
    </message>
    <message>
        <source>Lead 2 (saw tooth)</source>
        <translation>Lead 2 (Sägezahn)</translation>
    </message>
    <message>
        <source>Lead 3 (calliope lead)</source>
        <translation>Lead 3 (Calliope)</translation>
    </message>
    <message>
        <source>Lead 4 (chiff lead)</source>
        <translation>Lead 4 (Chiff)</translation>
    </message>
    <message>
        <source>Lead 5 (charang)</source>
        <translation>Lead 5 (Charang)</translation>
    </message>
    <message>
        <source>Lead 6 (voice)</source>
        <translation>Lead 6 (Stimme)</translation>
    </message>
    <message>
        <source>Lead 7 (fifths)</source>
        <translation>Lead 7 (Quinten)</translation>
    </message>
    <message>
        <source>Lead 8 (bass + lead)</source>
        <translation>Lead 8 (Bass + Lead)</translation>
    </message>
    <message>
        <source>Pad 1 (new age)</source>
        <translation>Pad 1 (New Age)</translation>
    </message>
    <message>
        <source>Pad 2 (warm)</source>
        <translation>Pad 2 (warm)</translation>
    </message>
    <message>
        <source>Pad 3 (poly synth)</source>
        <translation>Pad 3 (Polysynth)</translation>
    </message>
    <message>
        <source>Pad 4 (choir)</source>
        <translation>Pad 4 (Chor)</translation>
    </message>
    <message>
        <source>Pad 5 (bowed)</source>
        <translation>Pad 5 (gestrichen)</translation>
    </message>
    <message>
        <source>Pad 6 (metallic)</source>
        <translation>Pad 6 (metallisch)</translation>
    </message>
    <message>
        <source>Pad 7 (halo)</source>
        <translation>Pad 7 (Halo)</translation>
    </message>
    <message>
        <source>Pad 8 (sweep)</source>
        <translation>Pad 8 (Sweep)</translation>
    </message>
    <message>
        <source>FX 1 (rain)</source>
        <translation>FX 1 (Regen)</translation>
    </message>
    <message>
        <source>FX 2 (sound track)</source>
        <translation>FX 2 (Soundtrack)</translation>
    </message>
    <message>
        <source>FX 3 (crystal)</source>
        <translation>FX 3 (Kristall)</translation>
    </message>
    <message>
        <source>FX 4 (atmo - sphere)</source>
        <translation>FX 4 (Atmosphäre)</translation>
    </message>
    <message>
        <source>FX 5 (bright)</source>
        <translation>FX 5 (hell)</translation>
    </message>
    <message>
        <source>FX 6 (goblins)</source>
        <translation>FX 6 (Kobolde)</translation>
    </message>
    <message>
        <source>FX 7 (echoes)</source>
        <translation>FX 7 (Echos)</translation>
    </message>
    <message>
        <source>FX 8 (sci-fi)</source>
        <translation>FX 8 (Sci-Fi)</translation>
    </message>
    <message>
        <source>Sitar</source>
        <translation>Sitar</translation>
    </message>
    <message>
        <source>Banjo</source>
        <translation>Banjo</translation>
    </message>
    <message>
        <source>Shamisen</source>
        <translation>Shamisen</translation>
    </message>
    <message>
        <source>Koto</source>
        <translation>Koto</translation>
    </message>
    <message>
        <source>Kalimba</source>
        <translation>Kalimba</translation>
    </message>
    <message>
        <source>Bagpipe</source>
        <translation>Dudelsack</translation>
    </message>
    <message>
        <source>Fiddle</source>
        <translation>Fiedel</translation>
    </message>
    <message>
        <source>Shanai</source>
        <translation>Shehnai</translation>
    </message>
    <message>
        <source>Tinkle Bell</source>
        <translation>Glöckchen</translation>
    </message>
    <message>
        <source>Agogo</source>
        <translation>Agogo</translation>
    </message>
    <message>
        <source>Steel Drums</source>
        <translation>Steel Drums</translation>
    </message>
    <message>
        <source>Wood block</source>
        <translation>Holzblock</translation>
    </message>
    <message>
        <source>Taiko Drum</source>
        <translation>Taiko-Trommel</translation>
    </message>
    <message>
        <source>Melodic Tom</source>
        <translation>Melodisches Tom</translation>
    </message>
    <message>
        <source>Synth Drum</source>
        <translation>Synth-Trommel</translation>
    </message>
    <message>
        <source>Reverse Cymbal</source>
        <translation>Rückwärts-Becken</translation>
    </message>
    <message>
        <source>Guitar Fret Noise</source>
        <translation>Gitarren-Bundgeräusch</translation>
    </message>
    <message>
        <source>Breath Noise</source>
        <translation>Atemgeräusch</translation>
    </message>
    <message>
        <source>Seashore</source>
        <translation>Meeresrauschen</translation>
    </message>
    <message>
        <source>Bird Tweet</source>
        <translation>Vogelgezwitscher</translation>
    </message>
    <message>
        <source>Telephone Ring</source>
        <translation>Telefonklingeln</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Hubschrauber</translation>
    </message>
    <message>
        <source>Applause</source>
        <translation>Applaus</translation>
    </message>
    <message>
        <source>Gunshot</source>
        <translation>Gewehrschuss</translation>
    </message>
    <message>
        <source>Instrument: %1</source>
        <extracomment>%1: a General MIDI instrument&apos;s name</extracomment>
        <translation>Instrument: %1</translation>
    </message>
</context>
<context>
    <name>KeySignatures</name>
    <message>
        <source>F Major/D Minor</source>
        <translation>F-Dur/d-Moll</translation>
    </message>
    <message>
        <source>Bb Major/G minor</source>
        <translation>B-Dur/g-Moll</translation>
    </message>
    <message>
        <source>Eb Major/C minor</source>
        <translation>Es-Dur/c-Moll</translation>
    </message>
    <message>
        <source>Ab Major/F Minor</source>
        <translation>As-Dur/f-Moll</translation>
    </message>
    <message>
        <source>Db Major/Bb Minor</source>
        <translation>Des-Dur/b-Moll</translation>
    </message>
    <message>
        <source>Gb Major/Eb Minor</source>
        <translation>Ges-Dur/es-Moll</translation>
    </message>
    <message>
        <source>Cb Major/Ab Minor</source>
        <translation>Ces-Dur/as-Moll</translation>
    </message>
    <message>
        <source>C Major/A Minor</source>
        <translation>C-Dur/a-Moll</translation>
    </message>
    <message>
        <source>G Major/E Minor</source>
        <translation>G-Dur/e-Moll</translation>
    </message>
    <message>
        <source>D Major/B Minor</source>
        <translation>D-Dur/h-Moll</translation>
    </message>
    <message>
        <source>A Major/F# Minor</source>
        <translation>A-Dur/fis-Moll</translation>
    </message>
    <message>
        <source>E Major/C# Minor</source>
        <translation>E-Dur/cis-Moll</translation>
    </message>
    <message>
        <source>B Major/G# Minor</source>
        <translation>H-Dur/gis-Moll</translation>
    </message>
    <message>
        <source>F# Major/D# Minor</source>
        <translation>Fis-Dur/dis-Moll</translation>
    </message>
    <message>
        <source>C# Major/A# Minor</source>
        <translation>Cis-Dur/ais-Moll</translation>
    </message>
</context>
<context>
    <name>KeyboardBasics</name>
    <message>
        <source>The Black Keys have two names, sharps and flats.  The key is named with respect to the white key that appears to the right or left of it.   It is called a flat if it appears to the left of the white key, and is named a sharp if it appears to the right of a white key.  Therefore, C Sharp and D Flat are the same key. The distance between two keys of the same name is called an octave.  Click on the Octave button for more information.</source>
        <translation>Die schwarzen Tasten haben zwei Namen: einen mit Kreuz und einen mit b.  Sie werden nach der weißen Taste rechts oder links daneben benannt.  Liegt die schwarze Taste links von der weißen Taste, heißt sie wie diese mit b (Endung -es); liegt sie rechts von einer weißen Taste, heißt sie wie diese mit Kreuz (Endung -is).  Deshalb sind Cis und Des dieselbe Taste.  Der Abstand zwischen zwei Tasten mit demselben Namen heißt Oktave.  Klicke auf „Oktave“, um mehr zu erfahren.</translation>
    </message>
    <message>
        <source>Sharps are named with respect to the name of the white key to the left of them.  Sharps are one-half step (semi-tone) higher on the music scale than the white key associated with it.  Sharps are usually associated with the black keys, two exceptions to this rule are E Sharp which is really F, and B Sharp which is really C.  Notice that there is no black key between E and F, or B and C.</source>
        <translation>Ein Ton mit Kreuz wird nach der weißen Taste links von ihm benannt, mit der Endung -is.  Das Kreuz erhöht diese weiße Taste um einen Halbton.  Töne mit Kreuz liegen meist auf den schwarzen Tasten; zwei Ausnahmen von dieser Regel sind Eis, das eigentlich F ist, und His, das eigentlich C ist.  Beachte, dass zwischen E und F und zwischen H und C keine schwarze Taste liegt.</translation>
    </message>
    <message>
        <source>Flats are named with respect to the name of the white key to the right of them.  A Flat is one-half step (semi-tone) lower on the music scale than the white key associated with it.  Flats are usually associated with the black keys, two exceptions to this rule are F Flat which is really E, and C Flat which is really B.  Notice that there is no black key between E and F, or B and C.</source>
        <translation>Ein Ton mit b wird nach der weißen Taste rechts von ihm benannt, mit der Endung -es (kürzer heißen Es, As und B).  Das b erniedrigt diese weiße Taste um einen Halbton.  Töne mit b liegen meist auf den schwarzen Tasten; zwei Ausnahmen von dieser Regel sind Fes, das eigentlich E ist, und Ces, das eigentlich H ist.  Beachte, dass zwischen E und F und zwischen H und C keine schwarze Taste liegt.</translation>
    </message>
    <message>
        <source>The White Keys are named from A-G, and then the names repeat.  The distance between two keys of the same name is called an octave.  Click on the Octave button for more information.  </source>
        <translation>Die weißen Tasten heißen C, D, E, F, G, A und H, dann wiederholen sich die Namen.  Der Abstand zwischen zwei Tasten mit demselben Namen heißt Oktave.  Klicke auf „Oktave“, um mehr zu erfahren.  </translation>
    </message>
    <message>
        <source>Middle C is located by finding the center most key named C on the piano keyboard.  It is represented on the sheet music by the note on the first ledger line between the bass and treble clefs.  The note that appears here has a small line drawn through the center of it.</source>
        <translation>Das mittlere C ist die Taste C, die der Mitte der Klaviatur am nächsten liegt.  In den Noten steht es auf der ersten Hilfslinie zwischen Bass- und Violinschlüssel.  Durch die Mitte dieser Note geht ein kurzer Strich.</translation>
    </message>
    <message>
        <source>An octave is defined as the eighth full tone below or above a given tone.  What is important to remember is that for any given key (i.e. B), an octave is represented by the distance between that key and the next key of the same name on the piano.  This is shown by the lines on the graphic keyboard.  Notice that the tone is the same but the pitch (highness or lowness of sound) is higher (right) or lower (left).</source>
        <translation>Eine Oktave ist der achte Stammton unter oder über einem gegebenen Ton.  Merke dir: Für jede Taste (z. B. H) ist eine Oktave der Abstand zwischen dieser Taste und der nächsten Taste mit demselben Namen auf dem Klavier.  Das zeigen die Linien auf der abgebildeten Klaviatur.  Beachte: Der Ton ist derselbe, aber die Tonhöhe (wie hoch oder tief er klingt) ist höher (rechts) oder tiefer (links).</translation>
    </message>
    <message>
        <source>Black Keys</source>
        <translation>Schwarze Tasten</translation>
    </message>
    <message>
        <source>Sharps</source>
        <translation>Kreuze</translation>
    </message>
    <message>
        <source>Flats</source>
        <translation>Bs</translation>
    </message>
    <message>
        <source>WhiteKeys</source>
        <translation>Weiße Tasten</translation>
    </message>
    <message>
        <source>Middle C</source>
        <translation>Mittleres C</translation>
    </message>
    <message>
        <source>Octave</source>
        <translation>Oktave</translation>
    </message>
    <message>
        <source>Click on any of the question marks for more information! </source>
        <translation>Klicke auf eines der Fragezeichen, um mehr zu erfahren! </translation>
    </message>
    <message>
        <source>Click on any of the question marks around the keyboard to obtain more information about the piano keyboard.
</source>
        <translation>Klicke auf eines der Fragezeichen rund um die Klaviatur, um mehr über die Klaviertastatur zu erfahren.
</translation>
    </message>
    <message>
        <source>%1 sharp on the treble staff</source>
        <translation>Kreuz auf %1 im Violinsystem</translation>
    </message>
    <message>
        <source>%1 flat on the treble staff</source>
        <translation>b auf %1 im Violinsystem</translation>
    </message>
    <message>
        <source>%1 sharp on the bass staff</source>
        <translation>Kreuz auf %1 im Basssystem</translation>
    </message>
    <message>
        <source>%1 flat on the bass staff</source>
        <translation>b auf %1 im Basssystem</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>The new language takes effect the next time Klavorin starts.</source>
        <translation>Die neue Sprache gilt ab dem nächsten Start von Klavorin.</translation>
    </message>
</context>
<context>
    <name>Lessons</name>
    <message>
        <source>Chord Encyclopedia</source>
        <translation>Akkord-Lexikon</translation>
    </message>
    <message>
        <source>Chord Encylopedia</source>
        <translation>Akkord-Lexikon</translation>
    </message>
    <message>
        <source>Keyboard Basics</source>
        <translation>Grundlagen der Klaviatur</translation>
    </message>
    <message>
        <source>Note Tutor</source>
        <translation>Notenlesen</translation>
    </message>
    <message>
        <source>Name That Note</source>
        <translation>Welcher Ton?</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Music On</source>
        <translation>&amp;Ton ein</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;About Klavorin</source>
        <translation>Ü&amp;ber Klavorin</translation>
    </message>
    <message>
        <source>Desktop default</source>
        <translation>Sprache der Arbeitsumgebung</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Keyboard Basics</source>
        <translation>&amp;Grundlagen der Klaviatur</translation>
    </message>
    <message>
        <source>M&amp;ain Menu</source>
        <translation>&amp;Hauptmenü</translation>
    </message>
    <message>
        <source>N&amp;ame That Note</source>
        <translation>&amp;Welcher Ton?</translation>
    </message>
    <message>
        <source>&amp;Note Tutor</source>
        <translation>&amp;Notenlesen</translation>
    </message>
    <message>
        <source>&amp;Chord Encyclopedia</source>
        <translation>&amp;Akkord-Lexikon</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Reset Score</source>
        <translation>Punktestand zurücksetzen</translation>
    </message>
    <message>
        <source>Practise my weak notes</source>
        <translation>Meine schwachen Noten üben</translation>
    </message>
    <message>
        <source>&amp;Keyboard</source>
        <translation>&amp;Klaviatur</translation>
    </message>
    <message>
        <source>&amp;Name That Note</source>
        <translation>&amp;Welcher Ton?</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Aufnehmen</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Wiedergeben</translation>
    </message>
    <message>
        <source>&amp;Sticky Keys</source>
        <translation>&amp;Tasten festhalten</translation>
    </message>
    <message>
        <source>&amp;Demo Fur Elise</source>
        <translation>&amp;Demo „Für Elise“</translation>
    </message>
    <message>
        <source>&amp;Guess Timer</source>
        <translation>&amp;Zeitlimit</translation>
    </message>
    <message>
        <source>&amp;Notation</source>
        <translation>&amp;Notennamen</translation>
    </message>
    <message>
        <source>&amp;Standard</source>
        <extracomment>Notation: notes named by letters (C, D, E...)</extracomment>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>S&amp;olfeggio</source>
        <extracomment>Notation: notes named by syllables (Do, Re, Mi...)</extracomment>
        <translation>S&amp;olmisation</translation>
    </message>
    <message>
        <source>&amp;Progress...</source>
        <translation>&amp;Fortschritt...</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Cannot open the MIDI port, some other application may
be using the device, or your MIDI in setup has the wrong value.
 You will not have sound unless you
close that application and re-start the Klavorin</source>
        <translation>Der MIDI-Anschluss kann nicht geöffnet werden. Vielleicht benutzt ein anderes
Programm das Gerät, oder der MIDI-Eingang ist falsch eingestellt.
 Du hast erst wieder Ton, wenn du
dieses Programm schließt und Klavorin neu startest.</translation>
    </message>
    <message>
        <source>100 Guesses!  Did you know you could press the right 
mouse button when over the Ear Button and get the answer? 
It is cheating, but I think you might need it! 
I&apos;m going to reset the guess count to zero.</source>
        <translation>100 Versuche!  Wusstest du, dass du mit der rechten 
Maustaste auf den Ohr-Knopf klicken kannst, um die Lösung zu sehen? 
Das ist geschummelt, aber ich glaube, du kannst es brauchen! 
Ich setze die Zahl der Versuche jetzt auf null.</translation>
    </message>
    <message>
        <source>The &apos;Guess Time&apos; must be greater than or equal to 1 second.</source>
        <translation>Das „Zeitlimit“ muss mindestens 1 Sekunde betragen.</translation>
    </message>
    <message>
        <source>There is no previous recording to play.</source>
        <translation>Es gibt noch keine Aufnahme zum Abspielen.</translation>
    </message>
    <message>
        <source>Error writing the recording file TEST.DAT, the disk may be full.
Recording has stopped; the notes played before are kept.
Error Code:1008</source>
        <translation>Fehler beim Schreiben der Aufnahmedatei TEST.DAT; der Datenträger ist vielleicht voll.
Die Aufnahme wurde beendet; die zuvor gespielten Noten bleiben erhalten.
Fehlercode:1008</translation>
    </message>
    <message>
        <source>The files necessary to adjust for large fonts 
cannot be found; this WILL cause errors.
Please contact Technical Support</source>
        <translation>Die Dateien für die Anpassung an große Schriften 
wurden nicht gefunden; das WIRD Fehler verursachen.
Bitte wende dich an den technischen Support.</translation>
    </message>
    <message>
        <source>Error opening Registry Root Key for Klavorin 
registration.
Please contact Technical Support</source>
        <translation>Fehler beim Öffnen des Registrierungs-Stammschlüssels für die 
Registrierung von Klavorin.
Bitte wende dich an den technischen Support.</translation>
    </message>
    <message>
        <source>Error creating Registry Key for Klavorin 
registration.
Please contact Technical Support</source>
        <translation>Fehler beim Anlegen des Registrierungsschlüssels für die 
Registrierung von Klavorin.
Bitte wende dich an den technischen Support.</translation>
    </message>
    <message>
        <source>No MIDI devices found, please check that your sound card is setup for MIDI output.
Error Code:1014</source>
        <translation>Keine MIDI-Geräte gefunden. Bitte prüfe, ob deine Soundkarte für die MIDI-Ausgabe eingerichtet ist.
Fehlercode:1014</translation>
    </message>
    <message>
        <source>Error opening sound file:%1/opening.mid
Error Code:1013</source>
        <translation>Fehler beim Öffnen der Klangdatei:%1/opening.mid
Fehlercode:1013</translation>
    </message>
    <message>
        <source>Klavorin Error Message</source>
        <translation>Klavorin – Fehlermeldung</translation>
    </message>
    <message>
        <source>Klavorin Information</source>
        <translation>Klavorin – Information</translation>
    </message>
    <message>
        <source>Klavorin Error Display</source>
        <translation>Klavorin – Fehler</translation>
    </message>
    <message>
        <source>The &apos;Guess Time&apos; must be less than or equal to 65.535 seconds.</source>
        <translation>Das „Zeitlimit“ darf höchstens 65,535 Sekunden betragen.</translation>
    </message>
</context>
<context>
    <name>MidiInput</name>
    <message>
        <source>There may be a conflict with another application
Try closing that application and re-run Klavorin.</source>
        <translation>Vielleicht gibt es einen Konflikt mit einem anderen Programm.
Schließe dieses Programm und starte Klavorin neu.</translation>
    </message>
    <message>
        <source>Error Opening MIDI port for Reading. 
Error Code:%1 - %2
%3
Setting to PC Speaker</source>
        <extracomment>%1: error code, %2: the MIDI library&apos;s message, %3: the conflict lines</extracomment>
        <translation>Fehler beim Öffnen des MIDI-Anschlusses zum Lesen. 
Fehlercode:%1 - %2
%3
Es wird auf den PC-Lautsprecher umgestellt.</translation>
    </message>
    <message>
        <source>Error Opening MIDI port for Reading. Error Code:%1
%2
%3</source>
        <extracomment>%1: error code, %2: the conflict lines, %3: the MIDI library&apos;s message</extracomment>
        <translation>Fehler beim Öffnen des MIDI-Anschlusses zum Lesen. Fehlercode:%1
%2
%3</translation>
    </message>
    <message>
        <source>No error.</source>
        <translation>Kein Fehler.</translation>
    </message>
    <message>
        <source>The MIDI input device is not present.</source>
        <translation>Das MIDI-Eingabegerät ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>The MIDI input device is in use by another program.</source>
        <translation>Das MIDI-Eingabegerät wird von einem anderen Programm benutzt.</translation>
    </message>
    <message>
        <source>The MIDI input device is not open.</source>
        <translation>Das MIDI-Eingabegerät ist nicht geöffnet.</translation>
    </message>
    <message>
        <source>The MIDI system refused to open the device.</source>
        <translation>Das MIDI-System hat das Öffnen des Geräts abgelehnt.</translation>
    </message>
    <message>
        <source>There is not enough memory to open the MIDI input.</source>
        <translation>Es ist nicht genug Speicher frei, um den MIDI-Eingang zu öffnen.</translation>
    </message>
    <message>
        <source>The request to the MIDI input was not valid.</source>
        <translation>Die Anfrage an den MIDI-Eingang war ungültig.</translation>
    </message>
    <message>
        <source>Unknown MIDI input error.</source>
        <translation>Unbekannter Fehler am MIDI-Eingang.</translation>
    </message>
</context>
<context>
    <name>PianoKeyboard</name>
    <message>
        <source>%1, pressed</source>
        <extracomment>A key held down, as a screen reader names it: &quot;C sharp 4, pressed&quot;</extracomment>
        <translation>%1, gedrückt</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>PIANO  ·  NOTES  ·  CHORDS</source>
        <extracomment>The splash&apos;s caption under the title, in capitals</extracomment>
        <translation>KLAVIER  ·  NOTEN  ·  AKKORDE</translation>
    </message>
</context>
<context>
    <name>Product</name>
    <message>
        <source>Version 3.02</source>
        <translation>Version 3.02</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>found at the first guess</source>
        <translation>beim ersten Versuch gefunden</translation>
    </message>
    <message>
        <source>right at the first guess</source>
        <translation>beim ersten Versuch richtig</translation>
    </message>
    <message>
        <source>guesses per note</source>
        <translation>Versuche je Note</translation>
    </message>
    <message>
        <source>median seconds</source>
        <translation>Sekunden (Median)</translation>
    </message>
    <message>
        <source>No answers yet.</source>
        <translation>Noch keine Antworten.</translation>
    </message>
    <message>
        <source>1 practice day.</source>
        <translation>1 Übungstag.</translation>
    </message>
    <message>
        <source>%1 practice days.</source>
        <extracomment>More than one day</extracomment>
        <translation>%1 Übungstage.</translation>
    </message>
    <message>
        <source>%1: %2, %3% %4, %5 %6.</source>
        <extracomment>A day: %1 date, %2 answers, %3 percent, %4 what the percent counts, %5 figure, %6 its name (&quot;2026-03-01: 4 answers, 75% right at the first guess, 2.5 median seconds.&quot;)</extracomment>
        <translation>%1: %2, %3 % %4, %5 %6.</translation>
    </message>
    <message>
        <source>1 answer</source>
        <translation>1 Antwort</translation>
    </message>
    <message>
        <source>%1 answers</source>
        <extracomment>More than one answer</extracomment>
        <translation>%1 Antworten</translation>
    </message>
    <message>
        <source>No answers yet</source>
        <translation>Noch keine Antworten</translation>
    </message>
</context>
<context>
    <name>ProgressStore</name>
    <message>
        <source>The progress file %1 is damaged and cannot be set aside. Answers are not kept until Klavorin starts again.</source>
        <translation>Die Fortschrittsdatei %1 ist beschädigt und kann nicht beiseitegelegt werden. Bis zum nächsten Start von Klavorin werden keine Antworten gespeichert.</translation>
    </message>
    <message>
        <source>The progress file %1 was damaged or not Klavorin&apos;s. It was kept as %2 and a new one started.</source>
        <translation>Die Fortschrittsdatei %1 war beschädigt oder stammt nicht von Klavorin. Sie wurde als %2 aufbewahrt, und eine neue wurde angelegt.</translation>
    </message>
    <message>
        <source>The progress file %1 is in use by another copy of Klavorin. Answers of this session are not kept.</source>
        <translation>Die Fortschrittsdatei %1 wird von einem anderen laufenden Klavorin benutzt. Die Antworten dieser Sitzung werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>The progress file %1 was written by a newer Klavorin and is left as it is. Answers of this session are not kept.</source>
        <translation>Die Fortschrittsdatei %1 wurde von einer neueren Version von Klavorin geschrieben und bleibt unverändert. Die Antworten dieser Sitzung werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>Progress cannot be kept: %1 cannot be written. The lessons go on without it.</source>
        <translation>Der Fortschritt kann nicht gespeichert werden: %1 lässt sich nicht schreiben. Die Lektionen laufen ohne ihn weiter.</translation>
    </message>
    <message>
        <source>Progress cannot be kept: writing %1 failed (%2). The lessons go on without it.</source>
        <translation>Der Fortschritt kann nicht gespeichert werden: Das Schreiben von %1 ist fehlgeschlagen (%2). Die Lektionen laufen ohne ihn weiter.</translation>
    </message>
    <message>
        <source>Progress cannot be cleared: writing %1 failed (%2).</source>
        <translation>Der Fortschritt kann nicht gelöscht werden: Das Schreiben von %1 ist fehlgeschlagen (%2).</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>treble clef</source>
        <translation>Violinschlüssel</translation>
    </message>
    <message>
        <source>bass clef</source>
        <translation>Bassschlüssel</translation>
    </message>
</context>
<context>
    <name>Solfeggio</name>
    <message>
        <source>Do</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Re</source>
        <translation>Re</translation>
    </message>
    <message>
        <source>Mi</source>
        <extracomment>E on the Great Staff (the note names elsewhere call it &quot;Me&quot;)</extracomment>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Fa</source>
        <translation>Fa</translation>
    </message>
    <message>
        <source>So</source>
        <translation>So</translation>
    </message>
    <message>
        <source>La</source>
        <translation>La</translation>
    </message>
    <message>
        <source>Te</source>
        <extracomment>B on the Great Staff (the note names elsewhere call it &quot;Ti&quot;)</extracomment>
        <translation>Te</translation>
    </message>
    <message>
        <source>Me</source>
        <translation>Me</translation>
    </message>
    <message>
        <source>Do#</source>
        <translation>Do#</translation>
    </message>
    <message>
        <source>Re#</source>
        <translation>Re#</translation>
    </message>
    <message>
        <source>Fa#</source>
        <translation>Fa#</translation>
    </message>
    <message>
        <source>So#</source>
        <translation>So#</translation>
    </message>
    <message>
        <source>La#</source>
        <translation>La#</translation>
    </message>
    <message>
        <source>Ti</source>
        <translation>Ti</translation>
    </message>
</context>
<context>
    <name>SpokenNames</name>
    <message>
        <source>%1 %2</source>
        <extracomment>A note and its octave: &quot;C 4&quot;</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 sharp %2</source>
        <extracomment>A sharp note and its octave: &quot;C sharp 4&quot;</extracomment>
        <translation>%1is %2</translation>
    </message>
    <message>
        <source>%1 flat %2</source>
        <extracomment>A flat note and its octave: &quot;E flat 4&quot;</extracomment>
        <translation>%1s %2</translation>
    </message>
</context>
<context>
    <name>StandardNames</name>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>C#</source>
        <translation>Cis</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Eb</source>
        <translation>Es</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>F#</source>
        <translation>Fis</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Ab</source>
        <translation>As</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Bb</source>
        <translation>B</translation>
    </message>
    <message>
        <source>B</source>
        <translation>H</translation>
    </message>
</context>
<context>
    <name>Verdicts</name>
    <message>
        <source>That is not the correct key, you pressed &apos;%1&apos;.</source>
        <translation>Das ist nicht die richtige Taste, du hast „%1“ gedrückt.</translation>
    </message>
    <message>
        <source>That is not the correct key, you pressed &apos;%1&apos;</source>
        <translation>Das ist nicht die richtige Taste, du hast „%1“ gedrückt</translation>
    </message>
    <message>
        <source>Correct, press the Note Button or Middle C for a new note!</source>
        <translation>Richtig! Drücke „Neue Note“ oder das mittlere C für eine neue Note!</translation>
    </message>
    <message>
        <source>Your answer was correct, press the Note Button or Middle C for a new note.</source>
        <translation>Deine Antwort war richtig. Drücke „Neue Note“ oder das mittlere C für eine neue Note.</translation>
    </message>
    <message>
        <source>Correct note but it is in the wrong octave.</source>
        <translation>Richtige Note, aber in der falschen Oktave.</translation>
    </message>
</context>
<context>
    <name>lessons::ChordKeysPicture</name>
    <message>
        <source>Keyboard from C4 to E7</source>
        <translation>Klaviatur von C4 bis E7</translation>
    </message>
</context>
<context>
    <name>lessons::FrmChord</name>
    <message>
        <source>Keyboard from C4 to E7</source>
        <translation>Klaviatur von C4 bis E7</translation>
    </message>
    <message>
        <source>Key</source>
        <extracomment>The chord&apos;s root note, chosen in the list below</extracomment>
        <translation>Grundton</translation>
    </message>
    <message>
        <source>Chord Name</source>
        <translation>Akkordart</translation>
    </message>
    <message>
        <source>Hear and See</source>
        <translation>Hören &amp;&amp; Sehen</translation>
    </message>
    <message>
        <source>Hold to see the chord on the keyboard and hear it.</source>
        <translation>Gedrückt halten, um den Akkord auf der Klaviatur zu sehen und zu hören.</translation>
    </message>
</context>
<context>
    <name>lessons::FrmGuess</name>
    <message>
        <source>Klavorin - Guess Timer</source>
        <translation>Klavorin - Zeitlimit</translation>
    </message>
    <message>
        <source>Guess Timer On</source>
        <translation>Zeitlimit ein</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>By turning the timer on, Klavorin will time your guess when you are in &apos;Guess Note&apos; mode.  If the time has elapsed and you have not guessed the note, Klavorin will automatically show and play the correct note.</source>
        <translation>Ist das Zeitlimit eingeschaltet, misst Klavorin im Modus „Note raten“ die Zeit für deine Antwort.  Ist die Zeit abgelaufen, bevor du die Note gefunden hast, zeigt und spielt Klavorin die richtige Note.</translation>
    </message>
</context>
<context>
    <name>lessons::FrmKeyboard</name>
    <message>
        <source>Three octaves of piano keys, named</source>
        <translation>Drei Oktaven Klaviertasten mit Namen</translation>
    </message>
    <message>
        <source>More information</source>
        <translation>Mehr erfahren</translation>
    </message>
    <message>
        <source>Click on a</source>
        <translation>Klicke auf ein</translation>
    </message>
    <message>
        <source>to find out</source>
        <translation>und erfahre</translation>
    </message>
    <message>
        <source>more!</source>
        <translation>mehr!</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Erklärung</translation>
    </message>
    <message>
        <source>Key signatures</source>
        <translation>Tonartvorzeichnungen</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Klaviatur</translation>
    </message>
    <message>
        <source>Key Signatures</source>
        <translation>Tonartvorzeichnungen</translation>
    </message>
    <message>
        <source>Great Staff</source>
        <translation>Klaviersystem</translation>
    </message>
    <message>
        <source>Click on the keysignature you would like to see and hear.</source>
        <translation>Klicke auf die Tonartvorzeichnung, die du sehen und hören möchtest.</translation>
    </message>
    <message>
        <source>The Great Staff, shows the names and positions of the notes on both the Treble (top) and Bass (bottom) staves. Notice that Middle C (the far left note) is the same for both the Treble and Bass.</source>
        <translation>Das Klaviersystem zeigt die Namen und Plätze der Noten im Violinsystem (oben) und im Basssystem (unten). Beachte, dass das mittlere C (die Note ganz links) zu beiden Systemen gehört.</translation>
    </message>
</context>
<context>
    <name>lessons::FrmNameNote</name>
    <message>
        <source>Hear Note</source>
        <translation>Ton hören</translation>
    </message>
    <message>
        <source>Left button: hear the note again. Right button: show the answer.</source>
        <translation>Linke Maustaste: den Ton noch einmal hören. Rechte Maustaste: die Lösung zeigen.</translation>
    </message>
    <message>
        <source>New Note</source>
        <translation>Neue Note</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Orvin, well done</source>
        <translation>Orvin: Gut gemacht</translation>
    </message>
    <message>
        <source>Well done!</source>
        <translation>Gut gemacht!</translation>
    </message>
    <message>
        <source>Range To Generate Notes</source>
        <translation>Tonbereich</translation>
    </message>
    <message>
        <source>Middle C and Higher</source>
        <translation>Ab mittlerem C aufwärts</translation>
    </message>
    <message>
        <source>Middle C and Lower</source>
        <translation>Ab mittlerem C abwärts</translation>
    </message>
    <message>
        <source>Entire Keyboard</source>
        <translation>Ganze Klaviatur</translation>
    </message>
    <message>
        <source>Generate Only</source>
        <translation>Nur diese Töne</translation>
    </message>
    <message>
        <source>Select names to hear only those notes; select none for all notes.</source>
        <translation>Wähle Namen, um nur diese Töne zu hören; wähle keinen für alle Töne.</translation>
    </message>
    <message>
        <source>Number of Guesses for this Note</source>
        <translation>Versuche bei diesem Ton</translation>
    </message>
    <message>
        <source>Number of Notes Guessed</source>
        <translation>Gefundene Töne</translation>
    </message>
    <message>
        <source>Average Number of Guesses</source>
        <translation>Versuche im Durchschnitt</translation>
    </message>
    <message>
        <source>Ctrl+R shows the answer.</source>
        <translation>Strg+R zeigt die Lösung.</translation>
    </message>
</context>
<context>
    <name>lessons::FrmNoteTutor</name>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Play Keyboard</source>
        <translation>Klaviatur spielen</translation>
    </message>
    <message>
        <source>Guess Note</source>
        <translation>Note raten</translation>
    </message>
    <message>
        <source>Clef of the new notes</source>
        <translation>Notenschlüssel der neuen Noten</translation>
    </message>
    <message>
        <source>New Note</source>
        <translation>Neue Note</translation>
    </message>
    <message>
        <source>Hear and See</source>
        <translation>Hören &amp;&amp; Sehen</translation>
    </message>
    <message>
        <source>Note name</source>
        <translation>Notenname</translation>
    </message>
    <message>
        <source>Orvin, time is up</source>
        <translation>Orvin: Die Zeit ist um</translation>
    </message>
    <message>
        <source>Time is up!</source>
        <translation>Die Zeit ist um!</translation>
    </message>
    <message>
        <source>Treble</source>
        <extracomment>The clef button: treble clef or bass clef</extracomment>
        <translation>Violinschlüssel</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bassschlüssel</translation>
    </message>
    <message>
        <source>Error:%1 occurred when attempting to open PLAY file...</source>
        <translation>Fehler %1 beim Öffnen der Wiedergabedatei...</translation>
    </message>
</context>
<context>
    <name>lessons::FrmProgress</name>
    <message>
        <source>Klavorin - Progress</source>
        <translation>Klavorin - Fortschritt</translation>
    </message>
    <message>
        <source>N&amp;ame That Note</source>
        <translation>&amp;Welcher Ton?</translation>
    </message>
    <message>
        <source>&amp;Note Tutor</source>
        <translation>&amp;Notenlesen</translation>
    </message>
    <message>
        <source>&amp;Clear Progress...</source>
        <translation>Fortschritt &amp;löschen...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Clear every kept answer of both lessons? This cannot be undone.</source>
        <translation>Alle gespeicherten Antworten beider Lektionen löschen? Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Export Progress</source>
        <translation>Fortschritt exportieren</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Kommagetrennte Werte (*.csv)</translation>
    </message>
    <message>
        <source>The progress could not be written to %1.</source>
        <translation>Der Fortschritt konnte nicht in %1 geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>lessons::PianoKeyboard</name>
    <message>
        <source>Piano keyboard</source>
        <translation>Klaviatur</translation>
    </message>
    <message>
        <source>Letter keys A to apostrophe play from %1, W to P the black keys; Z and X change the octave</source>
        <translation>Die Buchstabentasten A bis Apostroph spielen ab %1, W bis P die schwarzen Tasten; Z und X wechseln die Oktave</translation>
    </message>
</context>
<context>
    <name>lessons::ProgressPage</name>
    <message>
        <source>Name That Note</source>
        <translation>Welcher Ton?</translation>
    </message>
    <message>
        <source>Note Tutor</source>
        <translation>Notenlesen</translation>
    </message>
    <message>
        <source>%1 by practice day</source>
        <translation>%1 nach Übungstagen</translation>
    </message>
    <message>
        <source>Notes missed at the first guess:</source>
        <translation>Beim ersten Versuch verfehlte Noten:</translation>
    </message>
    <message>
        <source>Keyboard of missed notes</source>
        <translation>Klaviatur der verfehlten Noten</translation>
    </message>
    <message>
        <source>never missed</source>
        <translation>nie verfehlt</translation>
    </message>
    <message>
        <source>half the time</source>
        <translation>jedes zweite Mal</translation>
    </message>
    <message>
        <source>every time</source>
        <translation>jedes Mal</translation>
    </message>
    <message>
        <source>never asked (a plain key)</source>
        <translation>nie gefragt (ohne Farbe)</translation>
    </message>
    <message>
        <source>Ten weakest notes:</source>
        <translation>Die zehn schwächsten Noten:</translation>
    </message>
    <message>
        <source>Ten weakest notes</source>
        <translation>Die zehn schwächsten Noten</translation>
    </message>
    <message>
        <source>1 answer</source>
        <translation>1 Antwort</translation>
    </message>
    <message>
        <source>%1 answers</source>
        <translation>%1 Antworten</translation>
    </message>
    <message>
        <source>1 practice day</source>
        <translation>1 Übungstag</translation>
    </message>
    <message>
        <source>%1 practice days</source>
        <translation>%1 Übungstagen</translation>
    </message>
    <message>
        <source>No answers kept yet.</source>
        <translation>Noch keine Antworten gespeichert.</translation>
    </message>
    <message>
        <source>%1 over %2.</source>
        <translation>%1 an %2.</translation>
    </message>
    <message>
        <source>missed %1 of %2 at the first guess</source>
        <translation>beim ersten Versuch %1 von %2 verfehlt</translation>
    </message>
    <message>
        <source>never asked</source>
        <translation>nie gefragt</translation>
    </message>
    <message>
        <source>%1 (%2 of %3)</source>
        <translation>%1 (%2 von %3)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>No note missed yet</source>
        <translation>Noch keine Note verfehlt</translation>
    </message>
</context>
<context>
    <name>lessons::StaffDisplay</name>
    <message>
        <source>note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>sharp</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>flat</source>
        <translation>b</translation>
    </message>
</context>
<context>
    <name>lessons::StaffWidget</name>
    <message>
        <source>sharp</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>flat</source>
        <translation>b</translation>
    </message>
</context>
<context>
    <name>platform::HelpWindow</name>
    <message>
        <source>Help Topics</source>
        <translation>Hilfethemen</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Type the first letters of a word:</source>
        <translation>&amp;Tippe die ersten Buchstaben eines Wortes:</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Index</translation>
    </message>
</context>
<context>
    <name>shell::FrmAboutProduct</name>
    <message>
        <source>Klavorin emblem</source>
        <translation>Klavorin-Emblem</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeminfo...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 cannot find the Microsoft utility used to check system information, your registry indicates that msinfo.exe is not installed.</source>
        <extracomment>%1: the product&apos;s title</extracomment>
        <translation>%1 findet das Microsoft-Programm für Systeminformationen nicht; laut Registrierung ist msinfo.exe nicht installiert.</translation>
    </message>
    <message>
        <source>%1 cannot find the Microsoft utility used to check system information, your registry indicates the utility should be at the following location: %2</source>
        <extracomment>%1: the product&apos;s title, %2: a folder</extracomment>
        <translation>%1 findet das Microsoft-Programm für Systeminformationen nicht; laut Registrierung sollte es an folgendem Ort liegen: %2</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1: the product&apos;s title</extracomment>
        <translation>Über %1</translation>
    </message>
</context>
<context>
    <name>shell::FrmSplash</name>
    <message>
        <source>Klavorin splash picture</source>
        <translation>Startbild von Klavorin</translation>
    </message>
    <message>
        <source>Learn the piano keyboard, notes on the staff and chords.
Getting the sound ready...</source>
        <translation>Lerne die Klaviatur, die Noten im Notensystem und Akkorde.
Der Klang wird vorbereitet...</translation>
    </message>
</context>
<context>
    <name>shell::FrmTitle</name>
    <message>
        <source>Klavorin title picture</source>
        <translation>Titelbild von Klavorin</translation>
    </message>
</context>
<context>
    <name>sound::FrmSetup</name>
    <message>
        <source>Klavorin - Setup Screen</source>
        <translation>Klavorin - Einstellungen</translation>
    </message>
    <message>
        <source>MIDI Output Device</source>
        <translation>MIDI-Ausgabegerät</translation>
    </message>
    <message>
        <source>(PC Sound Card)</source>
        <translation>(Soundkarte des PCs)</translation>
    </message>
    <message>
        <source>MIDI In Device</source>
        <translation>MIDI-Eingabegerät</translation>
    </message>
    <message>
        <source>(External MIDI device/keyboard)</source>
        <translation>(Externes MIDI-Gerät/Keyboard)</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>Instrument</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
