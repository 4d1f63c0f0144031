<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>Chords</name>
    <message>
        <source>Root Position</source>
        <translation>Estado fundamental</translation>
    </message>
    <message>
        <source>First Inversion</source>
        <translation>Primera inversión</translation>
    </message>
    <message>
        <source>Second Inversion</source>
        <translation>Segunda inversión</translation>
    </message>
    <message>
        <source>Third Inversion</source>
        <translation>Tercera inversión</translation>
    </message>
    <message>
        <source>Only the root position is shown for this chord.</source>
        <translation>Este acorde solo se muestra en estado fundamental.</translation>
    </message>
    <message>
        <source>Alternate Name: %1</source>
        <extracomment>%1: the chord&apos;s other symbols, separated by &quot;;&quot; (M;Maj)</extracomment>
        <translation>Otro nombre: %1</translation>
    </message>
    <message>
        <source>%1 %2 : %3</source>
        <extracomment>The chord shown: %1 its root, %2 its type, %3 its position (C Major : Root Position)</extracomment>
        <translation>%1 %2 : %3</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>Mayor</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Menor</translation>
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
        <translation>Mayor 7</translation>
    </message>
    <message>
        <source>Minor 7</source>
        <translation>Menor 7</translation>
    </message>
    <message>
        <source>Dim</source>
        <translation>Dim</translation>
    </message>
    <message>
        <source>Dim 7</source>
        <translation>Dim 7</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>Aum</translation>
    </message>
    <message>
        <source>Aug 7</source>
        <translation>Aum 7</translation>
    </message>
    <message>
        <source>Sus 4</source>
        <translation>Sus 4</translation>
    </message>
    <message>
        <source>Minor 7 Flat 5</source>
        <translation>Menor 7 bemol 5</translation>
    </message>
    <message>
        <source>9</source>
        <extracomment>Chord type: the chord named by its number alone (sixth, seventh, ninth chord)</extracomment>
        <translation>9</translation>
    </message>
    <message>
        <source>Major 9</source>
        <translation>Mayor 9</translation>
    </message>
    <message>
        <source>Minor 9</source>
        <translation>Menor 9</translation>
    </message>
    <message>
        <source>Minor 11</source>
        <translation>Menor 11</translation>
    </message>
    <message>
        <source>C</source>
        <extracomment>Chord root: a note name</extracomment>
        <translation>Do</translation>
    </message>
    <message>
        <source>D Flat</source>
        <translation>Re bemol</translation>
    </message>
    <message>
        <source>D</source>
        <extracomment>Chord root: a note name</extracomment>
        <translation>Re</translation>
    </message>
    <message>
        <source>E Flat</source>
        <translation>Mi bemol</translation>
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
        <translation>Fa sostenido</translation>
    </message>
    <message>
        <source>G</source>
        <extracomment>Chord root: a note name</extracomment>
        <translation>Sol</translation>
    </message>
    <message>
        <source>A Flat</source>
        <translation>La bemol</translation>
    </message>
    <message>
        <source>A</source>
        <extracomment>Chord root: a note name</extracomment>
        <translation>La</translation>
    </message>
    <message>
        <source>B Flat</source>
        <translation>Si bemol</translation>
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
        <translation>Sintetizador integrado (General MIDI)</translation>
    </message>
</context>
<context>
    <name>HelpFile</name>
    <message>
        <source>The help file %1 cannot be read.</source>
        <translation>No se puede leer el archivo de ayuda %1.</translation>
    </message>
    <message>
        <source> It is missing or cannot be opened.</source>
        <translation> Falta o no se puede abrir.</translation>
    </message>
    <message>
        <source> It is too large to be a help file.</source>
        <translation> Es demasiado grande para ser un archivo de ayuda.</translation>
    </message>
    <message>
        <source> It holds no help topics; it may be damaged.</source>
        <translation> No contiene temas de ayuda; puede estar dañado.</translation>
    </message>
