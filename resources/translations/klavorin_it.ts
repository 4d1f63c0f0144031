<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>Chords</name>
    <message>
        <source>Root Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second Inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Third Inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the root position is shown for this chord.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternate Name: %1</source>
        <extracomment>%1: the chord&apos;s other symbols, separated by &quot;;&quot; (M;Maj)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 : %3</source>
        <extracomment>The chord shown: %1 its root, %2 its type, %3 its position (C Major : Root Position)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6</source>
        <extracomment>Chord type: the chord named by its number alone (sixth, seventh, ninth chord)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7</source>
        <extracomment>Chord type: the chord named by its number alone (sixth, seventh, ninth chord)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dim 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aug 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sus 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor 7 Flat 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9</source>
        <extracomment>Chord type: the chord named by its number alone (sixth, seventh, ninth chord)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major 9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor 9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor 11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C</source>
        <extracomment>Chord root: a note name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D Flat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D</source>
        <extracomment>Chord root: a note name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E Flat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E</source>
        <extracomment>Chord root: a note name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F</source>
        <extracomment>Chord root: a note name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F Sharp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G</source>
        <extracomment>Chord root: a note name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Flat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A</source>
        <extracomment>Chord root: a note name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B Flat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B</source>
        <extracomment>Chord root: a note name</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpFile</name>
    <message>
        <source>The help file %1 cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> It is missing or cannot be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> It is too large to be a help file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> It holds no help topics; it may be damaged.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Instruments</name>
    <message>
        <source>Acoustic Grand Piano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bright Acoustic Piano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric Grand Piano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Honky -tonk Piano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rhodes Piano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chorus Piano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harpsi -chord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clavinet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celesta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glocken-spiel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vibra-phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marimba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xylo-phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tubular Bells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dulcimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hammond Organ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percuss. Organ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rock Organ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Church Organ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reed Organ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accordion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harmonica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tango Accordion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acoustic Guitar (nylon)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acoustic Guitar (steel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric Guitar (jazz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric Guitar (clean)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric Guitar (muted)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overdriven Guitar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distortion Guitar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guitar Harmonics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acoustic Bass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric Bass (finger)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric Bass (pick)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fretless Bass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slap Bass 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slap Bass 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synth Bass 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synth Bass 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Violin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Viola</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cello</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contra Bass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tremolo Strings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pizzicato Strings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orchestral Harp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timpani</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>String Ensemble 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>String Ensemble 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synth Strings 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synth Strings 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choir Aahs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice Oohs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synth Voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orchestra Hit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trumpet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trombone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Muted Trumpet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French Horn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brass Section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synth Brass 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synth Brass 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soprano Sax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alto Sax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tenor Sax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baritone Sax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oboe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English Horn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bassoon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clarinet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piccolo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pan Flute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottle Blow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shaku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whistle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ocarina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lead 1 (square)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lead 2 (saw tooth)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lead 3 (calliope lead)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lead 4 (chiff lead)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lead 5 (charang)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lead 6 (voice)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lead 7 (fifths)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lead 8 (bass + lead)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad 1 (new age)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad 2 (warm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad 3 (poly synth)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad 4 (choir)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad 5 (bowed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad 6 (metallic)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad 7 (halo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad 8 (sweep)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FX 1 (rain)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FX 2 (sound track)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FX 3 (crystal)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FX 4 (atmo - sphere)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FX 5 (bright)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FX 6 (goblins)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FX 7 (echoes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FX 8 (sci-fi)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sitar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Banjo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shamisen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kalimba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bagpipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fiddle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shanai</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tinkle Bell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agogo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steel Drums</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wood block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taiko Drum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Melodic Tom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synth Drum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse Cymbal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guitar Fret Noise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breath Noise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seashore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bird Tweet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telephone Ring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gunshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instrument: %1</source>
        <extracomment>%1: a General MIDI instrument&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeySignatures</name>
    <message>
        <source>F Major/D Minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bb Major/G minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eb Major/C minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ab Major/F Minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Db Major/Bb Minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gb Major/Eb Minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cb Major/Ab Minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C Major/A Minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G Major/E Minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D Major/B Minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Major/F# Minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E Major/C# Minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B Major/G# Minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F# Major/D# Minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C# Major/A# Minor</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyboardBasics</name>
    <message>
        <source>The Black Keys have two names, sharps and flats.  The key is named with respect to the white key that appears to the right or left of it.   It is called a flat if it appears to the left of the white key, and is named a sharp if it appears to the right of a white key.  Therefore, C Sharp and D Flat are the same key. The distance between two keys of the same name is called an octave.  Click on the Octave button for more information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharps are named with respect to the name of the white key to the left of them.  Sharps are one-half step (semi-tone) higher on the music scale than the white key associated with it.  Sharps are usually associated with the black keys, two exceptions to this rule are E Sharp which is really F, and B Sharp which is really C.  Notice that there is no black key between E and F, or B and C.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flats are named with respect to the name of the white key to the right of them.  A Flat is one-half step (semi-tone) lower on the music scale than the white key associated with it.  Flats are usually associated with the black keys, two exceptions to this rule are F Flat which is really E, and C Flat which is really B.  Notice that there is no black key between E and F, or B and C.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The White Keys are named from A-G, and then the names repeat.  The distance between two keys of the same name is called an octave.  Click on the Octave button for more information.  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle C is located by finding the center most key named C on the piano keyboard.  It is represented on the sheet music by the note on the first ledger line between the bass and treble clefs.  The note that appears here has a small line drawn through the center of it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An octave is defined as the eighth full tone below or above a given tone.  What is important to remember is that for any given key (i.e. B), an octave is represented by the distance between that key and the next key of the same name on the piano.  This is shown by the lines on the graphic keyboard.  Notice that the tone is the same but the pitch (highness or lowness of sound) is higher (right) or lower (left).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WhiteKeys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Octave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click on any of the question marks for more information! </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click on any of the question marks around the keyboard to obtain more information about the piano keyboard.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 sharp on the treble staff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 flat on the treble staff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 sharp on the bass staff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 flat on the bass staff</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>The new language takes effect the next time Klavorin starts.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Music On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Klavorin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desktop default</source>
        <translation>Lingua del desktop</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keyboard Basics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M&amp;ain Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N&amp;ame That Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Note Tutor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Chord Encyclopedia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>Reset Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Practise my weak notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Name That Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sticky Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Demo Fur Elise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Guess Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Notation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Standard</source>
        <extracomment>Notation: notes named by letters (C, D, E...)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;olfeggio</source>
        <extracomment>Notation: notes named by syllables (Do, Re, Mi...)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Progress...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Cannot open the MIDI port, some other application may
be using the device, or your MIDI in setup has the wrong value.
 You will not have sound unless you
close that application and re-start the Klavorin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100 Guesses!  Did you know you could press the right 
mouse button when over the Ear Button and get the answer? 
It is cheating, but I think you might need it! 
I&apos;m going to reset the guess count to zero.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &apos;Guess Time&apos; must be greater than or equal to 1 second.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no previous recording to play.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error writing the recording file TEST.DAT, the disk may be full.
Recording has stopped; the notes played before are kept.
Error Code:1008</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The files necessary to adjust for large fonts 
cannot be found; this WILL cause errors.
Please contact Technical Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error opening Registry Root Key for Klavorin 
registration.
Please contact Technical Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error creating Registry Key for Klavorin 
registration.
Please contact Technical Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No MIDI devices found, please check that your sound card is setup for MIDI output.
Error Code:1014</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error opening sound file:%1/opening.mid
Error Code:1013</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klavorin Error Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klavorin Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klavorin Error Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &apos;Guess Time&apos; must be less than or equal to 65.535 seconds.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MidiInput</name>
    <message>
        <source>There may be a conflict with another application
Try closing that application and re-run Klavorin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Opening MIDI port for Reading. 
Error Code:%1 - %2
%3
Setting to PC Speaker</source>
        <extracomment>%1: error code, %2: the MIDI library&apos;s message, %3: the conflict lines</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Opening MIDI port for Reading. Error Code:%1
%2
%3</source>
        <extracomment>%1: error code, %2: the conflict lines, %3: the MIDI library&apos;s message</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The MIDI input device is not present.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The MIDI input device is in use by another program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The MIDI input device is not open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The MIDI system refused to open the device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough memory to open the MIDI input.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The request to the MIDI input was not valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown MIDI input error.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PianoKeyboard</name>
    <message>
        <source>%1, pressed</source>
        <extracomment>A key held down, as a screen reader names it: &quot;C sharp 4, pressed&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>found at the first guess</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right at the first guess</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>guesses per note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>median seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No answers yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 practice day.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 practice days.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2, %3% %4, %5 %6.</source>
        <extracomment>A day: %1 date, %2 answers, %3 percent, %4 what the percent counts, %5 figure, %6 its name (&quot;2026-03-01: 4 answers, 75% right at the first guess, 2.5 median seconds.&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No answers yet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressStore</name>
    <message>
        <source>The progress file %1 is damaged and cannot be set aside. Answers are not kept until Klavorin starts again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The progress file %1 was damaged or not Klavorin&apos;s. It was kept as %2 and a new one started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The progress file %1 is in use by another copy of Klavorin. Answers of this session are not kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The progress file %1 was written by a newer Klavorin and is left as it is. Answers of this session are not kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress cannot be kept: %1 cannot be written. The lessons go on without it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress cannot be kept: writing %1 failed (%2). The lessons go on without it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress cannot be cleared: writing %1 failed (%2).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>treble clef</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bass clef</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fa</source>
        <translation>Fa</translation>
    </message>
    <message>
        <source>So</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>La</source>
        <translation>La</translation>
    </message>
    <message>
        <source>Te</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Me</source>
        <translation>Mi</translation>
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
        <translation>Sol#</translation>
    </message>
    <message>
        <source>La#</source>
        <translation>La#</translation>
    </message>
    <message>
        <source>Ti</source>
        <translation>Si</translation>
    </message>
</context>
<context>
    <name>SpokenNames</name>
    <message>
        <source>%1 %2</source>
        <extracomment>A note and its octave: &quot;C 4&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 sharp %2</source>
        <extracomment>A sharp note and its octave: &quot;C sharp 4&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 flat %2</source>
        <extracomment>A flat note and its octave: &quot;E flat 4&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Verdicts</name>
    <message>
        <source>That is not the correct key, you pressed &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That is not the correct key, you pressed &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct, press the Note Button or Middle C for a new note!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your answer was correct, press the Note Button or Middle C for a new note.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct note but it is in the wrong octave.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowCaption</name>
    <message>
        <source>%1 : Note Tutor</source>
        <translation>%1 : Lettura delle note</translation>
    </message>
    <message>
        <source>%1 : Chord Encyclopedia</source>
        <translation>%1 : Enciclopedia degli accordi</translation>
    </message>
    <message>
        <source>%1 : Keyboard Basics</source>
        <translation>%1 : Basi della tastiera</translation>
    </message>
    <message>
        <source>%1 : Name That Note</source>
        <translation>%1 : Indovina la nota</translation>
    </message>
</context>
<context>
    <name>lessons::ChordKeysPicture</name>
    <message>
        <source>Keyboard from C4 to E7</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lessons::FrmChord</name>
    <message>
        <source>Keyboard from C4 to E7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chord Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hear and See</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold to see the chord on the keyboard and hear it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lessons::FrmGuess</name>
    <message>
        <source>Klavorin - Guess Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guess Timer On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By turning the timer on, Klavorin will time your guess when you are in &apos;Guess Note&apos; mode.  If the time has elapsed and you have not guessed the note, Klavorin will automatically show and play the correct note.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lessons::FrmKeyboard</name>
    <message>
        <source>Three octaves of piano keys, named</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click on a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to find out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key signatures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key Signatures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Great Staff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click on the keysignature you would like to see and hear.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Great Staff, shows the names and positions of the notes on both the Treble (top) and Bass (bottom) staves. Notice that Middle C (the far left note) is the same for both the Treble and Bass.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lessons::FrmNameNote</name>
    <message>
        <source>Hear Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left button: hear the note again. Right button: show the answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvin, well done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Well done!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range To Generate Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle C and Higher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle C and Lower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entire Keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select names to hear only those notes; select none for all notes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Guesses for this Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Notes Guessed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average Number of Guesses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+R shows the answer.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lessons::FrmNoteTutor</name>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guess Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clef of the new notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hear and See</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvin, time is up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time is up!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Treble</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error:%1 occurred when attempting to open PLAY file...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lessons::FrmProgress</name>
    <message>
        <source>Klavorin - Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N&amp;ame That Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Note Tutor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear Progress...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear every kept answer of both lessons? This cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The progress could not be written to %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lessons::PianoKeyboard</name>
    <message>
        <source>Piano keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letter keys A to apostrophe play from %1, W to P the black keys; Z and X change the octave</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lessons::ProgressPage</name>
    <message>
        <source>Name That Note</source>
        <translation type="unfinished">Indovina la nota</translation>
    </message>
    <message>
        <source>Note Tutor</source>
        <translation type="unfinished">Lettura delle note</translation>
    </message>
    <message>
        <source>%1 by practice day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes missed at the first guess:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard of missed notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>never missed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>half the time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>never asked (a plain key)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ten weakest notes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ten weakest notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 practice day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 practice days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No answers kept yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 over %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>missed %1 of %2 at the first guess</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>never asked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2 of %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No note missed yet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lessons::StaffDisplay</name>
    <message>
        <source>note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sharp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>flat</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lessons::StaffWidget</name>
    <message>
        <source>sharp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>flat</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>platform::HelpWindow</name>
    <message>
        <source>Help Topics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Type the first letters of a word:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>shell::FrmAboutProduct</name>
    <message>
        <source>Klavorin emblem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot find the Microsoft utility used to check system information, your registry indicates that msinfo.exe is not installed.</source>
        <extracomment>%1: the product&apos;s title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot find the Microsoft utility used to check system information, your registry indicates the utility should be at the following location: %2</source>
        <extracomment>%1: the product&apos;s title, %2: a folder</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1: the product&apos;s title</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>shell::FrmSplash</name>
    <message>
        <source>Klavorin splash picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learn the piano keyboard, notes on the staff and chords.
Getting the sound ready...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>shell::FrmTitle</name>
    <message>
        <source>Klavorin title picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chord Encylopedia</source>
        <translation>Enciclopedia degli accordi</translation>
    </message>
    <message>
        <source>Keyboard Basics</source>
        <translation>Basi della tastiera</translation>
    </message>
    <message>
        <source>Note Tutor</source>
        <translation>Lettura delle note</translation>
    </message>
    <message>
        <source>Name That Note</source>
        <translation>Indovina la nota</translation>
    </message>
</context>
<context>
    <name>sound::FrmSetup</name>
    <message>
        <source>Klavorin - Setup Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIDI Output Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(PC Sound Card)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIDI In Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(External MIDI device/keyboard)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
