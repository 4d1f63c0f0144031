<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>Chords</name>
    <message>
        <source>Root Position</source>
        <translation>État fondamental</translation>
    </message>
    <message>
        <source>First Inversion</source>
        <translation>1er renversement</translation>
    </message>
    <message>
        <source>Second Inversion</source>
        <translation>2e renversement</translation>
    </message>
    <message>
        <source>Third Inversion</source>
        <translation>3e renversement</translation>
    </message>
    <message>
        <source>Only the root position is shown for this chord.</source>
        <translation>Cet accord n&apos;est montré qu&apos;à l&apos;état fondamental.</translation>
    </message>
    <message>
        <source>Alternate Name: %1</source>
        <extracomment>%1: the chord&apos;s other symbols, separated by &quot;;&quot; (M;Maj)</extracomment>
        <translation>Autre nom&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 %2 : %3</source>
        <extracomment>The chord shown: %1 its root, %2 its type, %3 its position (C Major : Root Position)</extracomment>
        <translation>%1 %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>majeur</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>mineur</translation>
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
        <translation>majeur 7</translation>
    </message>
    <message>
        <source>Minor 7</source>
        <translation>mineur 7</translation>
    </message>
    <message>
        <source>Dim</source>
        <translation>diminué</translation>
    </message>
    <message>
        <source>Dim 7</source>
        <translation>7 diminuée</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>augmenté</translation>
    </message>
    <message>
        <source>Aug 7</source>
        <translation>7 augmentée</translation>
    </message>
    <message>
        <source>Sus 4</source>
        <translation>sus 4</translation>
    </message>
    <message>
        <source>Minor 7 Flat 5</source>
        <translation>mineur 7 (5b)</translation>
    </message>
    <message>
        <source>9</source>
        <extracomment>Chord type: the chord named by its number alone (sixth, seventh, ninth chord)</extracomment>
        <translation>9</translation>
    </message>
    <message>
        <source>Major 9</source>
        <translation>majeur 9</translation>
    </message>
    <message>
        <source>Minor 9</source>
        <translation>mineur 9</translation>
    </message>
    <message>
        <source>Minor 11</source>
        <translation>mineur 11</translation>
    </message>
    <message>
        <source>C</source>
        <extracomment>Chord root: a note name</extracomment>
        <translation>Do</translation>
    </message>
    <message>
        <source>D Flat</source>
        <translation>Ré bémol</translation>
    </message>
    <message>
        <source>D</source>
        <extracomment>Chord root: a note name</extracomment>
        <translation>Ré</translation>
    </message>
    <message>
        <source>E Flat</source>
        <translation>Mi bémol</translation>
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
        <translation>Fa dièse</translation>
    </message>
    <message>
        <source>G</source>
        <extracomment>Chord root: a note name</extracomment>
        <translation>Sol</translation>
    </message>
    <message>
        <source>A Flat</source>
        <translation>La bémol</translation>
    </message>
    <message>
        <source>A</source>
        <extracomment>Chord root: a note name</extracomment>
        <translation>La</translation>
    </message>
    <message>
        <source>B Flat</source>
        <translation>Si bémol</translation>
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
        <translation>Synthétiseur intégré (General MIDI)</translation>
    </message>
</context>
<context>
    <name>HelpFile</name>
    <message>
        <source>The help file %1 cannot be read.</source>
        <translation>Le fichier d&apos;aide %1 ne peut pas être lu.</translation>
    </message>
    <message>
        <source> It is missing or cannot be opened.</source>
        <translation> Il est absent ou ne peut pas être ouvert.</translation>
    </message>
    <message>
        <source> It is too large to be a help file.</source>
        <translation> Il est trop grand pour être un fichier d&apos;aide.</translation>
    </message>
    <message>
        <source> It holds no help topics; it may be damaged.</source>
        <translation> Il ne contient aucune rubrique d&apos;aide&#xa0;; il est peut-être endommagé.</translation>
    </message>