</context>
<context>
    <name>Instruments</name>
    <message>
        <source>Acoustic Grand Piano</source>
        <translation>Piano de cola acústico</translation>
    </message>
    <message>
        <source>Bright Acoustic Piano</source>
        <translation>Piano acústico brillante</translation>
    </message>
    <message>
        <source>Electric Grand Piano</source>
        <translation>Piano de cola eléctrico</translation>
    </message>
    <message>
        <source>Honky -tonk Piano</source>
        <translation>Piano honky-tonk</translation>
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
        <translation>Clavecín</translation>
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
        <translation>Caja de música</translation>
    </message>
    <message>
        <source>Vibra-phone</source>
        <translation>Vibráfono</translation>
    </message>
    <message>
        <source>Marimba</source>
        <translation>Marimba</translation>
    </message>
    <message>
        <source>Xylo-phone</source>
        <translation>Xilófono</translation>
    </message>
    <message>
        <source>Tubular Bells</source>
        <translation>Campanas tubulares</translation>
    </message>
    <message>
        <source>Dulcimer</source>
        <translation>Dulcémele</translation>
    </message>
    <message>
        <source>Hammond Organ</source>
        <translation>Órgano Hammond</translation>
    </message>
    <message>
        <source>Percuss. Organ</source>
        <translation>Órgano percusivo</translation>
    </message>
    <message>
        <source>Rock Organ</source>
        <translation>Órgano de rock</translation>
    </message>
    <message>
        <source>Church Organ</source>
        <translation>Órgano de iglesia</translation>
    </message>
    <message>
        <source>Reed Organ</source>
        <translation>Armonio</translation>
    </message>
    <message>
        <source>Accordion</source>
        <translation>Acordeón</translation>
    </message>
    <message>
        <source>Harmonica</source>
        <translation>Armónica</translation>
    </message>
    <message>
        <source>Tango Accordion</source>
        <translation>Bandoneón</translation>
    </message>
    <message>
        <source>Acoustic Guitar (nylon)</source>
        <translation>Guitarra acústica (nailon)</translation>
    </message>
    <message>
        <source>Acoustic Guitar (steel)</source>
        <translation>Guitarra acústica (acero)</translation>
    </message>
    <message>
        <source>Electric Guitar (jazz)</source>
        <translation>Guitarra eléctrica (jazz)</translation>
    </message>
    <message>
        <source>Electric Guitar (clean)</source>
        <translation>Guitarra eléctrica (limpia)</translation>
    </message>
    <message>
        <source>Electric Guitar (muted)</source>
        <translation>Guitarra eléc. (apagada)</translation>
    </message>
    <message>
        <source>Overdriven Guitar</source>
        <translation>Guitarra saturada</translation>
    </message>
    <message>
        <source>Distortion Guitar</source>
        <translation>Guitarra con distorsión</translation>
    </message>
    <message>
        <source>Guitar Harmonics</source>
        <translation>Armónicos de guitarra</translation>
    </message>
    <message>
        <source>Acoustic Bass</source>
        <translation>Bajo acústico</translation>
    </message>
    <message>
        <source>Electric Bass (finger)</source>
        <translation>Bajo eléctrico (dedos)</translation>
    </message>
    <message>
        <source>Electric Bass (pick)</source>
        <translation>Bajo eléctrico (púa)</translation>
    </message>
    <message>
        <source>Fretless Bass</source>
        <translation>Bajo sin trastes</translation>
    </message>
    <message>
        <source>Slap Bass 1</source>
        <translation>Bajo slap 1</translation>
    </message>
    <message>
        <source>Slap Bass 2</source>
        <translation>Bajo slap 2</translation>
    </message>
    <message>
        <source>Synth Bass 1</source>
        <translation>Bajo sintetizado 1</translation>
    </message>
    <message>
        <source>Synth Bass 2</source>
        <translation>Bajo sintetizado 2</translation>
    </message>
    <message>
        <source>Violin</source>
        <translation>Violín</translation>
    </message>
    <message>
        <source>Viola</source>
        <translation>Viola</translation>
    </message>
    <message>
        <source>Cello</source>
        <translation>Violonchelo</translation>
    </message>
    <message>
        <source>Contra Bass</source>
        <translation>Contrabajo</translation>
    </message>
    <message>
        <source>Tremolo Strings</source>
        <translation>Cuerdas en trémolo</translation>
    </message>
    <message>
        <source>Pizzicato Strings</source>
        <translation>Cuerdas en pizzicato</translation>
    </message>
    <message>
        <source>Orchestral Harp</source>
        <translation>Arpa de orquesta</translation>
    </message>
    <message>
        <source>Timpani</source>
        <translation>Timbales</translation>
    </message>
    <message>
        <source>String Ensemble 1</source>
        <translation>Conjunto de cuerdas 1</translation>
    </message>
    <message>
        <source>String Ensemble 2</source>
        <translation>Conjunto de cuerdas 2</translation>
    </message>
    <message>
        <source>Synth Strings 1</source>
        <translation>Cuerdas sintetizadas 1</translation>
    </message>
    <message>
        <source>Synth Strings 2</source>
        <translation>Cuerdas sintetizadas 2</translation>
    </message>
    <message>
        <source>Choir Aahs</source>
        <translation>Coro «aah»</translation>
    </message>
    <message>
        <source>Voice Oohs</source>
        <translation>Voces «ooh»</translation>
    </message>
    <message>
        <source>Synth Voice</source>
        <translation>Voz sintetizada</translation>
    </message>
    <message>
        <source>Orchestra Hit</source>
        <translation>Golpe de orquesta</translation>
    </message>
    <message>
        <source>Trumpet</source>
        <translation>Trompeta</translation>
    </message>
    <message>
        <source>Trombone</source>
        <translation>Trombón</translation>
    </message>
    <message>
        <source>Tuba</source>
        <translation>Tuba</translation>
    </message>
    <message>
        <source>Muted Trumpet</source>
        <translation>Trompeta con sordina</translation>
    </message>
    <message>
        <source>French Horn</source>
        <translation>Trompa</translation>
    </message>
    <message>
        <source>Brass Section</source>
        <translation>Sección de metales</translation>
    </message>
    <message>
        <source>Synth Brass 1</source>
        <translation>Metales sintetizados 1</translation>
    </message>
    <message>
        <source>Synth Brass 2</source>
        <translation>Metales sintetizados 2</translation>
    </message>
    <message>
        <source>Soprano Sax</source>
        <translation>Saxo soprano</translation>
    </message>
    <message>
        <source>Alto Sax</source>
        <translation>Saxo alto</translation>
    </message>
    <message>
        <source>Tenor Sax</source>
        <translation>Saxo tenor</translation>
    </message>
    <message>
        <source>Baritone Sax</source>
        <translation>Saxo barítono</translation>
    </message>
    <message>
        <source>Oboe</source>
        <translation>Oboe</translation>
    </message>
    <message>
        <source>English Horn</source>
        <translation>Corno inglés</translation>
    </message>
    <message>
        <source>Bassoon</source>
        <translation>Fagot</translation>
    </message>
    <message>
        <source>Clarinet</source>
        <translation>Clarinete</translation>
    </message>
    <message>
        <source>Piccolo</source>
        <translation>Flautín</translation>
    </message>
    <message>
        <source>Flute</source>
        <translation>Flauta</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>Flauta dulce</translation>
    </message>
    <message>
        <source>Pan Flute</source>
        <translation>Flauta de Pan</translation>
    </message>
    <message>
        <source>Bottle Blow</source>
        <translation>Soplido de botella</translation>
    </message>
    <message>
        <source>Shaku</source>
        <translation>Shakuhachi</translation>
    </message>
    <message>
        <source>Whistle</source>
        <translation>Silbido</translation>
    </message>
    <message>
        <source>Ocarina</source>
        <translation>Ocarina</translation>
    </message>
    <message>
        <source>Lead 1 (square)</source>
        <translation>Solista 1 (cuadrada)</translation>
    </message>
    <message>
        <source>Lead 2 (saw tooth)</source>
        <translation>Solista 2 (diente de sierra)</translation>
    </message>
    <message>
        <source>Lead 3 (calliope lead)</source>
        <translation>Solista 3 (calíope)</translation>
    </message>
    <message>
        <source>Lead 4 (chiff lead)</source>
        <translation>Solista 4 (chiff)</translation>
    </message>
    <message>
        <source>Lead 5 (charang)</source>
        <translation>Solista 5 (charango)</translation>
    </message>
    <message>
        <source>Lead 6 (voice)</source>
        <translation>Solista 6 (voz)</translation>
    </message>
    <message>
        <source>Lead 7 (fifths)</source>
        <translation>Solista 7 (quintas)</translation>
    </message>
    <message>
        <source>Lead 8 (bass + lead)</source>
        <translation>Solista 8 (bajo + solista)</translation>
    </message>
    <message>
        <source>Pad 1 (new age)</source>
        <translation>Fondo 1 (new age)</translation>
    </message>
    <message>
        <source>Pad 2 (warm)</source>
        <translation>Fondo 2 (cálido)</translation>
    </message>
    <message>
        <source>Pad 3 (poly synth)</source>
        <translation>Fondo 3 (polisintetizador)</translation>
    </message>
    <message>
        <source>Pad 4 (choir)</source>
        <translation>Fondo 4 (coro)</translation>
    </message>
    <message>
        <source>Pad 5 (bowed)</source>
        <translation>Fondo 5 (con arco)</translation>
    </message>
    <message>
        <source>Pad 6 (metallic)</source>
        <translation>Fondo 6 (metálico)</translation>
    </message>
    <message>
        <source>Pad 7 (halo)</source>
        <translation>Fondo 7 (halo)</translation>
    </message>
    <message>
        <source>Pad 8 (sweep)</source>
        <translation>Fondo 8 (barrido)</translation>
    </message>
    <message>
        <source>FX 1 (rain)</source>
        <translation>Efecto 1 (lluvia)</translation>
    </message>
    <message>
        <source>FX 2 (sound track)</source>
        <translation>Efecto 2 (banda sonora)</translation>
    </message>
    <message>
        <source>FX 3 (crystal)</source>
        <translation>Efecto 3 (cristal)</translation>
    </message>
    <message>
        <source>FX 4 (atmo - sphere)</source>
        <translation>Efecto 4 (atmósfera)</translation>
    </message>
    <message>
        <source>FX 5 (bright)</source>
        <translation>Efecto 5 (brillante)</translation>
    </message>
    <message>
        <source>FX 6 (goblins)</source>
        <translation>Efecto 6 (duendes)</translation>
    </message>
    <message>
        <source>FX 7 (echoes)</source>
        <translation>Efecto 7 (ecos)</translation>
    </message>
    <message>
        <source>FX 8 (sci-fi)</source>
        <translation>Efecto 8 (ciencia ficción)</translation>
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
        <translation>Gaita</translation>
    </message>
    <message>
        <source>Fiddle</source>
        <translation>Violín folk</translation>
    </message>
    <message>
        <source>Shanai</source>
        <translation>Shehnai</translation>
    </message>
    <message>
        <source>Tinkle Bell</source>
        <translation>Campanillas</translation>
    </message>
    <message>
        <source>Agogo</source>
        <translation>Agogó</translation>
    </message>
    <message>
        <source>Steel Drums</source>
        <translation>Tambores de acero</translation>
    </message>
    <message>
        <source>Wood block</source>
        <translation>Caja china</translation>
    </message>
    <message>
        <source>Taiko Drum</source>
        <translation>Tambor taiko</translation>
    </message>
    <message>
        <source>Melodic Tom</source>
        <translation>Tom melódico</translation>
    </message>
    <message>
        <source>Synth Drum</source>
        <translation>Tambor sintetizado</translation>
    </message>
    <message>
        <source>Reverse Cymbal</source>
        <translation>Platillo invertido</translation>
    </message>
    <message>
        <source>Guitar Fret Noise</source>
        <translation>Ruido de trastes</translation>
    </message>
    <message>
        <source>Breath Noise</source>
        <translation>Respiración</translation>
    </message>
    <message>
        <source>Seashore</source>
        <translation>Orilla del mar</translation>
    </message>
    <message>
        <source>Bird Tweet</source>
        <translation>Trino de pájaro</translation>
    </message>
    <message>
        <source>Telephone Ring</source>
        <translation>Timbre de teléfono</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Helicóptero</translation>
    </message>
    <message>
        <source>Applause</source>
        <translation>Aplausos</translation>
    </message>
    <message>
        <source>Gunshot</source>
        <translation>Disparo</translation>
    </message>
    <message>
        <source>Instrument: %1</source>
        <extracomment>%1: a General MIDI instrument&apos;s name</extracomment>
        <translation>Instrumento: %1</translation>
    </message>
