<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>Chords</name>
    <message>
        <source>Root Position</source>
        <translation>Stato fondamentale</translation>
    </message>
    <message>
        <source>First Inversion</source>
        <translation>Primo rivolto</translation>
    </message>
    <message>
        <source>Second Inversion</source>
        <translation>Secondo rivolto</translation>
    </message>
    <message>
        <source>Third Inversion</source>
        <translation>Terzo rivolto</translation>
    </message>
    <message>
        <source>Only the root position is shown for this chord.</source>
        <translation>Per questo accordo è mostrato solo lo stato fondamentale.</translation>
    </message>
    <message>
        <source>Alternate Name: %1</source>
        <extracomment>%1: the chord&apos;s other symbols, separated by &quot;;&quot; (M;Maj)</extracomment>
        <translation>Altro nome: %1</translation>
    </message>
    <message>
        <source>%1 %2 : %3</source>
        <extracomment>The chord shown: %1 its root, %2 its type, %3 its position (C Major : Root Position)</extracomment>
        <translation>%1 %2 : %3</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>maggiore</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>minore</translation>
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
        <translation>maggiore 7</translation>
    </message>
    <message>
        <source>Minor 7</source>
        <translation>minore 7</translation>
    </message>
    <message>
        <source>Dim</source>
        <translation>dim</translation>
    </message>
    <message>
        <source>Dim 7</source>
        <translation>dim 7</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>aum</translation>
    </message>
    <message>
        <source>Aug 7</source>
        <translation>aum 7</translation>
    </message>
    <message>
        <source>Sus 4</source>
        <translation>sus 4</translation>
    </message>
    <message>
        <source>Minor 7 Flat 5</source>
        <translation>semidiminuito</translation>
    </message>
    <message>
        <source>9</source>
        <extracomment>Chord type: the chord named by its number alone (sixth, seventh, ninth chord)</extracomment>
        <translation>9</translation>
    </message>
    <message>
        <source>Major 9</source>
        <translation>maggiore 9</translation>
    </message>
    <message>
        <source>Minor 9</source>
        <translation>minore 9</translation>
    </message>
    <message>
        <source>Minor 11</source>
        <translation>minore 11</translation>
    </message>
    <message>
        <source>C</source>
        <extracomment>Chord root: a note name</extracomment>
        <translation>Do</translation>
    </message>
    <message>
        <source>D Flat</source>
        <translation>Re bemolle</translation>
    </message>
    <message>
        <source>D</source>
        <extracomment>Chord root: a note name</extracomment>
        <translation>Re</translation>
    </message>
    <message>
        <source>E Flat</source>
        <translation>Mi bemolle</translation>
    </message>
    <message>
        <source>E</source>
        <extracomment>Chord root: a note name</extracomment>
        <translation>Mi</translation>
    </message>
    <message>
        <source>F</source>
        <extracomment>Chord root: a note name</extracomment>
        <translation>Fa</translation>
    </message>
    <message>
        <source>F Sharp</source>
        <translation>Fa diesis</translation>
    </message>
    <message>
        <source>G</source>
        <extracomment>Chord root: a note name</extracomment>
        <translation>Sol</translation>
    </message>
    <message>
        <source>A Flat</source>
        <translation>La bemolle</translation>
    </message>
    <message>
        <source>A</source>
        <extracomment>Chord root: a note name</extracomment>
        <translation>La</translation>
    </message>
    <message>
        <source>B Flat</source>
        <translation>Si bemolle</translation>
    </message>
    <message>
        <source>B</source>
        <extracomment>Chord root: a note name</extracomment>
        <translation>Si</translation>
    </message>
</context>
<context>
    <name>Devices</name>
    <message>
        <source>Built-in Synthesiser (General MIDI)</source>
        <translation>Sintetizzatore integrato (General MIDI)</translation>
    </message>
</context>
<context>
    <name>HelpFile</name>
    <message>
        <source>The help file %1 cannot be read.</source>
        <translation>Non è possibile leggere il file della guida %1.</translation>
    </message>
    <message>
        <source> It is missing or cannot be opened.</source>
        <translation> Il file manca o non si può aprire.</translation>
    </message>
    <message>
        <source> It is too large to be a help file.</source>
        <translation> È troppo grande per essere un file della guida.</translation>
    </message>
    <message>
        <source> It holds no help topics; it may be damaged.</source>
        <translation> Non contiene argomenti della guida; potrebbe essere danneggiato.</translation>
    </message>