</context>
<context>
    <name>Instruments</name>
    <message>
        <source>Acoustic Grand Piano</source>
        <translation>Piano acoustique</translation>
    </message>
    <message>
        <source>Bright Acoustic Piano</source>
        <translation>Piano brillant</translation>
    </message>
    <message>
        <source>Electric Grand Piano</source>
        <translation>Piano électrique</translation>
    </message>
    <message>
        <source>Honky -tonk Piano</source>
        <translation>Piano bastringue</translation>
    </message>
    <message>
        <source>Rhodes Piano</source>
        <translation>Piano Rhodes</translation>
    </message>
    <message>
        <source>Chorus Piano</source>
        <translation>Piano chorus</translation>
    </message>
    <message>
        <source>Harpsi -chord</source>
        <translation>Clavecin</translation>
    </message>
    <message>
        <source>Clavinet</source>
        <translation>Clavinet</translation>
    </message>
    <message>
        <source>Celesta</source>
        <translation>Célesta</translation>
    </message>
    <message>
        <source>Glocken-spiel</source>
        <translation>Glocken-spiel</translation>
    </message>
    <message>
        <source>Music Box</source>
        <translation>Boîte à musique</translation>
    </message>
    <message>
        <source>Vibra-phone</source>
        <translation>Vibra-phone</translation>
    </message>
    <message>
        <source>Marimba</source>
        <translation>Marimba</translation>
    </message>
    <message>
        <source>Xylo-phone</source>
        <translation>Xylo-phone</translation>
    </message>
    <message>
        <source>Tubular Bells</source>
        <translation>Cloches tubulaires</translation>
    </message>
    <message>
        <source>Dulcimer</source>
        <translation>Tympanon</translation>
    </message>
    <message>
        <source>Hammond Organ</source>
        <translation>Orgue Hammond</translation>
    </message>
    <message>
        <source>Percuss. Organ</source>
        <translation>Orgue percussif</translation>
    </message>
    <message>
        <source>Rock Organ</source>
        <translation>Orgue rock</translation>
    </message>
    <message>
        <source>Church Organ</source>
        <translation>Orgue d&apos;église</translation>
    </message>
    <message>
        <source>Reed Organ</source>
        <translation>Harmonium</translation>
    </message>
    <message>
        <source>Accordion</source>
        <translation>Accordéon</translation>
    </message>
    <message>
        <source>Harmonica</source>
        <translation>Harmonica</translation>
    </message>
    <message>
        <source>Tango Accordion</source>
        <translation>Bandonéon</translation>
    </message>
    <message>
        <source>Acoustic Guitar (nylon)</source>
        <translation>Guitare classique (nylon)</translation>
    </message>
    <message>
        <source>Acoustic Guitar (steel)</source>
        <translation>Guitare folk (acier)</translation>
    </message>
    <message>
        <source>Electric Guitar (jazz)</source>
        <translation>Guitare élec. (jazz)</translation>
    </message>
    <message>
        <source>Electric Guitar (clean)</source>
        <translation>Guitare élec. (son clair)</translation>
    </message>
    <message>
        <source>Electric Guitar (muted)</source>
        <translation>Guitare élec. (étouffée)</translation>
    </message>
    <message>
        <source>Overdriven Guitar</source>
        <translation>Guitare saturée</translation>
    </message>
    <message>
        <source>Distortion Guitar</source>
        <translation>Guitare distorsion</translation>
    </message>
    <message>
        <source>Guitar Harmonics</source>
        <translation>Harmoniques de guitare</translation>
    </message>
    <message>
        <source>Acoustic Bass</source>
        <translation>Basse acoustique</translation>
    </message>
    <message>
        <source>Electric Bass (finger)</source>
        <translation>Basse élec. (doigts)</translation>
    </message>
    <message>
        <source>Electric Bass (pick)</source>
        <translation>Basse élec. (médiator)</translation>
    </message>
    <message>
        <source>Fretless Bass</source>
        <translation>Basse fretless</translation>
    </message>
    <message>
        <source>Slap Bass 1</source>
        <translation>Basse slap 1</translation>
    </message>
    <message>
        <source>Slap Bass 2</source>
        <translation>Basse slap 2</translation>
    </message>
    <message>
        <source>Synth Bass 1</source>
        <translation>Basse synthé 1</translation>
    </message>
    <message>
        <source>Synth Bass 2</source>
        <translation>Basse synthé 2</translation>
    </message>
    <message>
        <source>Violin</source>
        <translation>Violon</translation>
    </message>
    <message>
        <source>Viola</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Cello</source>
        <translation>Violoncelle</translation>
    </message>
    <message>
        <source>Contra Bass</source>
        <translation>Contrebasse</translation>
    </message>
    <message>
        <source>Tremolo Strings</source>
        <translation>Cordes trémolo</translation>
    </message>
    <message>
        <source>Pizzicato Strings</source>
        <translation>Cordes pizzicato</translation>
    </message>
    <message>
        <source>Orchestral Harp</source>
        <translation>Harpe</translation>
    </message>
    <message>
        <source>Timpani</source>
        <translation>Timbales</translation>
    </message>
    <message>
        <source>String Ensemble 1</source>
        <translation>Ensemble de cordes 1</translation>
    </message>
    <message>
        <source>String Ensemble 2</source>
        <translation>Ensemble de cordes 2</translation>
    </message>
    <message>
        <source>Synth Strings 1</source>
        <translation>Cordes synthé 1</translation>
    </message>
    <message>
        <source>Synth Strings 2</source>
        <translation>Cordes synthé 2</translation>
    </message>
    <message>
        <source>Choir Aahs</source>
        <translation>Chœur «&#xa0;Aah&#xa0;»</translation>
    </message>
    <message>
        <source>Voice Oohs</source>
        <translation>Voix «&#xa0;Ooh&#xa0;»</translation>
    </message>
    <message>
        <source>Synth Voice</source>
        <translation>Voix synthé</translation>
    </message>
    <message>
        <source>Orchestra Hit</source>
        <translation>Coup d&apos;orchestre</translation>
    </message>
    <message>
        <source>Trumpet</source>
        <translation>Trompette</translation>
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
        <translation>Trompette bouchée</translation>
    </message>
    <message>
        <source>French Horn</source>
        <translation>Cor d&apos;harmonie</translation>
    </message>
    <message>
        <source>Brass Section</source>
        <translation>Section de cuivres</translation>
    </message>
    <message>
        <source>Synth Brass 1</source>
        <translation>Cuivres synthé 1</translation>
    </message>
    <message>
        <source>Synth Brass 2</source>
        <translation>Cuivres synthé 2</translation>
    </message>
    <message>
        <source>Soprano Sax</source>
        <translation>Sax soprano</translation>
    </message>
    <message>
        <source>Alto Sax</source>
        <translation>Sax alto</translation>
    </message>
    <message>
        <source>Tenor Sax</source>
        <translation>Sax ténor</translation>
    </message>
    <message>
        <source>Baritone Sax</source>
        <translation>Sax baryton</translation>
    </message>
    <message>
        <source>Oboe</source>
        <translation>Hautbois</translation>
    </message>
    <message>
        <source>English Horn</source>
        <translation>Cor anglais</translation>
    </message>
    <message>
        <source>Bassoon</source>
        <translation>Basson</translation>
    </message>
    <message>
        <source>Clarinet</source>
        <translation>Clarinette</translation>
    </message>
    <message>
        <source>Piccolo</source>
        <translation>Piccolo</translation>
    </message>
    <message>
        <source>Flute</source>
        <translation>Flûte</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>Flûte à bec</translation>
    </message>
    <message>
        <source>Pan Flute</source>
        <translation>Flûte de Pan</translation>
    </message>
    <message>
        <source>Bottle Blow</source>
        <translation>Bouteille soufflée</translation>
    </message>
    <message>
        <source>Shaku</source>
        <translation>Shakuhachi</translation>
    </message>
    <message>
        <source>Whistle</source>
        <translation>Sifflement</translation>
    </message>
    <message>
        <source>Ocarina</source>
        <translation>Ocarina</translation>
    </message>
    <message>
        <source>Lead 1 (square)</source>
        <translation>Lead 1 (carré)</translation>
    </message>
    <message>
        <source>Lead 2 (saw tooth)</source>
        <translation>Lead 2 (dent de scie)</translation>
    </message>
    <message>
        <source>Lead 3 (calliope lead)</source>
        <translation>Lead 3 (orgue à vapeur)</translation>
    </message>
    <message>
        <source>Lead 4 (chiff lead)</source>
        <translation>Lead 4 (chiff)</translation>
    </message>
    <message>
        <source>Lead 5 (charang)</source>
        <translation>Lead 5 (charango)</translation>
    </message>
    <message>
        <source>Lead 6 (voice)</source>
        <translation>Lead 6 (voix)</translation>
    </message>
    <message>
        <source>Lead 7 (fifths)</source>
        <translation>Lead 7 (quintes)</translation>
    </message>
    <message>
        <source>Lead 8 (bass + lead)</source>
        <translation>Lead 8 (basse + lead)</translation>
    </message>
    <message>
        <source>Pad 1 (new age)</source>
        <translation>Nappe 1 (new age)</translation>
    </message>
    <message>
        <source>Pad 2 (warm)</source>
        <translation>Nappe 2 (chaude)</translation>
    </message>
    <message>
        <source>Pad 3 (poly synth)</source>
        <translation>Nappe 3 (polysynthé)</translation>
    </message>
    <message>
        <source>Pad 4 (choir)</source>
        <translation>Nappe 4 (chœur)</translation>
    </message>
    <message>
        <source>Pad 5 (bowed)</source>
        <translation>Nappe 5 (archet)</translation>
    </message>
    <message>
        <source>Pad 6 (metallic)</source>
        <translation>Nappe 6 (métallique)</translation>
    </message>
    <message>
        <source>Pad 7 (halo)</source>
        <translation>Nappe 7 (halo)</translation>
    </message>
    <message>
        <source>Pad 8 (sweep)</source>
        <translation>Nappe 8 (balayage)</translation>
    </message>
    <message>
        <source>FX 1 (rain)</source>
        <translation>Effet 1 (pluie)</translation>
    </message>
    <message>
        <source>FX 2 (sound track)</source>
        <translation>Effet 2 (bande-son)</translation>
    </message>
    <message>
        <source>FX 3 (crystal)</source>
        <translation>Effet 3 (cristal)</translation>
    </message>
    <message>
        <source>FX 4 (atmo - sphere)</source>
        <translation>Effet 4 (atmo - sphère)</translation>
    </message>
    <message>
        <source>FX 5 (bright)</source>
        <translation>Effet 5 (brillant)</translation>
    </message>
    <message>
        <source>FX 6 (goblins)</source>
        <translation>Effet 6 (lutins)</translation>
    </message>
    <message>
        <source>FX 7 (echoes)</source>
        <translation>Effet 7 (échos)</translation>
    </message>
    <message>
        <source>FX 8 (sci-fi)</source>
        <translation>Effet 8 (sci-fi)</translation>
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
        <translation>Cornemuse</translation>
    </message>
    <message>
        <source>Fiddle</source>
        <translation>Violon folk</translation>
    </message>
    <message>
        <source>Shanai</source>
        <translation>Shehnai</translation>
    </message>
    <message>
        <source>Tinkle Bell</source>
        <translation>Clochettes</translation>
    </message>
    <message>
        <source>Agogo</source>
        <translation>Agogo</translation>
    </message>
    <message>
        <source>Steel Drums</source>
        <translation>Steel-drum</translation>
    </message>
    <message>
        <source>Wood block</source>
        <translation>Wood-block</translation>
    </message>
    <message>
        <source>Taiko Drum</source>
        <translation>Taiko</translation>
    </message>
    <message>
        <source>Melodic Tom</source>
        <translation>Tom mélodique</translation>
    </message>
    <message>
        <source>Synth Drum</source>
        <translation>Batterie synthé</translation>
    </message>
    <message>
        <source>Reverse Cymbal</source>
        <translation>Cymbale inversée</translation>
    </message>
    <message>
        <source>Guitar Fret Noise</source>
        <translation>Bruit de frette</translation>
    </message>
    <message>
        <source>Breath Noise</source>
        <translation>Souffle</translation>
    </message>
    <message>
        <source>Seashore</source>
        <translation>Bord de mer</translation>
    </message>
    <message>
        <source>Bird Tweet</source>
        <translation>Chant d&apos;oiseau</translation>
    </message>
    <message>
        <source>Telephone Ring</source>
        <translation>Sonnerie de téléphone</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Hélicoptère</translation>
    </message>
    <message>
        <source>Applause</source>
        <translation>Applaudissements</translation>
    </message>
    <message>
        <source>Gunshot</source>
        <translation>Coup de feu</translation>
    </message>
    <message>
        <source>Instrument: %1</source>
        <extracomment>%1: a General MIDI instrument&apos;s name</extracomment>
        <translation>Instrument&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>KeySignatures</name>
    <message>
        <source>F Major/D Minor</source>
        <translation>Fa majeur/Ré mineur</translation>
    </message>
    <message>
        <source>Bb Major/G minor</source>
        <translation>Sib majeur/Sol mineur</translation>
    </message>
    <message>
        <source>Eb Major/C minor</source>
        <translation>Mib majeur/Do mineur</translation>
    </message>
    <message>
        <source>Ab Major/F Minor</source>
        <translation>Lab majeur/Fa mineur</translation>
    </message>
    <message>
        <source>Db Major/Bb Minor</source>
        <translation>Réb majeur/Sib mineur</translation>
    </message>
    <message>
        <source>Gb Major/Eb Minor</source>
        <translation>Solb majeur/Mib mineur</translation>
    </message>
    <message>
        <source>Cb Major/Ab Minor</source>
        <translation>Dob majeur/Lab mineur</translation>
    </message>
    <message>
        <source>C Major/A Minor</source>
        <translation>Do majeur/La mineur</translation>
    </message>
    <message>
        <source>G Major/E Minor</source>
        <translation>Sol majeur/Mi mineur</translation>
    </message>
    <message>
        <source>D Major/B Minor</source>
        <translation>Ré majeur/Si mineur</translation>
    </message>
    <message>
        <source>A Major/F# Minor</source>
        <translation>La majeur/Fa# mineur</translation>
    </message>
    <message>
        <source>E Major/C# Minor</source>
        <translation>Mi majeur/Do# mineur</translation>
    </message>
    <message>
        <source>B Major/G# Minor</source>
        <translation>Si majeur/Sol# mineur</translation>
    </message>
    <message>
        <source>F# Major/D# Minor</source>
        <translation>Fa# majeur/Ré# mineur</translation>
    </message>
    <message>
        <source>C# Major/A# Minor</source>
        <translation>Do# majeur/La# mineur</translation>
    </message>