</context>
<context>
    <name>KeySignatures</name>
    <message>
        <source>F Major/D Minor</source>
        <translation>Fa mayor/Re menor</translation>
    </message>
    <message>
        <source>Bb Major/G minor</source>
        <translation>Sib mayor/Sol menor</translation>
    </message>
    <message>
        <source>Eb Major/C minor</source>
        <translation>Mib mayor/Do menor</translation>
    </message>
    <message>
        <source>Ab Major/F Minor</source>
        <translation>Lab mayor/Fa menor</translation>
    </message>
    <message>
        <source>Db Major/Bb Minor</source>
        <translation>Reb mayor/Sib menor</translation>
    </message>
    <message>
        <source>Gb Major/Eb Minor</source>
        <translation>Solb mayor/Mib menor</translation>
    </message>
    <message>
        <source>Cb Major/Ab Minor</source>
        <translation>Dob mayor/Lab menor</translation>
    </message>
    <message>
        <source>C Major/A Minor</source>
        <translation>Do mayor/La menor</translation>
    </message>
    <message>
        <source>G Major/E Minor</source>
        <translation>Sol mayor/Mi menor</translation>
    </message>
    <message>
        <source>D Major/B Minor</source>
        <translation>Re mayor/Si menor</translation>
    </message>
    <message>
        <source>A Major/F# Minor</source>
        <translation>La mayor/Fa# menor</translation>
    </message>
    <message>
        <source>E Major/C# Minor</source>
        <translation>Mi mayor/Do# menor</translation>
    </message>
    <message>
        <source>B Major/G# Minor</source>
        <translation>Si mayor/Sol# menor</translation>
    </message>
    <message>
        <source>F# Major/D# Minor</source>
        <translation>Fa# mayor/Re# menor</translation>
    </message>
    <message>
        <source>C# Major/A# Minor</source>
        <translation>Do# mayor/La# menor</translation>
    </message>