</context>
<context>
    <name>Instruments</name>
    <message>
        <source>Acoustic Grand Piano</source>
        <translation>Pianoforte a coda</translation>
    </message>
    <message>
        <source>Bright Acoustic Piano</source>
        <translation>Pianoforte brillante</translation>
    </message>
    <message>
        <source>Electric Grand Piano</source>
        <translation>Piano a coda elettrico</translation>
    </message>
    <message>
        <source>Honky -tonk Piano</source>
        <translation>Pianoforte honky-tonk</translation>
    </message>
    <message>
        <source>Rhodes Piano</source>
        <translation>Piano Rhodes</translation>
    </message>
    <message>
        <source>Chorus Piano</source>
        <translation>Piano con chorus</translation>
    </message>
    <message>
        <source>Harpsi -chord</source>
        <translation>Clavicembalo</translation>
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
        <translation>Carillon</translation>
    </message>
    <message>
        <source>Vibra-phone</source>
        <translation>Vibrafono</translation>
    </message>
    <message>
        <source>Marimba</source>
        <translation>Marimba</translation>
    </message>
    <message>
        <source>Xylo-phone</source>
        <translation>Xilofono</translation>
    </message>
    <message>
        <source>Tubular Bells</source>
        <translation>Campane tubolari</translation>
    </message>
    <message>
        <source>Dulcimer</source>
        <translation>Salterio</translation>
    </message>
    <message>
        <source>Hammond Organ</source>
        <translation>Organo Hammond</translation>
    </message>
    <message>
        <source>Percuss. Organ</source>
        <translation>Organo percussivo</translation>
    </message>
    <message>
        <source>Rock Organ</source>
        <translation>Organo rock</translation>
    </message>
    <message>
        <source>Church Organ</source>
        <translation>Organo da chiesa</translation>
    </message>
    <message>
        <source>Reed Organ</source>
        <translation>Armonium</translation>
    </message>
    <message>
        <source>Accordion</source>
        <translation>Fisarmonica</translation>
    </message>
    <message>
        <source>Harmonica</source>
        <translation>Armonica a bocca</translation>
    </message>
    <message>
        <source>Tango Accordion</source>
        <translation>Bandoneón</translation>
    </message>
    <message>
        <source>Acoustic Guitar (nylon)</source>
        <translation>Chitarra classica</translation>
    </message>
    <message>
        <source>Acoustic Guitar (steel)</source>
        <translation>Chitarra folk (acciaio)</translation>
    </message>
    <message>
        <source>Electric Guitar (jazz)</source>
        <translation>Chitarra el. (jazz)</translation>
    </message>
    <message>
        <source>Electric Guitar (clean)</source>
        <translation>Chitarra el. (pulita)</translation>
    </message>
    <message>
        <source>Electric Guitar (muted)</source>
        <translation>Chitarra el. (stoppata)</translation>
    </message>
    <message>
        <source>Overdriven Guitar</source>
        <translation>Chitarra overdrive</translation>
    </message>
    <message>
        <source>Distortion Guitar</source>
        <translation>Chitarra distorta</translation>
    </message>
    <message>
        <source>Guitar Harmonics</source>
        <translation>Armonici di chitarra</translation>
    </message>
    <message>
        <source>Acoustic Bass</source>
        <translation>Basso acustico</translation>
    </message>
    <message>
        <source>Electric Bass (finger)</source>
        <translation>Basso elettrico (dita)</translation>
    </message>
    <message>
        <source>Electric Bass (pick)</source>
        <translation>Basso elettrico (plettro)</translation>
    </message>
    <message>
        <source>Fretless Bass</source>
        <translation>Basso fretless</translation>
    </message>
    <message>
        <source>Slap Bass 1</source>
        <translation>Basso slap 1</translation>
    </message>
    <message>
        <source>Slap Bass 2</source>
        <translation>Basso slap 2</translation>
    </message>
    <message>
        <source>Synth Bass 1</source>
        <translation>Basso sintetico 1</translation>
    </message>
    <message>
        <source>Synth Bass 2</source>
        <translation>Basso sintetico 2</translation>
    </message>
    <message>
        <source>Violin</source>
        <translation>Violino</translation>
    </message>
    <message>
        <source>Viola</source>
        <translation>Viola</translation>
    </message>
    <message>
        <source>Cello</source>
        <translation>Violoncello</translation>
    </message>
    <message>
        <source>Contra Bass</source>
        <translation>Contrabbasso</translation>
    </message>
    <message>
        <source>Tremolo Strings</source>
        <translation>Archi in tremolo</translation>
    </message>
    <message>
        <source>Pizzicato Strings</source>
        <translation>Archi pizzicati</translation>
    </message>
    <message>
        <source>Orchestral Harp</source>
        <translation>Arpa</translation>
    </message>
    <message>
        <source>Timpani</source>
        <translation>Timpani</translation>
    </message>
    <message>
        <source>String Ensemble 1</source>
        <translation>Insieme d&apos;archi 1</translation>
    </message>
    <message>
        <source>String Ensemble 2</source>
        <translation>Insieme d&apos;archi 2</translation>
    </message>
    <message>
        <source>Synth Strings 1</source>
        <translation>Archi sintetici 1</translation>
    </message>
    <message>
        <source>Synth Strings 2</source>
        <translation>Archi sintetici 2</translation>
    </message>
    <message>
        <source>Choir Aahs</source>
        <translation>Coro &quot;Aah&quot;</translation>
    </message>
    <message>
        <source>Voice Oohs</source>
        <translation>Voci &quot;Ooh&quot;</translation>
    </message>
    <message>
        <source>Synth Voice</source>
        <translation>Voce sintetica</translation>
    </message>
    <message>
        <source>Orchestra Hit</source>
        <translation>Colpo d&apos;orchestra</translation>
    </message>
    <message>
        <source>Trumpet</source>
        <translation>Tromba</translation>
    </message>
    <message>
        <source>Trombone</source>
        <translation>Trombone</translation>
    </message>
    <message>
        <source>Tuba</source>
        <translation>Tuba</translation>
    </message>
    <message>
        <source>Muted Trumpet</source>
        <translation>Tromba con sordina</translation>
    </message>
    <message>
        <source>French Horn</source>
        <translation>Corno</translation>
    </message>
    <message>
        <source>Brass Section</source>
        <translation>Sezione di ottoni</translation>
    </message>
    <message>
        <source>Synth Brass 1</source>
        <translation>Ottoni sintetici 1</translation>
    </message>
    <message>
        <source>Synth Brass 2</source>
        <translation>Ottoni sintetici 2</translation>
    </message>
    <message>
        <source>Soprano Sax</source>
        <translation>Sax soprano</translation>
    </message>
    <message>
        <source>Alto Sax</source>
        <translation>Sax contralto</translation>
    </message>
    <message>
        <source>Tenor Sax</source>
        <translation>Sax tenore</translation>
    </message>
    <message>
        <source>Baritone Sax</source>
        <translation>Sax baritono</translation>
    </message>
    <message>
        <source>Oboe</source>
        <translation>Oboe</translation>
    </message>
    <message>
        <source>English Horn</source>
        <translation>Corno inglese</translation>
    </message>
    <message>
        <source>Bassoon</source>
        <translation>Fagotto</translation>
    </message>
    <message>
        <source>Clarinet</source>
        <translation>Clarinetto</translation>
    </message>
    <message>
        <source>Piccolo</source>
        <translation>Ottavino</translation>
    </message>
    <message>
        <source>Flute</source>
        <translation>Flauto</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>Flauto dolce</translation>
    </message>
    <message>
        <source>Pan Flute</source>
        <translation>Flauto di Pan</translation>
    </message>
    <message>
        <source>Bottle Blow</source>
        <translation>Soffio in bottiglia</translation>
    </message>
    <message>
        <source>Shaku</source>
        <translation>Shakuhachi</translation>
    </message>
    <message>
        <source>Whistle</source>
        <translation>Fischio</translation>
    </message>
    <message>
        <source>Ocarina</source>
        <translation>Ocarina</translation>
    </message>
    <message>
        <source>Lead 1 (square)</source>
        <translation>Lead 1 (onda quadra)</translation>
    </message>
    <message>
        <source>Lead 2 (saw tooth)</source>
        <translation>Lead 2 (dente di sega)</translation>
    </message>
    <message>
        <source>Lead 3 (calliope lead)</source>
        <translation>Lead 3 (calliope)</translation>
    </message>
    <message>
        <source>Lead 4 (chiff lead)</source>
        <translation>Lead 4 (chiff)</translation>
    </message>
    <message>
        <source>Lead 5 (charang)</source>
        <translation>Lead 5 (charang)</translation>
    </message>
    <message>
        <source>Lead 6 (voice)</source>
        <translation>Lead 6 (voce)</translation>
    </message>
    <message>
        <source>Lead 7 (fifths)</source>
        <translation>Lead 7 (quinte)</translation>
    </message>
    <message>
        <source>Lead 8 (bass + lead)</source>
        <translation>Lead 8 (basso + lead)</translation>
    </message>
    <message>
        <source>Pad 1 (new age)</source>
        <translation>Pad 1 (new age)</translation>
    </message>
    <message>
        <source>Pad 2 (warm)</source>
        <translation>Pad 2 (caldo)</translation>
    </message>
    <message>
        <source>Pad 3 (poly synth)</source>
        <translation>Pad 3 (polifonico)</translation>
    </message>
    <message>
        <source>Pad 4 (choir)</source>
        <translation>Pad 4 (coro)</translation>
    </message>
    <message>
        <source>Pad 5 (bowed)</source>
        <translation>Pad 5 (ad arco)</translation>
    </message>
    <message>
        <source>Pad 6 (metallic)</source>
        <translation>Pad 6 (metallico)</translation>
    </message>
    <message>
        <source>Pad 7 (halo)</source>
        <translation>Pad 7 (alone)</translation>
    </message>
    <message>
        <source>Pad 8 (sweep)</source>
        <translation>Pad 8 (sweep)</translation>
    </message>
    <message>
        <source>FX 1 (rain)</source>
        <translation>FX 1 (pioggia)</translation>
    </message>
    <message>
        <source>FX 2 (sound track)</source>
        <translation>FX 2 (colonna sonora)</translation>
    </message>
    <message>
        <source>FX 3 (crystal)</source>
        <translation>FX 3 (cristallo)</translation>
    </message>
    <message>
        <source>FX 4 (atmo - sphere)</source>
        <translation>FX 4 (atmosfera)</translation>
    </message>
    <message>
        <source>FX 5 (bright)</source>
        <translation>FX 5 (brillante)</translation>
    </message>
    <message>
        <source>FX 6 (goblins)</source>
        <translation>FX 6 (goblin)</translation>
    </message>
    <message>
        <source>FX 7 (echoes)</source>
        <translation>FX 7 (echi)</translation>
    </message>
    <message>
        <source>FX 8 (sci-fi)</source>
        <translation>FX 8 (fantascienza)</translation>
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
        <translation>Cornamusa</translation>
    </message>
    <message>
        <source>Fiddle</source>
        <translation>Violino popolare</translation>
    </message>
    <message>
        <source>Shanai</source>
        <translation>Shehnai</translation>
    </message>
    <message>
        <source>Tinkle Bell</source>
        <translation>Campanellini</translation>
    </message>
    <message>
        <source>Agogo</source>
        <translation>Agogô</translation>
    </message>
    <message>
        <source>Steel Drums</source>
        <translation>Steel drum</translation>
    </message>
    <message>
        <source>Wood block</source>
        <translation>Wood block</translation>
    </message>
    <message>
        <source>Taiko Drum</source>
        <translation>Tamburo taiko</translation>
    </message>
    <message>
        <source>Melodic Tom</source>
        <translation>Tom melodico</translation>
    </message>
    <message>
        <source>Synth Drum</source>
        <translation>Batteria sintetica</translation>
    </message>
    <message>
        <source>Reverse Cymbal</source>
        <translation>Piatto al contrario</translation>
    </message>
    <message>
        <source>Guitar Fret Noise</source>
        <translation>Fruscio di corde</translation>
    </message>
    <message>
        <source>Breath Noise</source>
        <translation>Rumore di respiro</translation>
    </message>
    <message>
        <source>Seashore</source>
        <translation>Mare</translation>
    </message>
    <message>
        <source>Bird Tweet</source>
        <translation>Cinguettio</translation>
    </message>
    <message>
        <source>Telephone Ring</source>
        <translation>Squillo di telefono</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Elicottero</translation>
    </message>
    <message>
        <source>Applause</source>
        <translation>Applausi</translation>
    </message>
    <message>
        <source>Gunshot</source>
        <translation>Sparo</translation>
    </message>
    <message>
        <source>Instrument: %1</source>
        <extracomment>%1: a General MIDI instrument&apos;s name</extracomment>
        <translation>Strumento: %1</translation>
    </message>