</context>
<context>
    <name>KeyboardBasics</name>
    <message>
        <source>The Black Keys have two names, sharps and flats.  The key is named with respect to the white key that appears to the right or left of it.   It is called a flat if it appears to the left of the white key, and is named a sharp if it appears to the right of a white key.  Therefore, C Sharp and D Flat are the same key. The distance between two keys of the same name is called an octave.  Click on the Octave button for more information.</source>
        <translation>Les touches noires ont deux noms&#xa0;: dièse et bémol. Une touche noire est nommée d&apos;après la touche blanche qui se trouve à sa droite ou à sa gauche. On l&apos;appelle bémol si elle se trouve à gauche de la touche blanche, et dièse si elle se trouve à droite d&apos;une touche blanche. Ainsi, do dièse et ré bémol sont la même touche. L&apos;intervalle entre deux touches de même nom s&apos;appelle une octave. Cliquez sur le bouton Octave pour en savoir plus.</translation>
    </message>
    <message>
        <source>Sharps are named with respect to the name of the white key to the left of them.  Sharps are one-half step (semi-tone) higher on the music scale than the white key associated with it.  Sharps are usually associated with the black keys, two exceptions to this rule are E Sharp which is really F, and B Sharp which is really C.  Notice that there is no black key between E and F, or B and C.</source>
        <translation>Un dièse est nommé d&apos;après la touche blanche qui se trouve à sa gauche. Il est un demi-ton plus haut que cette touche blanche. Les dièses sont en général des touches noires, avec deux exceptions&#xa0;: mi dièse, qui est en fait fa, et si dièse, qui est en fait do. Remarquez qu&apos;il n&apos;y a pas de touche noire entre mi et fa, ni entre si et do.</translation>
    </message>
    <message>
        <source>Flats are named with respect to the name of the white key to the right of them.  A Flat is one-half step (semi-tone) lower on the music scale than the white key associated with it.  Flats are usually associated with the black keys, two exceptions to this rule are F Flat which is really E, and C Flat which is really B.  Notice that there is no black key between E and F, or B and C.</source>
        <translation>Un bémol est nommé d&apos;après la touche blanche qui se trouve à sa droite. Il est un demi-ton plus bas que cette touche blanche. Les bémols sont en général des touches noires, avec deux exceptions&#xa0;: fa bémol, qui est en fait mi, et do bémol, qui est en fait si. Remarquez qu&apos;il n&apos;y a pas de touche noire entre mi et fa, ni entre si et do.</translation>
    </message>
    <message>
        <source>The White Keys are named from A-G, and then the names repeat.  The distance between two keys of the same name is called an octave.  Click on the Octave button for more information.  </source>
        <translation>Les touches blanches s&apos;appellent do, ré, mi, fa, sol, la, si (de C à B en notation anglaise), puis les noms se répètent. L&apos;intervalle entre deux touches de même nom s&apos;appelle une octave. Cliquez sur le bouton Octave pour en savoir plus.  </translation>
    </message>
    <message>
        <source>Middle C is located by finding the center most key named C on the piano keyboard.  It is represented on the sheet music by the note on the first ledger line between the bass and treble clefs.  The note that appears here has a small line drawn through the center of it.</source>
        <translation>Le do central est la touche do la plus au centre du clavier du piano. Sur la partition, c&apos;est la note posée sur la première ligne supplémentaire entre la clé de fa et la clé de sol&#xa0;: cette note est traversée en son milieu par un petit trait.</translation>
    </message>
    <message>
        <source>An octave is defined as the eighth full tone below or above a given tone.  What is important to remember is that for any given key (i.e. B), an octave is represented by the distance between that key and the next key of the same name on the piano.  This is shown by the lines on the graphic keyboard.  Notice that the tone is the same but the pitch (highness or lowness of sound) is higher (right) or lower (left).</source>
        <translation>L&apos;octave est l&apos;intervalle qui sépare une note de la huitième note au-dessus ou au-dessous d&apos;elle. Retenez que pour toute touche (par exemple si), l&apos;octave est la distance entre cette touche et la touche suivante de même nom sur le piano. Les traits sur le clavier de l&apos;image le montrent. Remarquez que la note est la même, mais le son est plus aigu (à droite) ou plus grave (à gauche).</translation>
    </message>
    <message>
        <source>Black Keys</source>
        <translation>Touches noires</translation>
    </message>
    <message>
        <source>Sharps</source>
        <translation>Dièses</translation>
    </message>
    <message>
        <source>Flats</source>
        <translation>Bémols</translation>
    </message>
    <message>
        <source>WhiteKeys</source>
        <translation>Touches blanches</translation>
    </message>
    <message>
        <source>Middle C</source>
        <translation>Do central</translation>
    </message>
    <message>
        <source>Octave</source>
        <translation>Octave</translation>
    </message>
    <message>
        <source>Click on any of the question marks for more information! </source>
        <translation>Cliquez sur un des points d&apos;interrogation pour en savoir plus&#xa0;! </translation>
    </message>
    <message>
        <source>Click on any of the question marks around the keyboard to obtain more information about the piano keyboard.