</context>
<context>
    <name>KeyboardBasics</name>
    <message>
        <source>The Black Keys have two names, sharps and flats.  The key is named with respect to the white key that appears to the right or left of it.   It is called a flat if it appears to the left of the white key, and is named a sharp if it appears to the right of a white key.  Therefore, C Sharp and D Flat are the same key. The distance between two keys of the same name is called an octave.  Click on the Octave button for more information.</source>
        <translation>Las teclas negras tienen dos nombres: sostenido y bemol.  Cada una se nombra según la tecla blanca que tiene a su derecha o a su izquierda.   Se llama bemol si está a la izquierda de la tecla blanca, y sostenido si está a la derecha de una tecla blanca.  Por eso, Do sostenido y Re bemol son la misma tecla. La distancia entre dos teclas del mismo nombre se llama octava.  Haz clic en el botón Octava para saber más.</translation>
    </message>
    <message>
        <source>Sharps are named with respect to the name of the white key to the left of them.  Sharps are one-half step (semi-tone) higher on the music scale than the white key associated with it.  Sharps are usually associated with the black keys, two exceptions to this rule are E Sharp which is really F, and B Sharp which is really C.  Notice that there is no black key between E and F, or B and C.</source>
        <translation>Los sostenidos se nombran según la tecla blanca que tienen a su izquierda.  Un sostenido está medio tono (un semitono) más agudo en la escala musical que la tecla blanca a la que va unido.  Los sostenidos suelen corresponder a las teclas negras; hay dos excepciones a esta regla: Mi sostenido, que en realidad es Fa, y Si sostenido, que en realidad es Do.  Fíjate en que no hay tecla negra entre Mi y Fa, ni entre Si y Do.</translation>
    </message>
    <message>
        <source>Flats are named with respect to the name of the white key to the right of them.  A Flat is one-half step (semi-tone) lower on the music scale than the white key associated with it.  Flats are usually associated with the black keys, two exceptions to this rule are F Flat which is really E, and C Flat which is really B.  Notice that there is no black key between E and F, or B and C.</source>
        <translation>Los bemoles se nombran según la tecla blanca que tienen a su derecha.  Un bemol está medio tono (un semitono) más grave en la escala musical que la tecla blanca a la que va unido.  Los bemoles suelen corresponder a las teclas negras; hay dos excepciones a esta regla: Fa bemol, que en realidad es Mi, y Do bemol, que en realidad es Si.  Fíjate en que no hay tecla negra entre Mi y Fa, ni entre Si y Do.</translation>
    </message>
    <message>
        <source>The White Keys are named from A-G, and then the names repeat.  The distance between two keys of the same name is called an octave.  Click on the Octave button for more information.  </source>
        <translation>Las teclas blancas se llaman Do, Re, Mi, Fa, Sol, La y Si (de la C a la G en el cifrado americano), y después los nombres se repiten.  La distancia entre dos teclas del mismo nombre se llama octava.  Haz clic en el botón Octava para saber más.  </translation>
    </message>
    <message>
        <source>Middle C is located by finding the center most key named C on the piano keyboard.  It is represented on the sheet music by the note on the first ledger line between the bass and treble clefs.  The note that appears here has a small line drawn through the center of it.</source>
        <translation>El Do central es la tecla llamada Do que está más en el centro del teclado del piano.  En la partitura se representa con la nota de la primera línea adicional entre la clave de fa y la clave de sol.  La nota que aparece aquí tiene una pequeña línea que la atraviesa por el centro.</translation>
    </message>
    <message>
        <source>An octave is defined as the eighth full tone below or above a given tone.  What is important to remember is that for any given key (i.e. B), an octave is represented by the distance between that key and the next key of the same name on the piano.  This is shown by the lines on the graphic keyboard.  Notice that the tone is the same but the pitch (highness or lowness of sound) is higher (right) or lower (left).</source>
        <translation>Una octava es la octava nota por debajo o por encima de una nota dada.  Lo importante es recordar que, para cualquier tecla (por ejemplo, Si), la octava es la distancia entre esa tecla y la siguiente tecla del mismo nombre en el piano.  Las líneas del dibujo del teclado lo muestran.  Fíjate en que la nota es la misma, pero la altura (lo agudo o grave del sonido) es mayor (a la derecha) o menor (a la izquierda).</translation>
    </message>
    <message>
        <source>Black Keys</source>
        <translation>Teclas negras</translation>
    </message>
    <message>
        <source>Sharps</source>
        <translation>Sostenidos</translation>
    </message>
    <message>
        <source>Flats</source>
        <translation>Bemoles</translation>
    </message>
    <message>
        <source>WhiteKeys</source>
        <translation>Teclas blancas</translation>
    </message>
    <message>
        <source>Middle C</source>
        <translation>Do central</translation>
    </message>
    <message>
        <source>Octave</source>
        <translation>Octava</translation>
    </message>
    <message>
        <source>Click on any of the question marks for more information! </source>
        <translation>¡Haz clic en cualquiera de los signos de interrogación para saber más! </translation>
    </message>
    <message>
        <source>Click on any of the question marks around the keyboard to obtain more information about the piano keyboard.
</source>
        <translation>Haz clic en cualquiera de los signos de interrogación que rodean el teclado para saber más sobre el teclado del piano.
</translation>
    </message>
    <message>
        <source>%1 sharp on the treble staff</source>
        <translation>%1 sostenido en el pentagrama de clave de sol</translation>
    </message>
    <message>
        <source>%1 flat on the treble staff</source>
        <translation>%1 bemol en el pentagrama de clave de sol</translation>
    </message>
    <message>
        <source>%1 sharp on the bass staff</source>
        <translation>%1 sostenido en el pentagrama de clave de fa</translation>
    </message>
    <message>
        <source>%1 flat on the bass staff</source>
        <translation>%1 bemol en el pentagrama de clave de fa</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>The new language takes effect the next time Klavorin starts.</source>
        <translation>El nuevo idioma se aplicará la próxima vez que se inicie Klavorin.</translation>
    </message>