</context>
<context>
    <name>KeySignatures</name>
    <message>
        <source>F Major/D Minor</source>
        <translation>Fa maggiore/Re minore</translation>
    </message>
    <message>
        <source>Bb Major/G minor</source>
        <translation>Sib maggiore/Sol minore</translation>
    </message>
    <message>
        <source>Eb Major/C minor</source>
        <translation>Mib maggiore/Do minore</translation>
    </message>
    <message>
        <source>Ab Major/F Minor</source>
        <translation>Lab maggiore/Fa minore</translation>
    </message>
    <message>
        <source>Db Major/Bb Minor</source>
        <translation>Reb maggiore/Sib minore</translation>
    </message>
    <message>
        <source>Gb Major/Eb Minor</source>
        <translation>Solb maggiore/Mib minore</translation>
    </message>
    <message>
        <source>Cb Major/Ab Minor</source>
        <translation>Dob maggiore/Lab minore</translation>
    </message>
    <message>
        <source>C Major/A Minor</source>
        <translation>Do maggiore/La minore</translation>
    </message>
    <message>
        <source>G Major/E Minor</source>
        <translation>Sol maggiore/Mi minore</translation>
    </message>
    <message>
        <source>D Major/B Minor</source>
        <translation>Re maggiore/Si minore</translation>
    </message>
    <message>
        <source>A Major/F# Minor</source>
        <translation>La maggiore/Fa# minore</translation>
    </message>
    <message>
        <source>E Major/C# Minor</source>
        <translation>Mi maggiore/Do# minore</translation>
    </message>
    <message>
        <source>B Major/G# Minor</source>
        <translation>Si maggiore/Sol# minore</translation>
    </message>
    <message>
        <source>F# Major/D# Minor</source>
        <translation>Fa# maggiore/Re# minore</translation>
    </message>
    <message>
        <source>C# Major/A# Minor</source>
        <translation>Do# maggiore/La# minore</translation>
    </message>