</source>
        <translation>Cliquez sur un des points d&apos;interrogation autour du clavier pour en savoir plus sur le clavier du piano.
</translation>
    </message>
    <message>
        <source>%1 sharp on the treble staff</source>
        <translation>%1 dièse sur la portée en clé de sol</translation>
    </message>
    <message>
        <source>%1 flat on the treble staff</source>
        <translation>%1 bémol sur la portée en clé de sol</translation>
    </message>
    <message>
        <source>%1 sharp on the bass staff</source>
        <translation>%1 dièse sur la portée en clé de fa</translation>
    </message>
    <message>
        <source>%1 flat on the bass staff</source>
        <translation>%1 bémol sur la portée en clé de fa</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>The new language takes effect the next time Klavorin starts.</source>
        <translation>La nouvelle langue sera utilisée au prochain démarrage de Klavorin.</translation>
    </message>
</context>
<context>
    <name>Lessons</name>
    <message>
        <source>Chord Encyclopedia</source>
        <translation>Encyclopédie des accords</translation>
    </message>
    <message>
        <source>Chord Encylopedia</source>
        <translation>Encyclopédie des accords</translation>
    </message>
    <message>
        <source>Keyboard Basics</source>
        <translation>Bases du clavier</translation>
    </message>
    <message>
        <source>Note Tutor</source>
        <translation>Lecture de notes</translation>
    </message>
    <message>
        <source>Name That Note</source>
        <translation>Reconnaître la note</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Music On</source>
        <translation>&amp;Musique activée</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Configuration</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;About Klavorin</source>
        <translation>À &amp;propos de Klavorin</translation>
    </message>
    <message>
        <source>Desktop default</source>
        <translation>Langue du bureau</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Affic&amp;hage</translation>
    </message>
    <message>
        <source>&amp;Keyboard Basics</source>
        <translation>&amp;Bases du clavier</translation>
    </message>
    <message>
        <source>M&amp;ain Menu</source>
        <translation>&amp;Menu principal</translation>
    </message>
    <message>
        <source>N&amp;ame That Note</source>
        <translation>&amp;Reconnaître la note</translation>
    </message>
    <message>
        <source>&amp;Note Tutor</source>
        <translation>&amp;Lecture de notes</translation>
    </message>
    <message>
        <source>&amp;Chord Encyclopedia</source>
        <translation>&amp;Encyclopédie des accords</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Reset Score</source>
        <translation>Remettre le score à zéro</translation>
    </message>
    <message>
        <source>Practise my weak notes</source>
        <translation>Travailler mes notes faibles</translation>
    </message>
    <message>
        <source>&amp;Keyboard</source>
        <translation>&amp;Bases du clavier</translation>
    </message>
    <message>
        <source>&amp;Name That Note</source>
        <translation>&amp;Reconnaître la note</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Rejouer</translation>
    </message>
    <message>
        <source>&amp;Sticky Keys</source>
        <translation>Touches &amp;persistantes</translation>
    </message>
    <message>
        <source>&amp;Demo Fur Elise</source>
        <translation>&amp;Démo Lettre à Élise</translation>
    </message>
    <message>
        <source>&amp;Guess Timer</source>
        <translation>&amp;Minuteur</translation>
    </message>
    <message>
        <source>&amp;Notation</source>
        <translation>&amp;Notation</translation>
    </message>
    <message>
        <source>&amp;Standard</source>
        <extracomment>Notation: notes named by letters (C, D, E...)</extracomment>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>S&amp;olfeggio</source>
        <extracomment>Notation: notes named by syllables (Do, Re, Mi...)</extracomment>
        <translation>S&amp;olfège</translation>
    </message>
    <message>
        <source>&amp;Progress...</source>
        <translation>&amp;Progrès...</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Cannot open the MIDI port, some other application may