</context>
<context>
    <name>Lessons</name>
    <message>
        <source>Chord Encyclopedia</source>
        <translation>Enciclopedia de acordes</translation>
    </message>
    <message>
        <source>Chord Encylopedia</source>
        <translation>Enciclopedia de acordes</translation>
    </message>
    <message>
        <source>Keyboard Basics</source>
        <translation>Nociones de teclado</translation>
    </message>
    <message>
        <source>Note Tutor</source>
        <translation>Lectura de notas</translation>
    </message>
    <message>
        <source>Name That Note</source>
        <translation>Adivina la nota</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Music On</source>
        <translation>&amp;Música activada</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;About Klavorin</source>
        <translation>&amp;Acerca de Klavorin</translation>
    </message>
    <message>
        <source>Desktop default</source>
        <translation>Idioma del escritorio</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Keyboard Basics</source>
        <translation>&amp;Nociones de teclado</translation>
    </message>
    <message>
        <source>M&amp;ain Menu</source>
        <translation>&amp;Menú principal</translation>
    </message>
    <message>
        <source>N&amp;ame That Note</source>
        <translation>&amp;Adivina la nota</translation>
    </message>
    <message>
        <source>&amp;Note Tutor</source>
        <translation>&amp;Lectura de notas</translation>
    </message>
    <message>
        <source>&amp;Chord Encyclopedia</source>
        <translation>&amp;Enciclopedia de acordes</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Reset Score</source>
        <translation>Reiniciar puntuación</translation>
    </message>
    <message>
        <source>Practise my weak notes</source>
        <translation>Practicar mis notas débiles</translation>
    </message>
    <message>
        <source>&amp;Keyboard</source>
        <translation>&amp;Teclado</translation>
    </message>
    <message>
        <source>&amp;Name That Note</source>
        <translation>&amp;Adivina la nota</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Grabar</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Reproducir</translation>
    </message>
    <message>
        <source>&amp;Sticky Keys</source>
        <translation>Teclas &amp;fijas</translation>
    </message>
    <message>
        <source>&amp;Demo Fur Elise</source>
        <translation>&amp;Demo Para Elisa</translation>
    </message>
    <message>
        <source>&amp;Guess Timer</source>
        <translation>&amp;Tiempo límite</translation>
    </message>
    <message>
        <source>&amp;Notation</source>
        <translation>&amp;Notación</translation>
    </message>
    <message>
        <source>&amp;Standard</source>
        <extracomment>Notation: notes named by letters (C, D, E...)</extracomment>
        <translation>&amp;Estándar</translation>
    </message>
    <message>
        <source>S&amp;olfeggio</source>
        <extracomment>Notation: notes named by syllables (Do, Re, Mi...)</extracomment>
        <translation>&amp;Solfeo</translation>
    </message>
    <message>
        <source>&amp;Progress...</source>
        <translation>&amp;Progreso...</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Cannot open the MIDI port, some other application may
be using the device, or your MIDI in setup has the wrong value.
 You will not have sound unless you
close that application and re-start the Klavorin</source>
        <translation>No se puede abrir el puerto MIDI: puede que otra aplicación
esté usando el dispositivo o que la entrada MIDI esté mal configurada.
 No tendrás sonido hasta que
cierres esa aplicación y vuelvas a iniciar Klavorin</translation>
    </message>
    <message>
        <source>100 Guesses!  Did you know you could press the right 
mouse button when over the Ear Button and get the answer? 
It is cheating, but I think you might need it! 
I&apos;m going to reset the guess count to zero.</source>
        <translation>¡100 intentos!  ¿Sabías que puedes pulsar el botón derecho 
del ratón sobre el botón de la oreja para ver la respuesta? 
Es hacer trampa, ¡pero creo que te puede hacer falta! 
Voy a poner a cero el contador de intentos.</translation>
    </message>
    <message>
        <source>The &apos;Guess Time&apos; must be greater than or equal to 1 second.</source>
        <translation>El «Tiempo límite» debe ser de 1 segundo como mínimo.</translation>
    </message>
    <message>
        <source>There is no previous recording to play.</source>
        <translation>No hay ninguna grabación anterior que reproducir.</translation>
    </message>
    <message>
        <source>Error writing the recording file TEST.DAT, the disk may be full.
Recording has stopped; the notes played before are kept.
Error Code:1008</source>
        <translation>Error al escribir el archivo de grabación TEST.DAT; puede que el disco esté lleno.
La grabación se ha detenido; las notas tocadas antes se conservan.
Código de error:1008</translation>
    </message>
    <message>
        <source>The files necessary to adjust for large fonts 
cannot be found; this WILL cause errors.
Please contact Technical Support</source>
        <translation>No se encuentran los archivos necesarios para ajustar las fuentes grandes; 
esto CAUSARÁ errores.
Ponte en contacto con el servicio técnico</translation>
    </message>
    <message>
        <source>Error opening Registry Root Key for Klavorin 
registration.
Please contact Technical Support</source>
        <translation>Error al abrir la clave raíz del registro para el registro 
de Klavorin.
Ponte en contacto con el servicio técnico</translation>
    </message>
    <message>
        <source>Error creating Registry Key for Klavorin 
registration.
Please contact Technical Support</source>
        <translation>Error al crear la clave del registro para el registro 
de Klavorin.
Ponte en contacto con el servicio técnico</translation>
    </message>
    <message>
        <source>No MIDI devices found, please check that your sound card is setup for MIDI output.
Error Code:1014</source>
        <translation>No se ha encontrado ningún dispositivo MIDI; comprueba que la tarjeta de sonido está configurada para la salida MIDI.
Código de error:1014</translation>
    </message>
    <message>
        <source>Error opening sound file:%1/opening.mid
Error Code:1013</source>
        <translation>Error al abrir el archivo de sonido:%1/opening.mid
Código de error:1013</translation>
    </message>
    <message>
        <source>Klavorin Error Message</source>
        <translation>Mensaje de error de Klavorin</translation>
    </message>
    <message>
        <source>Klavorin Information</source>
        <translation>Información de Klavorin</translation>
    </message>
    <message>
        <source>Klavorin Error Display</source>
        <translation>Error de Klavorin</translation>
    </message>
    <message>
        <source>The &apos;Guess Time&apos; must be less than or equal to 65.535 seconds.</source>
        <translation>El «Tiempo límite» debe ser de 65,535 segundos como máximo.</translation>
    </message>
</context>
<context>
    <name>MidiInput</name>
    <message>
        <source>There may be a conflict with another application
Try closing that application and re-run Klavorin.</source>
        <translation>Puede haber un conflicto con otra aplicación.
Cierra esa aplicación y vuelve a iniciar Klavorin.</translation>
    </message>
    <message>
        <source>Error Opening MIDI port for Reading. 
Error Code:%1 - %2
%3
Setting to PC Speaker</source>
        <extracomment>%1: error code, %2: the MIDI library&apos;s message, %3: the conflict lines</extracomment>
        <translation>Error al abrir el puerto MIDI de entrada. 
Código de error:%1 - %2
%3
Se usará el altavoz del PC</translation>
    </message>
    <message>
        <source>Error Opening MIDI port for Reading. Error Code:%1
%2
%3</source>
        <extracomment>%1: error code, %2: the conflict lines, %3: the MIDI library&apos;s message</extracomment>
        <translation>Error al abrir el puerto MIDI de entrada. Código de error:%1