</context>
<context>
    <name>KeyboardBasics</name>
    <message>
        <source>The Black Keys have two names, sharps and flats.  The key is named with respect to the white key that appears to the right or left of it.   It is called a flat if it appears to the left of the white key, and is named a sharp if it appears to the right of a white key.  Therefore, C Sharp and D Flat are the same key. The distance between two keys of the same name is called an octave.  Click on the Octave button for more information.</source>
        <translation>I tasti neri hanno due nomi: diesis e bemolle.  Il tasto prende il nome dal tasto bianco che si trova alla sua destra o alla sua sinistra.   Si chiama bemolle se si trova a sinistra del tasto bianco, e diesis se si trova a destra di un tasto bianco.  Perciò Do diesis e Re bemolle sono lo stesso tasto. La distanza fra due tasti con lo stesso nome si chiama ottava.  Fai clic sul pulsante Ottava per saperne di più.</translation>
    </message>
    <message>
        <source>Sharps are named with respect to the name of the white key to the left of them.  Sharps are one-half step (semi-tone) higher on the music scale than the white key associated with it.  Sharps are usually associated with the black keys, two exceptions to this rule are E Sharp which is really F, and B Sharp which is really C.  Notice that there is no black key between E and F, or B and C.</source>
        <translation>I diesis prendono il nome dal tasto bianco alla loro sinistra.  Un diesis è un semitono (mezzo tono) più alto, nella scala musicale, del tasto bianco a cui è associato.  Di solito i diesis corrispondono ai tasti neri; due eccezioni a questa regola sono Mi diesis, che in realtà è Fa, e Si diesis, che in realtà è Do.  Nota che non c&apos;è nessun tasto nero fra Mi e Fa, né fra Si e Do.</translation>
    </message>
    <message>
        <source>Flats are named with respect to the name of the white key to the right of them.  A Flat is one-half step (semi-tone) lower on the music scale than the white key associated with it.  Flats are usually associated with the black keys, two exceptions to this rule are F Flat which is really E, and C Flat which is really B.  Notice that there is no black key between E and F, or B and C.</source>
        <translation>I bemolle prendono il nome dal tasto bianco alla loro destra.  Un bemolle è un semitono (mezzo tono) più basso, nella scala musicale, del tasto bianco a cui è associato.  Di solito i bemolle corrispondono ai tasti neri; due eccezioni a questa regola sono Fa bemolle, che in realtà è Mi, e Do bemolle, che in realtà è Si.  Nota che non c&apos;è nessun tasto nero fra Mi e Fa, né fra Si e Do.</translation>
    </message>
    <message>
        <source>The White Keys are named from A-G, and then the names repeat.  The distance between two keys of the same name is called an octave.  Click on the Octave button for more information.  </source>
        <translation>I tasti bianchi si chiamano Do, Re, Mi, Fa, Sol, La, Si (con le lettere C, D, E, F, G, A, B), e poi i nomi si ripetono.  La distanza fra due tasti con lo stesso nome si chiama ottava.  Fai clic sul pulsante Ottava per saperne di più.  </translation>
    </message>
    <message>
        <source>Middle C is located by finding the center most key named C on the piano keyboard.  It is represented on the sheet music by the note on the first ledger line between the bass and treble clefs.  The note that appears here has a small line drawn through the center of it.</source>
        <translation>Il Do centrale si trova cercando il tasto Do più vicino al centro della tastiera del pianoforte.  Sullo spartito è la nota sul primo taglio addizionale fra la chiave di basso e la chiave di violino.  La nota che compare qui è attraversata al centro da una piccola linea.</translation>
    </message>
    <message>
        <source>An octave is defined as the eighth full tone below or above a given tone.  What is important to remember is that for any given key (i.e. B), an octave is represented by the distance between that key and the next key of the same name on the piano.  This is shown by the lines on the graphic keyboard.  Notice that the tone is the same but the pitch (highness or lowness of sound) is higher (right) or lower (left).</source>
        <translation>L&apos;ottava è l&apos;ottavo grado sotto o sopra un suono dato.  Ciò che è importante ricordare è che per ogni tasto (per es. Si), un&apos;ottava è la distanza fra quel tasto e il tasto successivo con lo stesso nome sul pianoforte.  Lo mostrano le linee sulla tastiera disegnata.  Nota che la nota è la stessa, ma l&apos;altezza (quanto il suono è acuto o grave) è più alta (a destra) o più bassa (a sinistra).</translation>
    </message>
    <message>
        <source>Black Keys</source>
        <translation>Tasti neri</translation>
    </message>
    <message>
        <source>Sharps</source>
        <translation>Diesis</translation>
    </message>
    <message>
        <source>Flats</source>
        <translation>Bemolle</translation>
    </message>
    <message>
        <source>WhiteKeys</source>
        <translation>Tasti bianchi</translation>
    </message>
    <message>
        <source>Middle C</source>
        <translation>Do centrale</translation>
    </message>
    <message>
        <source>Octave</source>
        <translation>Ottava</translation>
    </message>
    <message>
        <source>Click on any of the question marks for more information! </source>
        <translation>Fai clic su un punto interrogativo per saperne di più! </translation>
    </message>
    <message>
        <source>Click on any of the question marks around the keyboard to obtain more information about the piano keyboard.
</source>
        <translation>Fai clic su uno dei punti interrogativi intorno alla tastiera per saperne di più sulla tastiera del pianoforte.
</translation>
    </message>
    <message>
        <source>%1 sharp on the treble staff</source>
        <translation>%1 diesis sul pentagramma in chiave di violino</translation>
    </message>
    <message>
        <source>%1 flat on the treble staff</source>
        <translation>%1 bemolle sul pentagramma in chiave di violino</translation>
    </message>
    <message>
        <source>%1 sharp on the bass staff</source>
        <translation>%1 diesis sul pentagramma in chiave di basso</translation>
    </message>
    <message>
        <source>%1 flat on the bass staff</source>
        <translation>%1 bemolle sul pentagramma in chiave di basso</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>The new language takes effect the next time Klavorin starts.</source>
        <translation>La nuova lingua sarà usata al prossimo avvio di Klavorin.</translation>
    </message>