be using the device, or your MIDI in setup has the wrong value.
 You will not have sound unless you
close that application and re-start the Klavorin</source>
        <translation>Impossible d&apos;ouvrir le port MIDI&#xa0;: une autre application utilise
peut-être le périphérique, ou l&apos;entrée MIDI est mal configurée.
 Vous n&apos;aurez pas de son tant que vous n&apos;aurez pas
fermé cette application et redémarré Klavorin.</translation>
    </message>
    <message>
        <source>100 Guesses!  Did you know you could press the right 
mouse button when over the Ear Button and get the answer? 
It is cheating, but I think you might need it! 
I&apos;m going to reset the guess count to zero.</source>
        <translation>100 essais&#xa0;! Saviez-vous qu&apos;un clic du bouton droit de la souris
sur le bouton en forme d&apos;oreille donne la réponse&#xa0;?
C&apos;est tricher, mais je crois que vous en avez besoin&#xa0;!
Je remets le nombre d&apos;essais à zéro.</translation>
    </message>
    <message>
        <source>The &apos;Guess Time&apos; must be greater than or equal to 1 second.</source>
        <translation>Le temps de réponse doit être d&apos;au moins 1 seconde.</translation>
    </message>
    <message>
        <source>There is no previous recording to play.</source>
        <translation>Il n&apos;y a aucun enregistrement à rejouer.</translation>
    </message>
    <message>
        <source>Error writing the recording file TEST.DAT, the disk may be full.
Recording has stopped; the notes played before are kept.
Error Code:1008</source>
        <translation>Erreur d&apos;écriture du fichier d&apos;enregistrement TEST.DAT&#xa0;; le disque est peut-être plein.
L&apos;enregistrement est arrêté&#xa0;; les notes jouées avant sont gardées.
Code d&apos;erreur&#xa0;: 1008</translation>
    </message>
    <message>
        <source>The files necessary to adjust for large fonts 
cannot be found; this WILL cause errors.
Please contact Technical Support</source>
        <translation>Les fichiers nécessaires à l&apos;adaptation aux grandes polices
sont introuvables&#xa0;; cela VA causer des erreurs.
Veuillez contacter l&apos;assistance technique.</translation>
    </message>
    <message>
        <source>Error opening Registry Root Key for Klavorin 
registration.
Please contact Technical Support</source>
        <translation>Erreur à l&apos;ouverture de la clé racine du registre
de Klavorin.
Veuillez contacter l&apos;assistance technique.</translation>
    </message>
    <message>
        <source>Error creating Registry Key for Klavorin 
registration.
Please contact Technical Support</source>
        <translation>Erreur à la création de la clé de registre
de Klavorin.
Veuillez contacter l&apos;assistance technique.</translation>
    </message>
    <message>
        <source>No MIDI devices found, please check that your sound card is setup for MIDI output.
Error Code:1014</source>
        <translation>Aucun périphérique MIDI trouvé&#xa0;; vérifiez que votre carte son est configurée pour la sortie MIDI.
Code d&apos;erreur&#xa0;: 1014</translation>
    </message>
    <message>
        <source>Error opening sound file:%1/opening.mid
Error Code:1013</source>
        <translation>Erreur à l&apos;ouverture du fichier son&#xa0;: %1/opening.mid
Code d&apos;erreur&#xa0;: 1013</translation>
    </message>
    <message>
        <source>Klavorin Error Message</source>
        <translation>Klavorin - Message d&apos;erreur</translation>
    </message>
    <message>
        <source>Klavorin Information</source>
        <translation>Klavorin - Information</translation>
    </message>
    <message>
        <source>Klavorin Error Display</source>
        <translation>Klavorin - Erreur</translation>
    </message>
    <message>
        <source>The &apos;Guess Time&apos; must be less than or equal to 65.535 seconds.</source>
        <translation>Le temps de réponse doit être d&apos;au plus 65,535 secondes.</translation>
    </message>
</context>
<context>
    <name>MidiInput</name>
    <message>
        <source>There may be a conflict with another application
Try closing that application and re-run Klavorin.</source>
        <translation>Il y a peut-être un conflit avec une autre application.
Fermez cette application et relancez Klavorin.</translation>
    </message>
    <message>
        <source>Error Opening MIDI port for Reading. 
Error Code:%1 - %2
%3
Setting to PC Speaker</source>
        <extracomment>%1: error code, %2: the MIDI library&apos;s message, %3: the conflict lines</extracomment>
        <translation>Erreur à l&apos;ouverture du port MIDI en lecture.
Code d&apos;erreur&#xa0;: %1 - %2
%3
Passage au haut-parleur du PC</translation>
    </message>
    <message>
        <source>Error Opening MIDI port for Reading. Error Code:%1
%2
%3</source>
        <extracomment>%1: error code, %2: the conflict lines, %3: the MIDI library&apos;s message</extracomment>
        <translation>Erreur à l&apos;ouverture du port MIDI en lecture. Code d&apos;erreur&#xa0;: %1