%2
%3</translation>
    </message>
    <message>
        <source>No error.</source>
        <translation>Sin errores.</translation>
    </message>
    <message>
        <source>The MIDI input device is not present.</source>
        <translation>El dispositivo de entrada MIDI no está presente.</translation>
    </message>
    <message>
        <source>The MIDI input device is in use by another program.</source>
        <translation>Otro programa está usando el dispositivo de entrada MIDI.</translation>
    </message>
    <message>
        <source>The MIDI input device is not open.</source>
        <translation>El dispositivo de entrada MIDI no está abierto.</translation>
    </message>
    <message>
        <source>The MIDI system refused to open the device.</source>
        <translation>El sistema MIDI no ha permitido abrir el dispositivo.</translation>
    </message>
    <message>
        <source>There is not enough memory to open the MIDI input.</source>
        <translation>No hay memoria suficiente para abrir la entrada MIDI.</translation>
    </message>
    <message>
        <source>The request to the MIDI input was not valid.</source>
        <translation>La petición a la entrada MIDI no era válida.</translation>
    </message>
    <message>
        <source>Unknown MIDI input error.</source>
        <translation>Error desconocido de la entrada MIDI.</translation>
    </message>
</context>
<context>
    <name>PianoKeyboard</name>
    <message>
        <source>%1, pressed</source>
        <extracomment>A key held down, as a screen reader names it: &quot;C sharp 4, pressed&quot;</extracomment>
        <translation>%1, pulsada</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>PIANO  ·  NOTES  ·  CHORDS</source>
        <extracomment>The splash&apos;s caption under the title, in capitals</extracomment>
        <translation>PIANO  ·  NOTAS  ·  ACORDES</translation>
    </message>
</context>
<context>
    <name>Product</name>
    <message>
        <source>Version 3.02</source>
        <translation>Versión 3.02</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>found at the first guess</source>
        <translation>acertadas al primer intento</translation>
    </message>
    <message>
        <source>right at the first guess</source>
        <translation>correctas al primer intento</translation>
    </message>
    <message>
        <source>guesses per note</source>
        <translation>intentos por nota</translation>
    </message>
    <message>
        <source>median seconds</source>
        <translation>mediana de segundos</translation>
    </message>
    <message>
        <source>No answers yet.</source>
        <translation>Aún no hay respuestas.</translation>
    </message>
    <message>
        <source>1 practice day.</source>
        <translation>1 día de práctica.</translation>
    </message>
    <message>
        <source>%1 practice days.</source>
        <extracomment>More than one day</extracomment>
        <translation>%1 días de práctica.</translation>
    </message>
    <message>
        <source>%1: %2, %3% %4, %5 %6.</source>
        <extracomment>A day: %1 date, %2 answers, %3 percent, %4 what the percent counts, %5 figure, %6 its name (&quot;2026-03-01: 4 answers, 75% right at the first guess, 2.5 median seconds.&quot;)</extracomment>
        <translation>%1: %2, %3 % %4; %6: %5.</translation>
    </message>
    <message>
        <source>1 answer</source>
        <translation>1 respuesta</translation>
    </message>
    <message>
        <source>%1 answers</source>
        <extracomment>More than one answer</extracomment>
        <translation>%1 respuestas</translation>
    </message>
    <message>
        <source>No answers yet</source>
        <translation>Aún no hay respuestas</translation>
    </message>
</context>
<context>
    <name>ProgressStore</name>
    <message>
        <source>The progress file %1 is damaged and cannot be set aside. Answers are not kept until Klavorin starts again.</source>
        <translation>El archivo de progreso %1 está dañado y no se puede apartar. Las respuestas no se guardarán hasta que Klavorin vuelva a iniciarse.</translation>
    </message>
    <message>
        <source>The progress file %1 was damaged or not Klavorin&apos;s. It was kept as %2 and a new one started.</source>
        <translation>El archivo de progreso %1 estaba dañado o no era de Klavorin. Se ha guardado como %2 y se ha empezado uno nuevo.</translation>
    </message>
    <message>
        <source>The progress file %1 is in use by another copy of Klavorin. Answers of this session are not kept.</source>
        <translation>Otra copia de Klavorin está usando el archivo de progreso %1. Las respuestas de esta sesión no se guardarán.</translation>
    </message>
    <message>
        <source>The progress file %1 was written by a newer Klavorin and is left as it is. Answers of this session are not kept.</source>
        <translation>El archivo de progreso %1 lo escribió una versión más reciente de Klavorin y se deja como está. Las respuestas de esta sesión no se guardarán.</translation>
    </message>
    <message>
        <source>Progress cannot be kept: %1 cannot be written. The lessons go on without it.</source>
        <translation>No se puede guardar el progreso: no se puede escribir en %1. Las lecciones siguen sin él.</translation>
    </message>
    <message>
        <source>Progress cannot be kept: writing %1 failed (%2). The lessons go on without it.</source>
        <translation>No se puede guardar el progreso: falló la escritura de %1 (%2). Las lecciones siguen sin él.</translation>
    </message>
    <message>
        <source>Progress cannot be cleared: writing %1 failed (%2).</source>
        <translation>No se puede borrar el progreso: falló la escritura de %1 (%2).</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>treble clef</source>
        <translation>clave de sol</translation>
    </message>
    <message>
        <source>bass clef</source>
        <translation>clave de fa</translation>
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
        <translation>%1 sostenido %2</translation>
    </message>
    <message>
        <source>%1 flat %2</source>
        <extracomment>A flat note and its octave: &quot;E flat 4&quot;</extracomment>
        <translation>%1 bemol %2</translation>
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
        <translation>Esa no es la tecla correcta; has pulsado «%1».</translation>
    </message>
    <message>
        <source>That is not the correct key, you pressed &apos;%1&apos;</source>
        <translation>Esa no es la tecla correcta; has pulsado «%1»</translation>
    </message>
    <message>
        <source>Correct, press the Note Button or Middle C for a new note!</source>
        <translation>¡Correcto! Pulsa «Nueva nota» o el Do central para otra nota.</translation>
    </message>
    <message>
        <source>Your answer was correct, press the Note Button or Middle C for a new note.</source>
        <translation>Tu respuesta era correcta; pulsa «Nueva nota» o el Do central para otra nota.</translation>
    </message>
    <message>
        <source>Correct note but it is in the wrong octave.</source>
        <translation>La nota es correcta, pero está en otra octava.</translation>
    </message>
</context>
<context>
    <name>lessons::ChordKeysPicture</name>
    <message>
        <source>Keyboard from C4 to E7</source>
        <translation>Teclado de Do4 a Mi7</translation>
    </message>