</context>
<context>
    <name>Lessons</name>
    <message>
        <source>Chord Encyclopedia</source>
        <translation>Enciclopedia degli accordi</translation>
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
    <name>MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Music On</source>
        <translation>&amp;Musica attiva</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Impostazioni</translation>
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
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <source>&amp;About Klavorin</source>
        <translation>&amp;Informazioni su Klavorin</translation>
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
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Keyboard Basics</source>
        <translation>&amp;Basi della tastiera</translation>
    </message>
    <message>
        <source>M&amp;ain Menu</source>
        <translation>&amp;Menu principale</translation>
    </message>
    <message>
        <source>N&amp;ame That Note</source>
        <translation>&amp;Indovina la nota</translation>
    </message>
    <message>
        <source>&amp;Note Tutor</source>
        <translation>&amp;Lettura delle note</translation>
    </message>
    <message>
        <source>&amp;Chord Encyclopedia</source>
        <translation>&amp;Enciclopedia degli accordi</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>Reset Score</source>
        <translation>Azzera punteggio</translation>
    </message>
    <message>
        <source>Practise my weak notes</source>
        <translation>Ripassa le note che sbagli di più</translation>
    </message>
    <message>
        <source>&amp;Keyboard</source>
        <translation>&amp;Tastiera</translation>
    </message>
    <message>
        <source>&amp;Name That Note</source>
        <translation>&amp;Indovina la nota</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Registra</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>Ri&amp;produci</translation>
    </message>
    <message>
        <source>&amp;Sticky Keys</source>
        <translation>&amp;Tasti persistenti</translation>
    </message>
    <message>
        <source>&amp;Demo Fur Elise</source>
        <translation>&amp;Demo Per Elisa</translation>
    </message>
    <message>
        <source>&amp;Guess Timer</source>
        <translation>Tempo &amp;limite</translation>
    </message>
    <message>
        <source>&amp;Notation</source>
        <translation>&amp;Notazione</translation>
    </message>
    <message>
        <source>&amp;Standard</source>
        <extracomment>Notation: notes named by letters (C, D, E...)</extracomment>
        <translation>&amp;Alfabetica</translation>
    </message>
    <message>
        <source>S&amp;olfeggio</source>
        <extracomment>Notation: notes named by syllables (Do, Re, Mi...)</extracomment>
        <translation>&amp;Solfeggio</translation>
    </message>
    <message>
        <source>&amp;Progress...</source>
        <translation>&amp;Progressi...</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Cannot open the MIDI port, some other application may
be using the device, or your MIDI in setup has the wrong value.
 You will not have sound unless you
close that application and re-start the Klavorin</source>
        <translation>Impossibile aprire la porta MIDI: forse un&apos;altra applicazione
sta usando il dispositivo, oppure l&apos;ingresso MIDI impostato non è corretto.
 Non avrai audio finché non
chiudi quell&apos;applicazione e riavvii Klavorin</translation>
    </message>
    <message>
        <source>100 Guesses!  Did you know you could press the right 
mouse button when over the Ear Button and get the answer? 
It is cheating, but I think you might need it! 
I&apos;m going to reset the guess count to zero.</source>
        <translation>100 tentativi!  Sapevi che puoi premere il tasto destro 
del mouse sul pulsante dell&apos;orecchio per avere la risposta? 
È barare, ma credo che ti possa servire! 
Riporto a zero il conteggio dei tentativi.</translation>
    </message>
    <message>
        <source>The &apos;Guess Time&apos; must be greater than or equal to 1 second.</source>
        <translation>Il &apos;Tempo limite&apos; deve essere maggiore o uguale a 1 secondo.</translation>
    </message>
    <message>
        <source>There is no previous recording to play.</source>
        <translation>Non c&apos;è nessuna registrazione precedente da riprodurre.</translation>
    </message>
    <message>
        <source>Error writing the recording file TEST.DAT, the disk may be full.
Recording has stopped; the notes played before are kept.
Error Code:1008</source>
        <translation>Errore nella scrittura del file di registrazione TEST.DAT, il disco potrebbe essere pieno.
La registrazione si è interrotta; le note suonate prima sono conservate.
Codice di errore:1008</translation>
    </message>
    <message>
        <source>The files necessary to adjust for large fonts 
cannot be found; this WILL cause errors.
Please contact Technical Support</source>
        <translation>I file necessari per adattarsi ai caratteri grandi 
non sono stati trovati; questo CAUSERÀ degli errori.
Contatta l&apos;assistenza tecnica</translation>
    </message>
    <message>
        <source>Error opening Registry Root Key for Klavorin 
registration.
Please contact Technical Support</source>
        <translation>Errore nell&apos;apertura della chiave radice del Registro per la 
registrazione di Klavorin.
Contatta l&apos;assistenza tecnica</translation>
    </message>
    <message>
        <source>Error creating Registry Key for Klavorin 
registration.
Please contact Technical Support</source>
        <translation>Errore nella creazione della chiave del Registro per la 
registrazione di Klavorin.
Contatta l&apos;assistenza tecnica</translation>
    </message>
    <message>
        <source>No MIDI devices found, please check that your sound card is setup for MIDI output.
Error Code:1014</source>
        <translation>Nessun dispositivo MIDI trovato: verifica che la scheda audio sia configurata per l&apos;uscita MIDI.
Codice di errore:1014</translation>
    </message>
    <message>
        <source>Error opening sound file:%1/opening.mid
Error Code:1013</source>
        <translation>Errore nell&apos;apertura del file audio:%1/opening.mid
Codice di errore:1013</translation>
    </message>
    <message>
        <source>Klavorin Error Message</source>
        <translation>Messaggio di errore di Klavorin</translation>
    </message>
    <message>
        <source>Klavorin Information</source>
        <translation>Informazioni di Klavorin</translation>
    </message>
    <message>
        <source>Klavorin Error Display</source>
        <translation>Errore di Klavorin</translation>
    </message>
    <message>
        <source>The &apos;Guess Time&apos; must be less than or equal to 65.535 seconds.</source>
        <translation>Il &apos;Tempo limite&apos; deve essere minore o uguale a 65,535 secondi.</translation>
    </message>
</context>
<context>
    <name>MidiInput</name>
    <message>
        <source>There may be a conflict with another application
Try closing that application and re-run Klavorin.</source>
        <translation>Potrebbe esserci un conflitto con un&apos;altra applicazione
Prova a chiudere quell&apos;applicazione e a riavviare Klavorin.</translation>
    </message>
    <message>
        <source>Error Opening MIDI port for Reading. 
Error Code:%1 - %2
%3
Setting to PC Speaker</source>
        <extracomment>%1: error code, %2: the MIDI library&apos;s message, %3: the conflict lines</extracomment>
        <translation>Errore nell&apos;apertura della porta MIDI in lettura. 
Codice di errore:%1 - %2
%3
Passaggio all&apos;altoparlante del PC</translation>
    </message>
    <message>
        <source>Error Opening MIDI port for Reading. Error Code:%1
%2
%3</source>
        <extracomment>%1: error code, %2: the conflict lines, %3: the MIDI library&apos;s message</extracomment>
        <translation>Errore nell&apos;apertura della porta MIDI in lettura. Codice di errore:%1
%2
%3</translation>
    </message>
    <message>
        <source>No error.</source>
        <translation>Nessun errore.</translation>
    </message>
    <message>
        <source>The MIDI input device is not present.</source>
        <translation>Il dispositivo di ingresso MIDI non è presente.</translation>
    </message>
    <message>
        <source>The MIDI input device is in use by another program.</source>
        <translation>Il dispositivo di ingresso MIDI è usato da un altro programma.</translation>
    </message>
    <message>
        <source>The MIDI input device is not open.</source>
        <translation>Il dispositivo di ingresso MIDI non è aperto.</translation>
    </message>
    <message>
        <source>The MIDI system refused to open the device.</source>
        <translation>Il sistema MIDI si è rifiutato di aprire il dispositivo.</translation>
    </message>
    <message>
        <source>There is not enough memory to open the MIDI input.</source>
        <translation>Memoria insufficiente per aprire l&apos;ingresso MIDI.</translation>
    </message>
    <message>
        <source>The request to the MIDI input was not valid.</source>
        <translation>La richiesta all&apos;ingresso MIDI non era valida.</translation>
    </message>
    <message>
        <source>Unknown MIDI input error.</source>
        <translation>Errore sconosciuto dell&apos;ingresso MIDI.</translation>
    </message>