%2
%3</translation>
    </message>
    <message>
        <source>No error.</source>
        <translation>Aucune erreur.</translation>
    </message>
    <message>
        <source>The MIDI input device is not present.</source>
        <translation>Le périphérique d&apos;entrée MIDI est absent.</translation>
    </message>
    <message>
        <source>The MIDI input device is in use by another program.</source>
        <translation>Le périphérique d&apos;entrée MIDI est utilisé par un autre programme.</translation>
    </message>
    <message>
        <source>The MIDI input device is not open.</source>
        <translation>Le périphérique d&apos;entrée MIDI n&apos;est pas ouvert.</translation>
    </message>
    <message>
        <source>The MIDI system refused to open the device.</source>
        <translation>Le système MIDI a refusé d&apos;ouvrir le périphérique.</translation>
    </message>
    <message>
        <source>There is not enough memory to open the MIDI input.</source>
        <translation>Il n&apos;y a pas assez de mémoire pour ouvrir l&apos;entrée MIDI.</translation>
    </message>
    <message>
        <source>The request to the MIDI input was not valid.</source>
        <translation>La requête à l&apos;entrée MIDI n&apos;était pas valide.</translation>
    </message>
    <message>
        <source>Unknown MIDI input error.</source>
        <translation>Erreur inconnue de l&apos;entrée MIDI.</translation>
    </message>
</context>
<context>
    <name>PianoKeyboard</name>
    <message>
        <source>%1, pressed</source>
        <extracomment>A key held down, as a screen reader names it: &quot;C sharp 4, pressed&quot;</extracomment>
        <translation>%1, enfoncée</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>PIANO  ·  NOTES  ·  CHORDS</source>
        <extracomment>The splash&apos;s caption under the title, in capitals</extracomment>
        <translation>PIANO  ·  NOTES  ·  ACCORDS</translation>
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
        <translation>trouvées du premier coup</translation>
    </message>
    <message>
        <source>right at the first guess</source>
        <translation>justes du premier coup</translation>
    </message>
    <message>
        <source>guesses per note</source>
        <translation>essais par note</translation>
    </message>
    <message>
        <source>median seconds</source>
        <translation>secondes (médiane)</translation>
    </message>
    <message>
        <source>No answers yet.</source>
        <translation>Pas encore de réponse.</translation>
    </message>
    <message>
        <source>1 practice day.</source>
        <translation>1 jour d&apos;entraînement.</translation>
    </message>
    <message>
        <source>%1 practice days.</source>
        <extracomment>More than one day</extracomment>
        <translation>%1 jours d&apos;entraînement.</translation>
    </message>
    <message>
        <source>%1: %2, %3% %4, %5 %6.</source>
        <extracomment>A day: %1 date, %2 answers, %3 percent, %4 what the percent counts, %5 figure, %6 its name (&quot;2026-03-01: 4 answers, 75% right at the first guess, 2.5 median seconds.&quot;)</extracomment>
        <translation>%1&#xa0;: %2, %3&#xa0;% %4, %5 %6.</translation>
    </message>
    <message>
        <source>1 answer</source>
        <translation>1 réponse</translation>
    </message>
    <message>
        <source>%1 answers</source>
        <extracomment>More than one answer</extracomment>
        <translation>%1 réponses</translation>
    </message>
    <message>
        <source>No answers yet</source>
        <translation>Pas encore de réponse</translation>
    </message>
</context>
<context>
    <name>ProgressStore</name>
    <message>
        <source>The progress file %1 is damaged and cannot be set aside. Answers are not kept until Klavorin starts again.</source>
        <translation>Le fichier de progrès %1 est endommagé et ne peut pas être mis de côté. Les réponses ne sont pas gardées jusqu&apos;au prochain démarrage de Klavorin.</translation>
    </message>
    <message>
        <source>The progress file %1 was damaged or not Klavorin&apos;s. It was kept as %2 and a new one started.</source>
        <translation>Le fichier de progrès %1 était endommagé ou n&apos;était pas celui de Klavorin. Il a été gardé sous le nom %2 et un nouveau fichier a été commencé.</translation>
    </message>
    <message>
        <source>The progress file %1 is in use by another copy of Klavorin. Answers of this session are not kept.</source>
        <translation>Le fichier de progrès %1 est utilisé par une autre copie de Klavorin. Les réponses de cette session ne sont pas gardées.</translation>
    </message>
    <message>
        <source>The progress file %1 was written by a newer Klavorin and is left as it is. Answers of this session are not kept.</source>
        <translation>Le fichier de progrès %1 a été écrit par une version plus récente de Klavorin et n&apos;est pas modifié. Les réponses de cette session ne sont pas gardées.</translation>
    </message>
    <message>
        <source>Progress cannot be kept: %1 cannot be written. The lessons go on without it.</source>
        <translation>Les progrès ne peuvent pas être gardés&#xa0;: impossible d&apos;écrire %1. Les leçons continuent sans eux.</translation>
    </message>
    <message>
        <source>Progress cannot be kept: writing %1 failed (%2). The lessons go on without it.</source>
        <translation>Les progrès ne peuvent pas être gardés&#xa0;: l&apos;écriture de %1 a échoué (%2). Les leçons continuent sans eux.</translation>
    </message>
    <message>
        <source>Progress cannot be cleared: writing %1 failed (%2).</source>
        <translation>Les progrès ne peuvent pas être effacés&#xa0;: l&apos;écriture de %1 a échoué (%2).</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>treble clef</source>
        <translation>clé de sol</translation>
    </message>
    <message>
        <source>bass clef</source>
        <translation>clé de fa</translation>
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
        <translation>Ré</translation>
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
        <translation>Ré#</translation>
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
        <translation>%1 dièse %2</translation>
    </message>
    <message>
        <source>%1 flat %2</source>
        <extracomment>A flat note and its octave: &quot;E flat 4&quot;</extracomment>
        <translation>%1 bémol %2</translation>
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
        <translation>Ce n&apos;est pas la bonne touche, vous avez joué «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>That is not the correct key, you pressed &apos;%1&apos;</source>
        <translation>Ce n&apos;est pas la bonne touche, vous avez joué «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Correct, press the Note Button or Middle C for a new note!</source>
        <translation>Bravo&#xa0;! Appuyez sur Nouvelle note ou sur le do central pour une autre note&#xa0;!</translation>
    </message>
    <message>
        <source>Your answer was correct, press the Note Button or Middle C for a new note.</source>
        <translation>Bonne réponse&#xa0;! Appuyez sur Nouvelle note ou sur le do central pour une autre note.</translation>
    </message>
    <message>
        <source>Correct note but it is in the wrong octave.</source>
        <translation>Bonne note, mais pas dans la bonne octave.</translation>
    </message>
</context>
<context>
    <name>lessons::ChordKeysPicture</name>
    <message>
        <source>Keyboard from C4 to E7</source>
        <translation>Clavier du do 4 au mi 7</translation>
    </message>