</context>
<context>
    <name>lessons::FrmChord</name>
    <message>
        <source>Keyboard from C4 to E7</source>
        <translation>Teclado de Do4 a Mi7</translation>
    </message>
    <message>
        <source>Key</source>
        <extracomment>The chord&apos;s root note, chosen in the list below</extracomment>
        <translation>Fundamental</translation>
    </message>
    <message>
        <source>Chord Name</source>
        <translation>Tipo de acorde</translation>
    </message>
    <message>
        <source>Hear and See</source>
        <translation>Oír y ver</translation>
    </message>
    <message>
        <source>Hold to see the chord on the keyboard and hear it.</source>
        <translation>Mantén pulsado para ver el acorde en el teclado y oírlo.</translation>
    </message>
</context>
<context>
    <name>lessons::FrmGuess</name>
    <message>
        <source>Klavorin - Guess Timer</source>
        <translation>Klavorin - Tiempo límite</translation>
    </message>
    <message>
        <source>Guess Timer On</source>
        <translation>Tiempo límite activado</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>By turning the timer on, Klavorin will time your guess when you are in &apos;Guess Note&apos; mode.  If the time has elapsed and you have not guessed the note, Klavorin will automatically show and play the correct note.</source>
        <translation>Con el tiempo límite activado, Klavorin cronometra tu respuesta en el modo «Buscar nota».  Si se acaba el tiempo y no has encontrado la nota, Klavorin muestra y toca automáticamente la nota correcta.</translation>
    </message>
</context>
<context>
    <name>lessons::FrmKeyboard</name>
    <message>
        <source>Three octaves of piano keys, named</source>
        <translation>Tres octavas de teclas de piano, con sus nombres</translation>
    </message>
    <message>
        <source>More information</source>
        <translation>Más información</translation>
    </message>
    <message>
        <source>Click on a</source>
        <translation>¡Haz clic en un</translation>
    </message>
    <message>
        <source>to find out</source>
        <translation>para saber</translation>
    </message>
    <message>
        <source>more!</source>
        <translation>más!</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Explicación</translation>
    </message>
    <message>
        <source>Key signatures</source>
        <translation>Armaduras</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Key Signatures</source>
        <translation>Armaduras</translation>
    </message>
    <message>
        <source>Great Staff</source>
        <translation>Gran pentagrama</translation>
    </message>
    <message>
        <source>Click on the keysignature you would like to see and hear.</source>
        <translation>Haz clic en la armadura que quieras ver y oír.</translation>
    </message>
    <message>
        <source>The Great Staff, shows the names and positions of the notes on both the Treble (top) and Bass (bottom) staves. Notice that Middle C (the far left note) is the same for both the Treble and Bass.</source>
        <translation>El gran pentagrama muestra los nombres y las posiciones de las notas en el pentagrama en clave de sol (arriba) y en el de clave de fa (abajo). Fíjate en que el Do central (la nota de más a la izquierda) es el mismo en la clave de sol y en la de fa.</translation>
    </message>
</context>
<context>
    <name>lessons::FrmNameNote</name>
    <message>
        <source>Hear Note</source>
        <translation>Oír nota</translation>
    </message>
    <message>
        <source>Left button: hear the note again. Right button: show the answer.</source>
        <translation>Botón izquierdo: volver a oír la nota. Botón derecho: ver la respuesta.</translation>
    </message>
    <message>
        <source>New Note</source>
        <translation>Nueva nota</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Orvin, well done</source>
        <translation>Orvin: ¡muy bien!</translation>
    </message>
    <message>
        <source>Well done!</source>
        <translation>¡Muy bien!</translation>
    </message>
    <message>
        <source>Range To Generate Notes</source>
        <translation>Registro de las notas</translation>
    </message>
    <message>
        <source>Middle C and Higher</source>
        <translation>Do central y más agudas</translation>
    </message>
    <message>
        <source>Middle C and Lower</source>
        <translation>Do central y más graves</translation>
    </message>
    <message>
        <source>Entire Keyboard</source>
        <translation>Todo el teclado</translation>
    </message>
    <message>
        <source>Generate Only</source>
        <translation>Solo estas notas</translation>
    </message>
    <message>
        <source>Select names to hear only those notes; select none for all notes.</source>
        <translation>Selecciona nombres para oír solo esas notas; no selecciones ninguno para oírlas todas.</translation>
    </message>
    <message>
        <source>Number of Guesses for this Note</source>
        <translation>Intentos con esta nota</translation>
    </message>
    <message>
        <source>Number of Notes Guessed</source>
        <translation>Notas acertadas</translation>
    </message>
    <message>
        <source>Average Number of Guesses</source>
        <translation>Promedio de intentos</translation>
    </message>
    <message>
        <source>Ctrl+R shows the answer.</source>
        <translation>Ctrl+R muestra la respuesta.</translation>
    </message>
</context>
<context>
    <name>lessons::FrmNoteTutor</name>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Play Keyboard</source>
        <translation>Tocar el teclado</translation>
    </message>
    <message>
        <source>Guess Note</source>
        <translation>Buscar nota</translation>
    </message>
    <message>
        <source>Clef of the new notes</source>
        <translation>Clave de las notas nuevas</translation>
    </message>
    <message>
        <source>New Note</source>
        <translation>Nueva nota</translation>
    </message>
    <message>
        <source>Hear and See</source>
        <translation>Oír y ver</translation>
    </message>
    <message>
        <source>Note name</source>
        <translation>Nombre de la nota</translation>
    </message>
    <message>
        <source>Orvin, time is up</source>
        <translation>Orvin: se acabó el tiempo</translation>
    </message>
    <message>
        <source>Time is up!</source>
        <translation>¡Se acabó el tiempo!</translation>
    </message>
    <message>
        <source>Treble</source>
        <extracomment>The clef button: treble clef or bass clef</extracomment>
        <translation>Clave de sol</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Clave de fa</translation>
    </message>
    <message>
        <source>Error:%1 occurred when attempting to open PLAY file...</source>
        <translation>Error:%1 al intentar abrir el archivo de reproducción...</translation>
    </message>