</context>
<context>
    <name>PianoKeyboard</name>
    <message>
        <source>%1, pressed</source>
        <extracomment>A key held down, as a screen reader names it: &quot;C sharp 4, pressed&quot;</extracomment>
        <translation>%1, premuto</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>PIANO  ·  NOTES  ·  CHORDS</source>
        <extracomment>The splash&apos;s caption under the title, in capitals</extracomment>
        <translation>PIANOFORTE  ·  NOTE  ·  ACCORDI</translation>
    </message>
</context>
<context>
    <name>Product</name>
    <message>
        <source>Version 3.02</source>
        <translation>Versione 3.02</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>found at the first guess</source>
        <translation>trovate al primo tentativo</translation>
    </message>
    <message>
        <source>right at the first guess</source>
        <translation>giuste al primo tentativo</translation>
    </message>
    <message>
        <source>guesses per note</source>
        <translation>tentativi per nota</translation>
    </message>
    <message>
        <source>median seconds</source>
        <translation>secondi (mediana)</translation>
    </message>
    <message>
        <source>No answers yet.</source>
        <translation>Ancora nessuna risposta.</translation>
    </message>
    <message>
        <source>1 practice day.</source>
        <translation>1 giorno di esercizio.</translation>
    </message>
    <message>
        <source>%1 practice days.</source>
        <extracomment>More than one day</extracomment>
        <translation>%1 giorni di esercizio.</translation>
    </message>
    <message>
        <source>%1: %2, %3% %4, %5 %6.</source>
        <extracomment>A day: %1 date, %2 answers, %3 percent, %4 what the percent counts, %5 figure, %6 its name (&quot;2026-03-01: 4 answers, 75% right at the first guess, 2.5 median seconds.&quot;)</extracomment>
        <translation>%1: %2, %3% %4, %5 %6.</translation>
    </message>
    <message>
        <source>1 answer</source>
        <translation>1 risposta</translation>
    </message>
    <message>
        <source>%1 answers</source>
        <extracomment>More than one answer</extracomment>
        <translation>%1 risposte</translation>
    </message>
    <message>
        <source>No answers yet</source>
        <translation>Ancora nessuna risposta</translation>
    </message>
</context>
<context>
    <name>ProgressStore</name>
    <message>
        <source>The progress file %1 is damaged and cannot be set aside. Answers are not kept until Klavorin starts again.</source>
        <translation>Il file dei progressi %1 è danneggiato e non può essere messo da parte. Le risposte non vengono conservate fino al prossimo avvio di Klavorin.</translation>
    </message>
    <message>
        <source>The progress file %1 was damaged or not Klavorin&apos;s. It was kept as %2 and a new one started.</source>
        <translation>Il file dei progressi %1 era danneggiato o non apparteneva a Klavorin. È stato conservato come %2 e ne è stato iniziato uno nuovo.</translation>
    </message>
    <message>
        <source>The progress file %1 is in use by another copy of Klavorin. Answers of this session are not kept.</source>
        <translation>Il file dei progressi %1 è usato da un&apos;altra copia di Klavorin. Le risposte di questa sessione non vengono conservate.</translation>
    </message>
    <message>
        <source>The progress file %1 was written by a newer Klavorin and is left as it is. Answers of this session are not kept.</source>
        <translation>Il file dei progressi %1 è stato scritto da una versione più recente di Klavorin e viene lasciato com&apos;è. Le risposte di questa sessione non vengono conservate.</translation>
    </message>
    <message>
        <source>Progress cannot be kept: %1 cannot be written. The lessons go on without it.</source>
        <translation>Non è possibile conservare i progressi: non si può scrivere %1. Le lezioni continuano senza.</translation>
    </message>
    <message>
        <source>Progress cannot be kept: writing %1 failed (%2). The lessons go on without it.</source>
        <translation>Non è possibile conservare i progressi: la scrittura di %1 non è riuscita (%2). Le lezioni continuano senza.</translation>
    </message>
    <message>
        <source>Progress cannot be cleared: writing %1 failed (%2).</source>
        <translation>Non è possibile cancellare i progressi: la scrittura di %1 non è riuscita (%2).</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>treble clef</source>
        <translation>chiave di violino</translation>
    </message>
    <message>
        <source>bass clef</source>
        <translation>chiave di basso</translation>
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
        <translation>Sol</translation>
    </message>
    <message>
        <source>La</source>
        <translation>La</translation>
    </message>
    <message>
        <source>Te</source>
        <extracomment>B on the Great Staff (the note names elsewhere call it &quot;Ti&quot;)</extracomment>
        <translation>Si</translation>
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
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 sharp %2</source>
        <extracomment>A sharp note and its octave: &quot;C sharp 4&quot;</extracomment>
        <translation>%1 diesis %2</translation>
    </message>
    <message>
        <source>%1 flat %2</source>
        <extracomment>A flat note and its octave: &quot;E flat 4&quot;</extracomment>
        <translation>%1 bemolle %2</translation>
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
        <translation>C#</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Eb</source>
        <translation>Eb</translation>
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
        <translation>F#</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Ab</source>
        <translation>Ab</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Bb</source>
        <translation>Bb</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
</context>
<context>
    <name>Verdicts</name>
    <message>
        <source>That is not the correct key, you pressed &apos;%1&apos;.</source>
        <translation>Non è il tasto giusto, hai premuto &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>That is not the correct key, you pressed &apos;%1&apos;</source>
        <translation>Non è il tasto giusto, hai premuto &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Correct, press the Note Button or Middle C for a new note!</source>
        <translation>Esatto! Premi Nuova nota o il Do centrale per un&apos;altra nota!</translation>
    </message>
    <message>
        <source>Your answer was correct, press the Note Button or Middle C for a new note.</source>
        <translation>Risposta esatta: premi Nuova nota o il Do centrale per un&apos;altra nota.</translation>
    </message>
    <message>
        <source>Correct note but it is in the wrong octave.</source>
        <translation>Nota giusta, ma nell&apos;ottava sbagliata.</translation>
    </message>