</context>
<context>
    <name>lessons::FrmChord</name>
    <message>
        <source>Keyboard from C4 to E7</source>
        <translation>Clavier du do 4 au mi 7</translation>
    </message>
    <message>
        <source>Key</source>
        <extracomment>The chord&apos;s root note, chosen in the list below</extracomment>
        <translation>Fondamentale</translation>
    </message>
    <message>
        <source>Chord Name</source>
        <translation>Nom de l&apos;accord</translation>
    </message>
    <message>
        <source>Hear and See</source>
        <translation>Écouter et voir</translation>
    </message>
    <message>
        <source>Hold to see the chord on the keyboard and hear it.</source>
        <translation>Maintenez enfoncé pour voir l&apos;accord sur le clavier et l&apos;entendre.</translation>
    </message>
</context>
<context>
    <name>lessons::FrmGuess</name>
    <message>
        <source>Klavorin - Guess Timer</source>
        <translation>Klavorin - Minuteur</translation>
    </message>
    <message>
        <source>Guess Timer On</source>
        <translation>Minuteur activé</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>By turning the timer on, Klavorin will time your guess when you are in &apos;Guess Note&apos; mode.  If the time has elapsed and you have not guessed the note, Klavorin will automatically show and play the correct note.</source>
        <translation>Avec le minuteur activé, Klavorin chronomètre votre réponse en mode «&#xa0;Deviner la note&#xa0;». Si le temps est écoulé avant que vous ayez trouvé la note, Klavorin montre et joue automatiquement la bonne note.</translation>
    </message>
</context>
<context>
    <name>lessons::FrmKeyboard</name>
    <message>
        <source>Three octaves of piano keys, named</source>
        <translation>Trois octaves de touches de piano, nommées</translation>
    </message>
    <message>
        <source>More information</source>
        <translation>Plus d&apos;informations</translation>
    </message>
    <message>
        <source>Click on a</source>
        <translation>Cliquez sur un</translation>
    </message>
    <message>
        <source>to find out</source>
        <translation>pour en savoir</translation>
    </message>
    <message>
        <source>more!</source>
        <translation>plus&#xa0;!</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Explication</translation>
    </message>
    <message>
        <source>Key signatures</source>
        <translation>Armures</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Key Signatures</source>
        <translation>Armures</translation>
    </message>
    <message>
        <source>Great Staff</source>
        <translation>Grande portée</translation>
    </message>
    <message>
        <source>Click on the keysignature you would like to see and hear.</source>
        <translation>Cliquez sur l&apos;armure que vous voulez voir et entendre.</translation>
    </message>
    <message>
        <source>The Great Staff, shows the names and positions of the notes on both the Treble (top) and Bass (bottom) staves. Notice that Middle C (the far left note) is the same for both the Treble and Bass.</source>
        <translation>La grande portée montre le nom et la place des notes sur la portée en clé de sol (en haut) et sur la portée en clé de fa (en bas). Remarquez que le do central (la note tout à gauche) est le même pour les deux portées.</translation>
    </message>
</context>
<context>
    <name>lessons::FrmNameNote</name>
    <message>
        <source>Hear Note</source>
        <translation>Écouter</translation>
    </message>
    <message>
        <source>Left button: hear the note again. Right button: show the answer.</source>
        <translation>Bouton gauche&#xa0;: réentendre la note. Bouton droit&#xa0;: voir la réponse.</translation>
    </message>
    <message>
        <source>New Note</source>
        <translation>Nouvelle note</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Orvin, well done</source>
        <translation>Orvin, bravo</translation>
    </message>
    <message>
        <source>Well done!</source>
        <translation>Bravo&#xa0;!</translation>
    </message>
    <message>
        <source>Range To Generate Notes</source>
        <translation>Étendue des notes</translation>
    </message>
    <message>
        <source>Middle C and Higher</source>
        <translation>Do central et au-dessus</translation>
    </message>
    <message>
        <source>Middle C and Lower</source>
        <translation>Do central et au-dessous</translation>
    </message>
    <message>
        <source>Entire Keyboard</source>
        <translation>Tout le clavier</translation>
    </message>
    <message>
        <source>Generate Only</source>
        <translation>Uniquement</translation>
    </message>
    <message>
        <source>Select names to hear only those notes; select none for all notes.</source>
        <translation>Sélectionnez des noms pour n&apos;entendre que ces notes&#xa0;; aucun pour toutes les notes.</translation>
    </message>
    <message>
        <source>Number of Guesses for this Note</source>
        <translation>Essais pour cette note</translation>
    </message>
    <message>
        <source>Number of Notes Guessed</source>
        <translation>Notes trouvées</translation>
    </message>
    <message>
        <source>Average Number of Guesses</source>
        <translation>Nombre moyen d&apos;essais</translation>
    </message>
    <message>
        <source>Ctrl+R shows the answer.</source>
        <translation>Ctrl+R affiche la réponse.</translation>
    </message>
</context>
<context>
    <name>lessons::FrmNoteTutor</name>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Play Keyboard</source>
        <translation>Jouer au clavier</translation>
    </message>
    <message>
        <source>Guess Note</source>
        <translation>Deviner la note</translation>
    </message>
    <message>
        <source>Clef of the new notes</source>
        <translation>Clé des nouvelles notes</translation>
    </message>
    <message>
        <source>New Note</source>
        <translation>Nouvelle note</translation>
    </message>
    <message>
        <source>Hear and See</source>
        <translation>Écouter et voir</translation>
    </message>
    <message>
        <source>Note name</source>
        <translation>Nom de la note</translation>
    </message>
    <message>
        <source>Orvin, time is up</source>
        <translation>Orvin, le temps est écoulé</translation>
    </message>
    <message>
        <source>Time is up!</source>
        <translation>Temps écoulé&#xa0;!</translation>
    </message>
    <message>
        <source>Treble</source>
        <extracomment>The clef button: treble clef or bass clef</extracomment>
        <translation>Clé de sol</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Clé de fa</translation>
    </message>
    <message>
        <source>Error:%1 occurred when attempting to open PLAY file...</source>
        <translation>L&apos;erreur %1 s&apos;est produite à l&apos;ouverture du fichier à rejouer...</translation>
    </message>