</context>
<context>
    <name>lessons::FrmProgress</name>
    <message>
        <source>Klavorin - Progress</source>
        <translation>Klavorin - Progreso</translation>
    </message>
    <message>
        <source>N&amp;ame That Note</source>
        <translation>&amp;Adivina la nota</translation>
    </message>
    <message>
        <source>&amp;Note Tutor</source>
        <translation>&amp;Lectura de notas</translation>
    </message>
    <message>
        <source>&amp;Clear Progress...</source>
        <translation>&amp;Borrar el progreso...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportar...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Clear every kept answer of both lessons? This cannot be undone.</source>
        <translation>¿Borrar todas las respuestas guardadas de las dos lecciones? No se puede deshacer.</translation>
    </message>
    <message>
        <source>Export Progress</source>
        <translation>Exportar el progreso</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Valores separados por comas (*.csv)</translation>
    </message>
    <message>
        <source>The progress could not be written to %1.</source>
        <translation>No se ha podido escribir el progreso en %1.</translation>
    </message>
</context>
<context>
    <name>lessons::PianoKeyboard</name>
    <message>
        <source>Piano keyboard</source>
        <translation>Teclado de piano</translation>
    </message>
    <message>
        <source>Letter keys A to apostrophe play from %1, W to P the black keys; Z and X change the octave</source>
        <translation>Las teclas de la A al apóstrofo tocan desde %1, de la W a la P las teclas negras; Z y X cambian de octava</translation>
    </message>
</context>
<context>
    <name>lessons::ProgressPage</name>
    <message>
        <source>Name That Note</source>
        <translation>Adivina la nota</translation>
    </message>
    <message>
        <source>Note Tutor</source>
        <translation>Lectura de notas</translation>
    </message>
    <message>
        <source>%1 by practice day</source>
        <translation>%1 por día de práctica</translation>
    </message>
    <message>
        <source>Notes missed at the first guess:</source>
        <translation>Notas falladas al primer intento:</translation>
    </message>
    <message>
        <source>Keyboard of missed notes</source>
        <translation>Teclado de las notas falladas</translation>
    </message>
    <message>
        <source>never missed</source>
        <translation>nunca fallada</translation>
    </message>
    <message>
        <source>half the time</source>
        <translation>la mitad de las veces</translation>
    </message>
    <message>
        <source>every time</source>
        <translation>siempre</translation>
    </message>
    <message>
        <source>never asked (a plain key)</source>
        <translation>nunca preguntada (tecla sin color)</translation>
    </message>
    <message>
        <source>Ten weakest notes:</source>
        <translation>Las diez notas más débiles:</translation>
    </message>
    <message>
        <source>Ten weakest notes</source>
        <translation>Las diez notas más débiles</translation>
    </message>
    <message>
        <source>1 answer</source>
        <translation>1 respuesta</translation>
    </message>
    <message>
        <source>%1 answers</source>
        <translation>%1 respuestas</translation>
    </message>
    <message>
        <source>1 practice day</source>
        <translation>1 día de práctica</translation>
    </message>
    <message>
        <source>%1 practice days</source>
        <translation>%1 días de práctica</translation>
    </message>
    <message>
        <source>No answers kept yet.</source>
        <translation>Aún no hay respuestas guardadas.</translation>
    </message>
    <message>
        <source>%1 over %2.</source>
        <translation>%1 en %2.</translation>
    </message>
    <message>
        <source>missed %1 of %2 at the first guess</source>
        <translation>fallada %1 de %2 veces al primer intento</translation>
    </message>
    <message>
        <source>never asked</source>
        <translation>nunca preguntada</translation>
    </message>
    <message>
        <source>%1 (%2 of %3)</source>
        <translation>%1 (%2 de %3)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>No note missed yet</source>
        <translation>Aún no has fallado ninguna nota</translation>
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
        <translation>pregunta</translation>
    </message>
    <message>
        <source>sharp</source>
        <translation>sostenido</translation>
    </message>
    <message>
        <source>flat</source>
        <translation>bemol</translation>
    </message>
</context>
<context>
    <name>lessons::StaffWidget</name>
    <message>
        <source>sharp</source>
        <translation>sostenido</translation>
    </message>
    <message>
        <source>flat</source>
        <translation>bemol</translation>
    </message>
</context>
<context>
    <name>platform::HelpWindow</name>
    <message>
        <source>Help Topics</source>
        <translation>Temas de ayuda</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Type the first letters of a word:</source>
        <translation>&amp;Escribe las primeras letras de una palabra:</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>Í&amp;ndice</translation>
    </message>
</context>
<context>
    <name>shell::FrmAboutProduct</name>
    <message>
        <source>Klavorin emblem</source>
        <translation>Emblema de Klavorin</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Info. del sistema...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>%1 cannot find the Microsoft utility used to check system information, your registry indicates that msinfo.exe is not installed.</source>
        <extracomment>%1: the product&apos;s title</extracomment>
        <translation>%1 no encuentra la utilidad de Microsoft que muestra la información del sistema: según el registro, msinfo.exe no está instalado.</translation>
    </message>
    <message>
        <source>%1 cannot find the Microsoft utility used to check system information, your registry indicates the utility should be at the following location: %2</source>
        <extracomment>%1: the product&apos;s title, %2: a folder</extracomment>
        <translation>%1 no encuentra la utilidad de Microsoft que muestra la información del sistema: según el registro, la utilidad debería estar en esta ubicación: %2</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1: the product&apos;s title</extracomment>
        <translation>Acerca de %1</translation>
    </message>
</context>
<context>
    <name>shell::FrmSplash</name>
    <message>
        <source>Klavorin splash picture</source>
        <translation>Dibujo de presentación de Klavorin</translation>
    </message>
    <message>
        <source>Learn the piano keyboard, notes on the staff and chords.
Getting the sound ready...</source>
        <translation>Aprende el teclado del piano, las notas y los acordes.
Preparando el sonido...</translation>
    </message>
</context>
<context>
    <name>shell::FrmTitle</name>
    <message>
        <source>Klavorin title picture</source>
        <translation>Dibujo del título de Klavorin</translation>
    </message>
</context>
<context>
    <name>sound::FrmSetup</name>
    <message>
        <source>Klavorin - Setup Screen</source>
        <translation>Klavorin - Configuración</translation>
    </message>
    <message>
        <source>MIDI Output Device</source>
        <translation>Salida MIDI</translation>
    </message>
    <message>
        <source>(PC Sound Card)</source>
        <translation>(Tarjeta de sonido)</translation>
    </message>
    <message>
        <source>MIDI In Device</source>
        <translation>Entrada MIDI</translation>
    </message>
    <message>
        <source>(External MIDI device/keyboard)</source>
        <translation>(Dispositivo/teclado MIDI externo)</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>Instrumento</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
</TS>