</context>
<context>
    <name>lessons::ChordKeysPicture</name>
    <message>
        <source>Keyboard from C4 to E7</source>
        <translation>Tastiera da Do4 a Mi7</translation>
    </message>
</context>
<context>
    <name>lessons::FrmChord</name>
    <message>
        <source>Keyboard from C4 to E7</source>
        <translation>Tastiera da Do4 a Mi7</translation>
    </message>
    <message>
        <source>Key</source>
        <extracomment>The chord&apos;s root note, chosen in the list below</extracomment>
        <translation>Fondamentale</translation>
    </message>
    <message>
        <source>Chord Name</source>
        <translation>Accordo</translation>
    </message>
    <message>
        <source>Hear and See</source>
        <translation>Senti e vedi</translation>
    </message>
    <message>
        <source>Hold to see the chord on the keyboard and hear it.</source>
        <translation>Tieni premuto per vedere l&apos;accordo sulla tastiera e ascoltarlo.</translation>
    </message>
</context>
<context>
    <name>lessons::FrmGuess</name>
    <message>
        <source>Klavorin - Guess Timer</source>
        <translation>Klavorin - Tempo limite</translation>
    </message>
    <message>
        <source>Guess Timer On</source>
        <translation>Tempo limite attivo</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>By turning the timer on, Klavorin will time your guess when you are in &apos;Guess Note&apos; mode.  If the time has elapsed and you have not guessed the note, Klavorin will automatically show and play the correct note.</source>
        <translation>Con il tempo limite attivo, Klavorin cronometra la tua risposta nella modalità &apos;Trova la nota&apos;.  Se il tempo è scaduto e non hai indovinato la nota, Klavorin mostra e suona da solo la nota giusta.</translation>
    </message>
</context>
<context>
    <name>lessons::FrmKeyboard</name>
    <message>
        <source>Three octaves of piano keys, named</source>
        <translation>Tre ottave di tasti del pianoforte, con i nomi</translation>
    </message>
    <message>
        <source>More information</source>
        <translation>Altre informazioni</translation>
    </message>
    <message>
        <source>Click on a</source>
        <translation>Fai clic su un</translation>
    </message>
    <message>
        <source>to find out</source>
        <translation>per saperne</translation>
    </message>
    <message>
        <source>more!</source>
        <translation>di più!</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Spiegazione</translation>
    </message>
    <message>
        <source>Key signatures</source>
        <translation>Armature</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastiera</translation>
    </message>
    <message>
        <source>Key Signatures</source>
        <translation>Armature</translation>
    </message>
    <message>
        <source>Great Staff</source>
        <translation>Doppio pentagramma</translation>
    </message>
    <message>
        <source>Click on the keysignature you would like to see and hear.</source>
        <translation>Fai clic sull&apos;armatura che vuoi vedere e ascoltare.</translation>
    </message>
    <message>
        <source>The Great Staff, shows the names and positions of the notes on both the Treble (top) and Bass (bottom) staves. Notice that Middle C (the far left note) is the same for both the Treble and Bass.</source>
        <translation>Il doppio pentagramma mostra i nomi e le posizioni delle note sia sul pentagramma in chiave di violino (in alto) sia su quello in chiave di basso (in basso). Nota che il Do centrale (la nota più a sinistra) è lo stesso per entrambe le chiavi.</translation>
    </message>
</context>
<context>
    <name>lessons::FrmNameNote</name>
    <message>
        <source>Hear Note</source>
        <translation>Senti la nota</translation>
    </message>
    <message>
        <source>Left button: hear the note again. Right button: show the answer.</source>
        <translation>Tasto sinistro: risenti la nota. Tasto destro: mostra la risposta.</translation>
    </message>
    <message>
        <source>New Note</source>
        <translation>Nuova nota</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Orvin, well done</source>
        <translation>Orvin, bravo</translation>
    </message>
    <message>
        <source>Well done!</source>
        <translation>Bravo!</translation>
    </message>
    <message>
        <source>Range To Generate Notes</source>
        <translation>Estensione delle note</translation>
    </message>
    <message>
        <source>Middle C and Higher</source>
        <translation>Do centrale e sopra</translation>
    </message>
    <message>
        <source>Middle C and Lower</source>
        <translation>Do centrale e sotto</translation>
    </message>
    <message>
        <source>Entire Keyboard</source>
        <translation>Tutta la tastiera</translation>
    </message>
    <message>
        <source>Generate Only</source>
        <translation>Solo queste note</translation>
    </message>
    <message>
        <source>Select names to hear only those notes; select none for all notes.</source>
        <translation>Seleziona dei nomi per ascoltare solo quelle note; nessuno per tutte le note.</translation>
    </message>
    <message>
        <source>Number of Guesses for this Note</source>
        <translation>Tentativi per questa nota</translation>
    </message>
    <message>
        <source>Number of Notes Guessed</source>
        <translation>Note indovinate</translation>
    </message>
    <message>
        <source>Average Number of Guesses</source>
        <translation>Media dei tentativi</translation>
    </message>
    <message>
        <source>Ctrl+R shows the answer.</source>
        <translation>Ctrl+R mostra la risposta.</translation>
    </message>
</context>
<context>
    <name>lessons::FrmNoteTutor</name>
    <message>
        <source>Mode</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>Play Keyboard</source>
        <translation>Suona la tastiera</translation>
    </message>
    <message>
        <source>Guess Note</source>
        <translation>Trova la nota</translation>
    </message>
    <message>
        <source>Clef of the new notes</source>
        <translation>Chiave delle nuove note</translation>
    </message>
    <message>
        <source>New Note</source>
        <translation>Nuova nota</translation>
    </message>
    <message>
        <source>Hear and See</source>
        <translation>Senti e vedi</translation>
    </message>
    <message>
        <source>Note name</source>
        <translation>Nome della nota</translation>
    </message>
    <message>
        <source>Orvin, time is up</source>
        <translation>Orvin, tempo scaduto</translation>
    </message>
    <message>
        <source>Time is up!</source>
        <translation>Tempo scaduto!</translation>
    </message>
    <message>
        <source>Treble</source>
        <extracomment>The clef button: treble clef or bass clef</extracomment>
        <translation>Violino</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Error:%1 occurred when attempting to open PLAY file...</source>
        <translation>Errore %1 durante l&apos;apertura del file da riprodurre...</translation>
    </message>