</context>
<context>
    <name>lessons::FrmProgress</name>
    <message>
        <source>Klavorin - Progress</source>
        <translation>Klavorin - Progrès</translation>
    </message>
    <message>
        <source>N&amp;ame That Note</source>
        <translation>&amp;Reconnaître la note</translation>
    </message>
    <message>
        <source>&amp;Note Tutor</source>
        <translation>&amp;Lecture de notes</translation>
    </message>
    <message>
        <source>&amp;Clear Progress...</source>
        <translation>&amp;Effacer les progrès...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xporter...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Clear every kept answer of both lessons? This cannot be undone.</source>
        <translation>Effacer toutes les réponses gardées des deux leçons&#xa0;? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Export Progress</source>
        <translation>Exporter les progrès</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Valeurs séparées par des virgules (*.csv)</translation>
    </message>
    <message>
        <source>The progress could not be written to %1.</source>
        <translation>Les progrès n&apos;ont pas pu être écrits dans %1.</translation>
    </message>
</context>
<context>
    <name>lessons::PianoKeyboard</name>
    <message>
        <source>Piano keyboard</source>
        <translation>Clavier du piano</translation>
    </message>
    <message>
        <source>Letter keys A to apostrophe play from %1, W to P the black keys; Z and X change the octave</source>
        <translation>Les lettres A à apostrophe jouent à partir de %1, W à P les touches noires&#xa0;; Z et X changent l&apos;octave</translation>
    </message>
</context>
<context>
    <name>lessons::ProgressPage</name>
    <message>
        <source>Name That Note</source>
        <translation>Reconnaître la note</translation>
    </message>
    <message>
        <source>Note Tutor</source>
        <translation>Lecture de notes</translation>
    </message>
    <message>
        <source>%1 by practice day</source>
        <translation>%1 par jour d&apos;entraînement</translation>
    </message>
    <message>
        <source>Notes missed at the first guess:</source>
        <translation>Notes manquées du premier coup&#xa0;:</translation>
    </message>
    <message>
        <source>Keyboard of missed notes</source>
        <translation>Clavier des notes manquées</translation>
    </message>
    <message>
        <source>never missed</source>
        <translation>jamais manquée</translation>
    </message>
    <message>
        <source>half the time</source>
        <translation>une fois sur deux</translation>
    </message>
    <message>
        <source>every time</source>
        <translation>à chaque fois</translation>
    </message>
    <message>
        <source>never asked (a plain key)</source>
        <translation>jamais demandée (touche simple)</translation>
    </message>
    <message>
        <source>Ten weakest notes:</source>
        <translation>Les dix notes les plus faibles&#xa0;:</translation>
    </message>
    <message>
        <source>Ten weakest notes</source>
        <translation>Les dix notes les plus faibles</translation>
    </message>
    <message>
        <source>1 answer</source>
        <translation>1 réponse</translation>
    </message>
    <message>
        <source>%1 answers</source>
        <translation>%1 réponses</translation>
    </message>
    <message>
        <source>1 practice day</source>
        <translation>1 jour d&apos;entraînement</translation>
    </message>
    <message>
        <source>%1 practice days</source>
        <translation>%1 jours d&apos;entraînement</translation>
    </message>
    <message>
        <source>No answers kept yet.</source>
        <translation>Aucune réponse gardée pour l&apos;instant.</translation>
    </message>
    <message>
        <source>%1 over %2.</source>
        <translation>%1 sur %2.</translation>
    </message>
    <message>
        <source>missed %1 of %2 at the first guess</source>
        <translation>manquée %1 fois sur %2 du premier coup</translation>
    </message>
    <message>
        <source>never asked</source>
        <translation>jamais demandée</translation>
    </message>
    <message>
        <source>%1 (%2 of %3)</source>
        <translation>%1 (%2 sur %3)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>No note missed yet</source>
        <translation>Aucune note manquée pour l&apos;instant</translation>
    </message>
</context>
<context>
    <name>lessons::StaffDisplay</name>
    <message>
        <source>note</source>
        <translation>note</translation>
    </message>
    <message>
        <source>question</source>
        <translation>question</translation>
    </message>
    <message>
        <source>sharp</source>
        <translation>dièse</translation>
    </message>
    <message>
        <source>flat</source>
        <translation>bémol</translation>
    </message>
</context>
<context>
    <name>lessons::StaffWidget</name>
    <message>
        <source>sharp</source>
        <translation>dièse</translation>
    </message>
    <message>
        <source>flat</source>
        <translation>bémol</translation>
    </message>
</context>
<context>
    <name>platform::HelpWindow</name>
    <message>
        <source>Help Topics</source>
        <translation>Rubriques d&apos;aide</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Type the first letters of a word:</source>
        <translation>&amp;Tapez les premières lettres d&apos;un mot&#xa0;:</translation>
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
        <translation>Emblème de Klavorin</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Infos système...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 cannot find the Microsoft utility used to check system information, your registry indicates that msinfo.exe is not installed.</source>
        <extracomment>%1: the product&apos;s title</extracomment>
        <translation>%1 ne trouve pas l&apos;utilitaire Microsoft qui sert à vérifier les informations système&#xa0;: d&apos;après votre registre, msinfo.exe n&apos;est pas installé.</translation>
    </message>
    <message>
        <source>%1 cannot find the Microsoft utility used to check system information, your registry indicates the utility should be at the following location: %2</source>
        <extracomment>%1: the product&apos;s title, %2: a folder</extracomment>
        <translation>%1 ne trouve pas l&apos;utilitaire Microsoft qui sert à vérifier les informations système&#xa0;: d&apos;après votre registre, l&apos;utilitaire devrait se trouver à l&apos;emplacement suivant&#xa0;: %2</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1: the product&apos;s title</extracomment>
        <translation>À propos de %1</translation>
    </message>
</context>
<context>
    <name>shell::FrmSplash</name>
    <message>
        <source>Klavorin splash picture</source>
        <translation>Image d&apos;accueil de Klavorin</translation>
    </message>
    <message>
        <source>Learn the piano keyboard, notes on the staff and chords.
Getting the sound ready...</source>
        <translation>Apprenez le clavier du piano, les notes sur la portée et les accords.
Préparation du son...</translation>
    </message>
</context>
<context>
    <name>shell::FrmTitle</name>
    <message>
        <source>Klavorin title picture</source>
        <translation>Image de titre de Klavorin</translation>
    </message>
</context>
<context>
    <name>sound::FrmSetup</name>
    <message>
        <source>Klavorin - Setup Screen</source>
        <translation>Klavorin - Configuration</translation>
    </message>
    <message>
        <source>MIDI Output Device</source>
        <translation>Sortie MIDI</translation>
    </message>
    <message>
        <source>(PC Sound Card)</source>
        <translation>(carte son du PC)</translation>
    </message>
    <message>
        <source>MIDI In Device</source>
        <translation>Entrée MIDI</translation>
    </message>
    <message>
        <source>(External MIDI device/keyboard)</source>
        <translation>(clavier/appareil MIDI externe)</translation>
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