</context>
<context>
    <name>lessons::FrmProgress</name>
    <message>
        <source>Klavorin - Progress</source>
        <translation>Klavorin - Progressi</translation>
    </message>
    <message>
        <source>N&amp;ame That Note</source>
        <translation>&amp;Indovina la nota</translation>
    </message>
    <message>
        <source>&amp;Note Tutor</source>
        <translation>&amp;Lettura delle note</translation>
    </message>
    <message>
        <source>&amp;Clear Progress...</source>
        <translation>&amp;Cancella progressi...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Esporta...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Clear every kept answer of both lessons? This cannot be undone.</source>
        <translation>Cancellare tutte le risposte conservate di entrambe le lezioni? L&apos;operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>Export Progress</source>
        <translation>Esporta i progressi</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Valori separati da virgola (*.csv)</translation>
    </message>
    <message>
        <source>The progress could not be written to %1.</source>
        <translation>Non è stato possibile scrivere i progressi in %1.</translation>
    </message>
</context>
<context>
    <name>lessons::PianoKeyboard</name>
    <message>
        <source>Piano keyboard</source>
        <translation>Tastiera del pianoforte</translation>
    </message>
    <message>
        <source>Letter keys A to apostrophe play from %1, W to P the black keys; Z and X change the octave</source>
        <translation>I tasti delle lettere da A all&apos;apostrofo suonano da %1, da W a P i tasti neri; Z e X cambiano ottava</translation>
    </message>
</context>
<context>
    <name>lessons::ProgressPage</name>
    <message>
        <source>Name That Note</source>
        <translation>Indovina la nota</translation>
    </message>
    <message>
        <source>Note Tutor</source>
        <translation>Lettura delle note</translation>
    </message>
    <message>
        <source>%1 by practice day</source>
        <translation>%1 per giorno di esercizio</translation>
    </message>
    <message>
        <source>Notes missed at the first guess:</source>
        <translation>Note sbagliate al primo tentativo:</translation>
    </message>
    <message>
        <source>Keyboard of missed notes</source>
        <translation>Tastiera delle note sbagliate</translation>
    </message>
    <message>
        <source>never missed</source>
        <translation>mai sbagliata</translation>
    </message>
    <message>
        <source>half the time</source>
        <translation>metà delle volte</translation>
    </message>
    <message>
        <source>every time</source>
        <translation>ogni volta</translation>
    </message>
    <message>
        <source>never asked (a plain key)</source>
        <translation>mai chiesta (tasto senza colore)</translation>
    </message>
    <message>
        <source>Ten weakest notes:</source>
        <translation>Le dieci note più deboli:</translation>
    </message>
    <message>
        <source>Ten weakest notes</source>
        <translation>Le dieci note più deboli</translation>
    </message>
    <message>
        <source>1 answer</source>
        <translation>1 risposta</translation>
    </message>
    <message>
        <source>%1 answers</source>
        <translation>%1 risposte</translation>
    </message>
    <message>
        <source>1 practice day</source>
        <translation>1 giorno di esercizio</translation>
    </message>
    <message>
        <source>%1 practice days</source>
        <translation>%1 giorni di esercizio</translation>
    </message>
    <message>
        <source>No answers kept yet.</source>
        <translation>Ancora nessuna risposta conservata.</translation>
    </message>
    <message>
        <source>%1 over %2.</source>
        <translation>%1 in %2.</translation>
    </message>
    <message>
        <source>missed %1 of %2 at the first guess</source>
        <translation>sbagliata %1 volte su %2 al primo tentativo</translation>
    </message>
    <message>
        <source>never asked</source>
        <translation>mai chiesta</translation>
    </message>
    <message>
        <source>%1 (%2 of %3)</source>
        <translation>%1 (%2 su %3)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>No note missed yet</source>
        <translation>Ancora nessuna nota sbagliata</translation>
    </message>
</context>
<context>
    <name>lessons::StaffDisplay</name>
    <message>
        <source>note</source>
        <translation>nota</translation>
    </message>
    <message>
        <source>question</source>
        <translation>domanda</translation>
    </message>
    <message>
        <source>sharp</source>
        <translation>diesis</translation>
    </message>
    <message>
        <source>flat</source>
        <translation>bemolle</translation>
    </message>
</context>
<context>
    <name>lessons::StaffWidget</name>
    <message>
        <source>sharp</source>
        <translation>diesis</translation>
    </message>
    <message>
        <source>flat</source>
        <translation>bemolle</translation>
    </message>
</context>
<context>
    <name>platform::HelpWindow</name>
    <message>
        <source>Help Topics</source>
        <translation>Argomenti della guida</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <source>&amp;Type the first letters of a word:</source>
        <translation>Scrivi le &amp;prime lettere di una parola:</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Indice</translation>
    </message>
</context>
<context>
    <name>shell::FrmAboutProduct</name>
    <message>
        <source>Klavorin emblem</source>
        <translation>Emblema di Klavorin</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Info di &amp;sistema...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 cannot find the Microsoft utility used to check system information, your registry indicates that msinfo.exe is not installed.</source>
        <extracomment>%1: the product&apos;s title</extracomment>
        <translation>%1 non trova l&apos;utilità Microsoft usata per controllare le informazioni di sistema: il registro indica che msinfo.exe non è installato.</translation>
    </message>
    <message>
        <source>%1 cannot find the Microsoft utility used to check system information, your registry indicates the utility should be at the following location: %2</source>
        <extracomment>%1: the product&apos;s title, %2: a folder</extracomment>
        <translation>%1 non trova l&apos;utilità Microsoft usata per controllare le informazioni di sistema: il registro indica che l&apos;utilità dovrebbe trovarsi in questa posizione: %2</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1: the product&apos;s title</extracomment>
        <translation>Informazioni su %1</translation>
    </message>
</context>
<context>
    <name>shell::FrmSplash</name>
    <message>
        <source>Klavorin splash picture</source>
        <translation>Immagine di avvio di Klavorin</translation>
    </message>
    <message>
        <source>Learn the piano keyboard, notes on the staff and chords.
Getting the sound ready...</source>
        <translation>Impara la tastiera del pianoforte, le note sul pentagramma e gli accordi.
Preparazione dell&apos;audio...</translation>
    </message>
</context>
<context>
    <name>shell::FrmTitle</name>
    <message>
        <source>Klavorin title picture</source>
        <translation>Immagine del titolo di Klavorin</translation>
    </message>
</context>
<context>
    <name>sound::FrmSetup</name>
    <message>
        <source>Klavorin - Setup Screen</source>
        <translation>Klavorin - Impostazioni</translation>
    </message>
    <message>
        <source>MIDI Output Device</source>
        <translation>Uscita MIDI</translation>
    </message>
    <message>
        <source>(PC Sound Card)</source>
        <translation>(Scheda audio del PC)</translation>
    </message>
    <message>
        <source>MIDI In Device</source>
        <translation>Ingresso MIDI</translation>
    </message>
    <message>
        <source>(External MIDI device/keyboard)</source>
        <translation>(Dispositivo o tastiera MIDI esterna)</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>Strumento</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
