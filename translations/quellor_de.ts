<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>upper set, %1</source>
        <translation>oberer Satz, %1</translation>
    </message>
    <message>
        <source>lower set, %1</source>
        <translation>unterer Satz, %1</translation>
    </message>
    <message>
        <source>Show upper set</source>
        <translation>Oberen Satz anzeigen</translation>
    </message>
    <message>
        <source>Show lower set</source>
        <translation>Unteren Satz anzeigen</translation>
    </message>
    <message>
        <source>Return to the screen</source>
        <translation>Zurück zum Bildschirm</translation>
    </message>
    <message>
        <source>upper set as drawn in the levels, %1</source>
        <translation>oberer Satz, wie in den Niveaus gezeichnet, %1</translation>
    </message>
    <message>
        <source>lower set as drawn in the levels, %1</source>
        <translation>unterer Satz, wie in den Niveaus gezeichnet, %1</translation>
    </message>
    <message>
        <source>position in the help page</source>
        <translation>Position auf der Hilfeseite</translation>
    </message>
    <message>
        <source>Quellor title</source>
        <translation>Quellor-Titel</translation>
    </message>
    <message>
        <source>The name Quellor over the probability density of the square box state nx = 3, ny = 2</source>
        <translation>Der Name Quellor über der Wahrscheinlichkeitsdichte des Zustands nx = 3, ny = 2 des quadratischen Kastens</translation>
    </message>
</context>
<context>
    <name>BeatView</name>
    <message>
        <source>t = %1 a.u. = %2 fs</source>
        <translation>t = %1 a.u. = %2 fs</translation>
    </message>
    <message>
        <source>P(x &lt; A)</source>
        <translation>P(x &lt; A)</translation>
    </message>
    <message>
        <source>P(tunneling)</source>
        <translation>P(Tunneln)</translation>
    </message>
    <message>
        <source>&lt;x&gt;</source>
        <translation>&lt;x&gt;</translation>
    </message>
    <message>
        <source>levels %1 and %2 between two infinite walls, L = %3, m = %4, A = %5, w1 = %6%, phase = %7°</source>
        <translation>Niveaus %1 und %2 zwischen zwei unendlich hohen Wänden, L = %3, m = %4, A = %5, w1 = %6 %, Phase = %7°</translation>
    </message>
    <message>
        <source>levels %1 and %2 in a box with one finite wall, L = %3, m = %4, U = %5, w1 = %6%, phase = %7°</source>
        <translation>Niveaus %1 und %2 im Kasten mit einer endlich hohen Wand, L = %3, m = %4, U = %5, w1 = %6 %, Phase = %7°</translation>
    </message>
    <message>
        <source>Probability density of the superposition of %1: it does not move: the two states have the same energy, so the beat term never changes in time. %2 = %3.</source>
        <translation>Wahrscheinlichkeitsdichte der Überlagerung von %1: Sie bewegt sich nicht: Die beiden Zustände haben dieselbe Energie, daher ändert sich der Schwebungsterm nie mit der Zeit. %2 = %3.</translation>
    </message>
    <message>
        <source>Probability density of the superposition of %1: it does not move: only one stationary state is present. %2 = %3.</source>
        <translation>Wahrscheinlichkeitsdichte der Überlagerung von %1: Sie bewegt sich nicht: Nur ein stationärer Zustand ist vorhanden. %2 = %3.</translation>
    </message>
    <message>
        <source>Now %1: %2 = %3, &lt;x&gt; = %4.</source>
        <translation>Jetzt %1: %2 = %3, &lt;x&gt; = %4.</translation>
    </message>
    <message>
        <source>Now %1: &lt;x&gt; = %2.</source>
        <translation>Jetzt %1: &lt;x&gt; = %2.</translation>
    </message>
    <message>
        <source>E1 = E2: this density does not move</source>
        <translation>E1 = E2: Diese Dichte bewegt sich nicht</translation>
    </message>
    <message>
        <source>%1 over one period</source>
        <translation>%1 über eine Periode</translation>
    </message>
    <message>
        <source>%1, constant in time</source>
        <translation>%1, zeitlich konstant</translation>
    </message>
    <message>
        <source>no period</source>
        <translation>keine Periode</translation>
    </message>
    <message>
        <source>E / hartree</source>
        <translation>E / Hartree</translation>
    </message>
    <message>
        <source>superposition of %1</source>
        <translation>Überlagerung von %1</translation>
    </message>
    <message>
        <source>t / a.u.</source>
        <translation>t / a.u.</translation>
    </message>
    <message>
        <source>t / fs</source>
        <translation>t / fs</translation>
    </message>
    <message>
        <source>%1 / %</source>
        <translation>%1 / %</translation>
    </message>
    <message>
        <source>&lt;y&gt;</source>
        <translation>&lt;y&gt;</translation>
    </message>
    <message>
        <source>Superposition in time (atomic units): %1, %2</source>
        <translation>Überlagerung in der Zeit (atomare Einheiten): %1, %2</translation>
    </message>
    <message>
        <source>%1 over one period of %2, a marker at %3.</source>
        <translation>%1 über eine Periode von %2, eine Marke bei %3.</translation>
    </message>
    <message>
        <source>Energy levels of %1: E1 = %2 hartree, E2 = %3 hartree, ΔE = %4 hartree.</source>
        <translation>Energieniveaus von %1: E1 = %2 Hartree, E2 = %3 Hartree, ΔE = %4 Hartree.</translation>
    </message>
    <message>
        <source>%1 stays at %2.</source>
        <translation>%1 bleibt bei %2.</translation>
    </message>
    <message>
        <source>%1 swings between %2 and %3.</source>
        <translation>%1 schwankt zwischen %2 und %3.</translation>
    </message>
    <message>
        <source>Probability density of the superposition of %1: it oscillates with the period T = 2π/ΔE = %2 a.u. (%3 fs).</source>
        <translation>Wahrscheinlichkeitsdichte der Überlagerung von %1: Sie schwingt mit der Periode T = 2π/ΔE = %2 a.u. (%3 fs).</translation>
    </message>
    <message>
        <source>T = 2π/ΔE = %1 a.u.</source>
        <translation>T = 2π/ΔE = %1 a.u.</translation>
    </message>
    <message>
        <source>ΔE = %1 hartree</source>
        <translation>ΔE = %1 Hartree</translation>
    </message>
    <message>
        <source>the two states</source>
        <translation>die beiden Zustände</translation>
    </message>
    <message>
        <source>other levels</source>
        <translation>weitere Niveaus</translation>
    </message>
    <message>
        <source>%1 of %2, constant in time: the density does not move.</source>
        <translation>%1 von %2, zeitlich konstant: Die Dichte bewegt sich nicht.</translation>
    </message>
    <message>
        <source>n = %1</source>
        <translation>n = %1</translation>
    </message>
    <message>
        <source>time average</source>
        <translation>zeitliches Mittel</translation>
    </message>
    <message>
        <source>states %1 and %2 of the square box, L = %3, m = %4, w1 = %5%, phase = %6°</source>
        <translation>Zustände %1 und %2 des quadratischen Kastens, L = %3, m = %4, w1 = %5 %, Phase = %6°</translation>
    </message>
    <message>
        <source>(%1, %2)</source>
        <translation>(%1; %2)</translation>
    </message>
    <message>
        <source>energy levels of %1</source>
        <translation>Energieniveaus von %1</translation>
    </message>
    <message>
        <source>quantity</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>quantum numbers</source>
        <translation>Quantenzahlen</translation>
    </message>
    <message>
        <source>value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>hartree</source>
        <translation>Hartree</translation>
    </message>
    <message>
        <source>a.u.</source>
        <translation>a.u.</translation>
    </message>
    <message>
        <source>U = %1 hartree</source>
        <translation>U = %1 Hartree</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Speak the language CODE: pt_BR, es, de or en. Without it the window speaks the desktop&apos;s language and a script English.</source>
        <translation>Die Sprache CODE sprechen: pt_BR, es, de oder en. Ohne diese Option spricht das Fenster die Sprache der Arbeitsumgebung und ein Skript Englisch.</translation>
    </message>
    <message>
        <source>Drive the window without showing it, one command per line, and write the results as JSON Lines (FILE - reads standard input).</source>
        <translation>Das Fenster steuern, ohne es zu zeigen, ein Befehl pro Zeile, und die Ergebnisse als JSON Lines schreiben (FILE - liest die Standardeingabe).</translation>
    </message>
    <message>
        <source>Quellor shows the stationary states of a particle in a box: two infinite walls,
one finite wall, and a two-dimensional square box.</source>
        <translation>Quellor zeigt die stationären Zustände eines Teilchens im Kasten: zwei unendlich hohe
Wände, eine endlich hohe Wand und ein zweidimensionaler quadratischer Kasten.</translation>
    </message>
    <message>
        <source>Script commands:</source>
        <translation>Skriptbefehle:</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Rückgabewert:</translation>
    </message>
    <message>
        <source>Headless alternatives:
  xvfb-run -a quellor        run it on a virtual display
  quellor --script FILE      drive the window from a script (see --help)
</source>
        <translation>Alternativen ohne Bildschirm:
  xvfb-run -a quellor        startet es auf einem virtuellen Bildschirm
  quellor --script DATEI     steuert das Fenster mit einem Skript (siehe --help)
</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>unknown argument %1</source>
        <translation>unbekanntes Argument %1</translation>
    </message>
    <message>
        <source>unknown language %1; one of pt_BR, es, de, en</source>
        <translation>unbekannte Sprache %1; eine von pt_BR, es, de, en</translation>
    </message>
    <message>
        <source>--script given twice; one script per run</source>
        <translation>--script zweimal angegeben; ein Skript pro Lauf</translation>
    </message>
    <message>
        <source>quellor: cannot read the script %1: %2</source>
        <translation>quellor: das Skript %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>quellor: there is no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>quellor: es gibt keinen Bildschirm, auf dem das Fenster geöffnet werden kann (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt).</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>wavefunction of the upper set</source>
        <translation>Wellenfunktion des oberen Satzes</translation>
    </message>
    <message>
        <source>probability density of the upper set</source>
        <translation>Wahrscheinlichkeitsdichte des oberen Satzes</translation>
    </message>
    <message>
        <source>probability density of the lower set</source>
        <translation>Wahrscheinlichkeitsdichte des unteren Satzes</translation>
    </message>
    <message>
        <source>energy levels of the upper set</source>
        <translation>Energieniveaus des oberen Satzes</translation>
    </message>
    <message>
        <source>energy levels of the lower set</source>
        <translation>Energieniveaus des unteren Satzes</translation>
    </message>
    <message>
        <source>wavefunction surface of the upper state</source>
        <translation>Fläche der Wellenfunktion des oberen Zustands</translation>
    </message>
    <message>
        <source>probability density surface of the lower state</source>
        <translation>Fläche der Wahrscheinlichkeitsdichte des unteren Zustands</translation>
    </message>
    <message>
        <source>energy level diagram</source>
        <translation>Energieniveauschema</translation>
    </message>
    <message>
        <source>level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>level n</source>
        <translation>Niveau n</translation>
    </message>
    <message>
        <source>box length L</source>
        <translation>Kastenlänge L</translation>
    </message>
    <message>
        <source>mass m</source>
        <translation>Masse m</translation>
    </message>
    <message>
        <source>barrier height U</source>
        <translation>Barrierenhöhe U</translation>
    </message>
    <message>
        <source>interval end A</source>
        <translation>Intervallende A</translation>
    </message>
    <message>
        <source>quantum number nx</source>
        <translation>Quantenzahl nx</translation>
    </message>
    <message>
        <source>quantum number ny</source>
        <translation>Quantenzahl ny</translation>
    </message>
    <message>
        <source>help: two infinite walls</source>
        <translation>Hilfe: zwei unendlich hohe Wände</translation>
    </message>
    <message>
        <source>help: one finite wall</source>
        <translation>Hilfe: eine endlich hohe Wand</translation>
    </message>
    <message>
        <source>help: two-dimensional box</source>
        <translation>Hilfe: zweidimensionaler Kasten</translation>
    </message>
    <message>
        <source>useful constants</source>
        <translation>nützliche Konstanten</translation>
    </message>
    <message>
        <source> superposition in time, two infinite &amp;walls</source>
        <translation> Überlagerung in der Zeit, zwei unendlich &amp;hohe Wände</translation>
    </message>
    <message>
        <source> superposition in time, one finite wa&amp;ll</source>
        <translation> Überlagerung in der Zeit, eine endlich hohe W&amp;and</translation>
    </message>
    <message>
        <source> superposition in time, two-dimensional bo&amp;x</source>
        <translation> Überlagerung in der Zeit, zweidimensionaler &amp;Kasten</translation>
    </message>
    <message>
        <source>probability density of the superposition</source>
        <translation>Wahrscheinlichkeitsdichte der Überlagerung</translation>
    </message>
    <message>
        <source>probability over one period</source>
        <translation>Wahrscheinlichkeit über eine Periode</translation>
    </message>
    <message>
        <source>energy levels of the two states</source>
        <translation>Energieniveaus der beiden Zustände</translation>
    </message>
    <message>
        <source>level of the first state n1</source>
        <translation>Niveau des ersten Zustands n1</translation>
    </message>
    <message>
        <source>level of the second state n2</source>
        <translation>Niveau des zweiten Zustands n2</translation>
    </message>
    <message>
        <source>first state, quantum number nx1</source>
        <translation>erster Zustand, Quantenzahl nx1</translation>
    </message>
    <message>
        <source>first state, quantum number ny1</source>
        <translation>erster Zustand, Quantenzahl ny1</translation>
    </message>
    <message>
        <source>second state, quantum number nx2</source>
        <translation>zweiter Zustand, Quantenzahl nx2</translation>
    </message>
    <message>
        <source>second state, quantum number ny2</source>
        <translation>zweiter Zustand, Quantenzahl ny2</translation>
    </message>
    <message>
        <source>w1 %</source>
        <translation>w1 %</translation>
    </message>
    <message>
        <source>weight of the first state w1 in percent</source>
        <translation>Gewicht des ersten Zustands w1 in Prozent</translation>
    </message>
    <message>
        <source>phase</source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>relative phase in degrees</source>
        <translation>relative Phase in Grad</translation>
    </message>
    <message>
        <source>Show the superposition at t = 0</source>
        <translation>Überlagerung bei t = 0 anzeigen</translation>
    </message>
    <message>
        <source>t = 0</source>
        <translation>t = 0</translation>
    </message>
    <message>
        <source>Reset the clock to t = 0</source>
        <translation>Uhr auf t = 0 zurücksetzen</translation>
    </message>
    <message>
        <source>Step ←</source>
        <translation>Schritt ←</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>Einen Schritt zurück</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Play or pause</source>
        <translation>Starten oder anhalten</translation>
    </message>
    <message>
        <source>Step →</source>
        <translation>Schritt →</translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation>Einen Schritt vor</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>speed, periods in ten seconds</source>
        <translation>Tempo, Perioden in zehn Sekunden</translation>
    </message>
    <message>
        <source>time</source>
        <translation>Zeit</translation>
    </message>
</context>
<context>
    <name>ExitStatus</name>
    <message>
        <source>success, also when a script ends the program through its &quot;Exit&quot; menu</source>
        <translation>Erfolg, auch wenn ein Skript das Programm über das Menü „Beenden“ beendet</translation>
    </message>
    <message>
        <source>the window could not be opened: there is no display, or the one named cannot be reached</source>
        <translation>das Fenster konnte nicht geöffnet werden: Es gibt keine Anzeige, oder die genannte ist nicht erreichbar</translation>
    </message>
    <message>
        <source>usage error: an unknown or repeated argument, a script that cannot be read, or a bad script line (then no command is run)</source>
        <translation>Aufruffehler: ein unbekanntes oder wiederholtes Argument, ein Skript, das sich nicht lesen lässt, oder eine fehlerhafte Skriptzeile (dann läuft kein Befehl)</translation>
    </message>
    <message>
        <source>a script command failed (a picture could not be saved or printed, or its file was refused); the commands before it took effect, none after it ran, and the old file is as it was</source>
        <translation>ein Skriptbefehl schlug fehl (ein Bild ließ sich nicht speichern oder drucken, oder seine Datei wurde abgelehnt); die Befehle davor wirkten, keiner danach lief, und die alte Datei blieb, wie sie war</translation>
    </message>
    <message>
        <source>the standard output could not be written (a full disk or device, a closed output or a reader that stopped reading, a file-size limit); the script stops at that command</source>
        <translation>die Standardausgabe ließ sich nicht schreiben (ein volles Laufwerk oder Gerät, eine geschlossene Ausgabe oder ein Leser, der aufgehört hat zu lesen, eine Dateigrößengrenze); das Skript hält bei diesem Befehl an</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Quellor: %1</source>
        <translation>Quellor: %1</translation>
    </message>
    <message>
        <source>the printer could not start</source>
        <translation>der Drucker konnte nicht starten</translation>
    </message>
    <message>
        <source>the printer failed</source>
        <translation>der Drucker ist gescheitert</translation>
    </message>
    <message>
        <source>the printer did not finish the file</source>
        <translation>der Drucker hat die Datei nicht fertiggestellt</translation>
    </message>
    <message>
        <source>cannot print to %1: %2</source>
        <translation>Drucken in %1 nicht möglich: %2</translation>
    </message>
    <message>
        <source>the file name must end in .png, .svg or .pdf</source>
        <translation>der Dateiname muss auf .png, .svg oder .pdf enden</translation>
    </message>
    <message>
        <source>the picture could not be drawn</source>
        <translation>das Bild konnte nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Show the upper set first: the lower set is drawn beside it, to compare.</source>
        <translation>Zeigen Sie zuerst den oberen Satz an: Der untere wird zum Vergleich daneben gezeichnet.</translation>
    </message>
    <message>
        <source>The number “%1” was read only up to its comma. Write decimals with a point: %2.</source>
        <translation>Die Zahl „%1“ wurde nur bis zum Komma gelesen. Schreiben Sie Dezimalstellen mit Punkt: %2.</translation>
    </message>
</context>
<context>
    <name>InfiniteWalls</name>
    <message>
        <source>P(x &lt; A )=%1</source>
        <translation>P(x &lt; A )=%1</translation>
    </message>
    <message>
        <source>Particle between two infinite walls (atomic units): %1</source>
        <translation>Teilchen zwischen zwei unendlich hohen Wänden (atomare Einheiten): %1</translation>
    </message>
    <message>
        <source>two infinite walls, %1</source>
        <translation>zwei unendlich hohe Wände, %1</translation>
    </message>
    <message>
        <source>Probability density between two infinite walls, %1: %2; P(x &lt; A) = %3.</source>
        <translation>Wahrscheinlichkeitsdichte zwischen zwei unendlich hohen Wänden, %1: %2; P(x &lt; A) = %3.</translation>
    </message>
    <message>
        <source>Energy levels between two infinite walls, %1, in hartree: %2.</source>
        <translation>Energieniveaus zwischen zwei unendlich hohen Wänden, %1, in Hartree: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n node</source>
        <translation>
            <numerusform>%n Knoten</numerusform>
            <numerusform>%n Knoten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n nodes</source>
        <translation>
            <numerusform>%n Knoten</numerusform>
            <numerusform>%n Knoten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Wavefunction between two infinite walls, %1: %n half-wave, %2 inside the box; E = %3 hartree.</source>
        <translation>
            <numerusform>Wellenfunktion zwischen zwei unendlich hohen Wänden, %1: %n Halbwelle, %2 im Kasten; E = %3 Hartree.</numerusform>
            <numerusform>Wellenfunktion zwischen zwei unendlich hohen Wänden, %1: %n Halbwellen, %2 im Kasten; E = %3 Hartree.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Wavefunction between two infinite walls, %1: %n half-waves, %2 inside the box; E = %3 hartree.</source>
        <translation>
            <numerusform>Wellenfunktion zwischen zwei unendlich hohen Wänden, %1: %n Halbwelle, %2 im Kasten; E = %3 Hartree.</numerusform>
            <numerusform>Wellenfunktion zwischen zwei unendlich hohen Wänden, %1: %n Halbwellen, %2 im Kasten; E = %3 Hartree.</numerusform>
        </translation>
    </message>
    <message>
        <source> E /a.u. </source>
        <translation> E /a.u. </translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>n = %1
E = %2 hartree = %3 eV</source>
        <translation>n = %1
E = %2 Hartree = %3 eV</translation>
    </message>
    <message>
        <source>E / hartree</source>
        <translation>E / Hartree</translation>
    </message>
    <message>
        <source>E / eV</source>
        <translation>E / eV</translation>
    </message>
    <message>
        <source>; </source>
        <comment>separator between the levels of a list</comment>
        <translation>; </translation>
    </message>
    <message>
        <source>n = %1, shown: %2</source>
        <comment>a level and its energy</comment>
        <translation>n = %1, gezeigt: %2</translation>
    </message>
    <message>
        <source>n = %1: %2</source>
        <comment>a level and its energy</comment>
        <translation>n = %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n maximum inside the box</source>
        <translation>
            <numerusform>%n Maximum im Kasten</numerusform>
            <numerusform>%n Maxima im Kasten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n maxima inside the box</source>
        <translation>
            <numerusform>%n Maximum im Kasten</numerusform>
            <numerusform>%n Maxima im Kasten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>it is a directory, not a regular file, and was left as it is</source>
        <translation>es ist ein Ordner, keine gewöhnliche Datei, und blieb unverändert</translation>
    </message>
    <message>
        <source>it is a FIFO, not a regular file, and was left as it is</source>
        <translation>es ist ein FIFO, keine gewöhnliche Datei, und blieb unverändert</translation>
    </message>
    <message>
        <source>it is a character device, not a regular file, and was left as it is</source>
        <translation>es ist ein zeichenorientiertes Gerät, keine gewöhnliche Datei, und blieb unverändert</translation>
    </message>
    <message>
        <source>it is a block device, not a regular file, and was left as it is</source>
        <translation>es ist ein blockorientiertes Gerät, keine gewöhnliche Datei, und blieb unverändert</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file, and was left as it is</source>
        <translation>es ist ein Socket, keine gewöhnliche Datei, und blieb unverändert</translation>
    </message>
    <message>
        <source>it is a symbolic link, not a regular file, and was left as it is</source>
        <translation>es ist ein symbolischer Link, keine gewöhnliche Datei, und blieb unverändert</translation>
    </message>
    <message>
        <source>it is something else, not a regular file, and was left as it is</source>
        <translation>es ist etwas anderes, keine gewöhnliche Datei, und blieb unverändert</translation>
    </message>
    <message>
        <source>it kept changing while it was written</source>
        <translation>sie änderte sich weiter, während sie geschrieben wurde</translation>
    </message>
    <message>
        <source>it is a directory</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>it is larger than the memory left to hold it</source>
        <translation>sie ist größer als der Speicher, der noch frei ist, um sie aufzunehmen</translation>
    </message>
    <message>
        <source>the name holds a NUL byte, which no file name can</source>
        <translation>der Name enthält ein NUL-Byte, das kein Dateiname enthalten kann</translation>
    </message>
    <message>
        <source>it names no file</source>
        <translation>er benennt keine Datei</translation>
    </message>
    <message>
        <source>it is a symbolic link to a file that does not exist</source>
        <translation>es ist ein symbolischer Link auf eine Datei, die es nicht gibt</translation>
    </message>
    <message>
        <source>%1; the file was left as it is</source>
        <translation>%1; die Datei blieb unverändert</translation>
    </message>
    <message>
        <source>it belongs to another user or group, which a new file of yours could not keep; the file was left as it is</source>
        <translation>sie gehört einem anderen Benutzer oder einer anderen Gruppe, die eine neue Datei von Ihnen nicht behalten könnte; die Datei blieb unverändert</translation>
    </message>
</context>
<context>
    <name>ScriptHelp</name>
    <message>
        <source>choose a menu item (a disabled one does nothing)</source>
        <translation>einen Menüpunkt wählen (ein deaktivierter tut nichts)</translation>
    </message>
    <message>
        <source>set an entry&apos;s text to TEXT: the rest of the line
after the one blank or tab that follows CONTROL,
verbatim, blanks and # included; at most {max}
characters, a longer text is a bad line</source>
        <translation>den Text eines Eingabefelds auf TEXT setzen: der Rest der
Zeile nach dem Leerzeichen oder Tabulator hinter CONTROL,
wörtlich, mit Leerzeichen und #; höchstens {max}
Zeichen, ein längerer Text ist eine fehlerhafte Zeile</translation>
    </message>
    <message>
        <source>press a button (a disabled or hidden one does nothing)</source>
        <translation>einen Knopf drücken (ein deaktivierter oder verborgener tut nichts)</translation>
    </message>
    <message>
        <source>set a help page&apos;s scroll bar to a whole number</source>
        <translation>die Bildlaufleiste einer Hilfeseite auf eine ganze Zahl setzen</translation>
    </message>
    <message>
        <source>the answer for the next message box</source>
        <translation>die Antwort für das nächste Meldungsfenster</translation>
    </message>
    <message>
        <source>write the window&apos;s state as one JSON line</source>
        <translation>den Zustand des Fensters als eine JSON-Zeile schreiben</translation>
    </message>
    <message>
        <source>write a panel&apos;s display list as one JSON line, with
what the drawing shows in words as its summary and
what its tooltips tell as its hints</source>
        <translation>die Anzeigeliste eines Felds als eine JSON-Zeile schreiben,
mit dem, was die Zeichnung zeigt, in Worten als Zusammen-
fassung und dem, was ihre Tooltips sagen, als Hinweise</translation>
    </message>
    <message>
        <source>write a panel&apos;s drawing, rendered afresh from its
display list; FILE is the rest of the line and ends
in .png, .svg or .pdf (SVG and PDF are vector art)</source>
        <translation>die Zeichnung eines Felds schreiben, neu aus seiner
Anzeigeliste erzeugt; FILE ist der Rest der Zeile und endet
auf .png, .svg oder .pdf (SVG und PDF sind Vektorgrafik)</translation>
    </message>
    <message>
        <source>write what the screen shows of the window, read back
from the screen (.png; .svg and .pdf hold that image);
below a scale factor of 1, where the window is not
drawn right, it fails</source>
        <translation>schreiben, was der Bildschirm vom Fenster zeigt, vom
Bildschirm zurückgelesen (.png; .svg und .pdf enthalten
dieses Bild); unter einem Skalierungsfaktor von 1, wo das
Fenster nicht richtig gezeichnet wird, schlägt es fehl</translation>
    </message>
    <message>
        <source>print a panel through the printing path into a PDF</source>
        <translation>ein Feld über den Druckweg in ein PDF drucken</translation>
    </message>
    <message>
        <source>write the exact values behind a panel&apos;s drawing as
one JSON line (as &quot;Copy values&quot; puts them on the
clipboard)</source>
        <translation>die genauen Werte hinter der Zeichnung eines Felds als
eine JSON-Zeile schreiben (wie „Werte kopieren“ sie in
die Zwischenablage legt)</translation>
    </message>
    <message>
        <source>  Words are separated by any run of blanks or tabs. A word that starts with #
  begins a comment up to the end of the line, after a command too (not inside
  the TEXT of type). Blank lines, trailing blanks, CR LF line ends and a UTF-8
  byte-order mark at the start are accepted. The whole script is checked
  before anything runs.

  FILE of save and print is the rest of the line without its comment and
  trailing blanks, its bytes used as they are (a name need not be UTF-8; one
  holding a NUL byte is a bad line). A file is written under a temporary name
  beside it, synced, and only then renamed over the old one: a failure (a full
  disk, a file-size limit, a signal) leaves the old file and nothing else. Only
  a regular file the user may write is replaced, and it keeps its owner, group
  and permission bits, never a setuid, setgid or sticky bit; other hard links
  to it keep the old contents. A symbolic link stays a link to the new file.
</source>
        <translation>  Wörter werden durch beliebig viele Leerzeichen oder Tabulatoren getrennt.
  Ein Wort, das mit # beginnt, leitet einen Kommentar bis zum Zeilenende ein,
  auch nach einem Befehl (nicht im TEXT von type). Leerzeilen, Leerzeichen am
  Zeilenende, CR-LF-Zeilenenden und eine UTF-8-Bytereihenfolgemarke am Anfang
  werden angenommen. Das ganze Skript wird geprüft, bevor etwas läuft.

  FILE von save und print ist der Rest der Zeile ohne Kommentar und ohne
  Leerzeichen am Ende, seine Bytes so, wie sie sind (ein Name muss kein UTF-8
  sein; einer mit einem NUL-Byte ist eine fehlerhafte Zeile). Eine Datei wird
  unter einem temporären Namen daneben geschrieben, synchronisiert und erst
  dann über die alte umbenannt: Ein Fehler (ein volles Laufwerk, eine
  Dateigrößengrenze, ein Signal) hinterlässt die alte Datei und sonst nichts.
  Nur eine reguläre Datei, die der Benutzer schreiben darf, wird ersetzt, und
  sie behält Eigentümer, Gruppe und Rechte-Bits, nie ein setuid-, setgid- oder
  Sticky-Bit; andere harte Links auf sie behalten den alten Inhalt. Ein
  symbolischer Link bleibt ein Link auf die neue Datei.
</translation>
    </message>
    <message>
        <source>set the clock of the superposition view shown to T
atomic units and draw that instant (the clock never
runs on its own in a script); fails when no view shows</source>
        <translation>die Uhr der gezeigten Überlagerungsansicht auf T atomare
Zeiteinheiten stellen und diesen Zeitpunkt zeichnen (die Uhr
läuft in einem Skript nie von selbst); schlägt fehl, wenn
keine Ansicht gezeigt wird</translation>
    </message>
</context>
<context>
    <name>SquareBox</name>
    <message>
        <source>states nx, ny ≤ 7</source>
        <translation>Zustände nx, ny ≤ 7</translation>
    </message>
    <message>
        <source>square box (%1), %2; lower %3</source>
        <translation>quadratischer Kasten (%1), %2; unten %3</translation>
    </message>
    <message>
        <source>square box (%1), %2</source>
        <translation>quadratischer Kasten (%1), %2</translation>
    </message>
    <message>
        <source>states (nx, ny)</source>
        <translation>Zustände (nx, ny)</translation>
    </message>
    <message>
        <source>number of states nx, ny ≤ 7</source>
        <translation>Zahl der Zustände nx, ny ≤ 7</translation>
    </message>
    <message>
        <source>Energy levels of the square box (%1) in units of h²/8mL², each with its states: %2. Marked: the upper state %3 at %4, the lower state %5 at %6.</source>
        <translation>Energieniveaus des quadratischen Kastens (%1) in Einheiten von h²/8mL², jedes mit seinen Zuständen: %2. Markiert: der obere Zustand %3 bei %4, der untere Zustand %5 bei %6.</translation>
    </message>
    <message>
        <source>Energy levels of the square box (%1) in units of h²/8mL², each with its states: %2. Marked: the upper state %3 at %4.</source>
        <translation>Energieniveaus des quadratischen Kastens (%1) in Einheiten von h²/8mL², jedes mit seinen Zuständen: %2. Markiert: der obere Zustand %3 bei %4.</translation>
    </message>
    <message>
        <source>Probability density of the square box state %1, drawn as a surface: %2 by %3 peaks; E = %4 h²/8mL².</source>
        <translation>Wahrscheinlichkeitsdichte des Zustands %1 des quadratischen Kastens, als Fläche gezeichnet: %2 mal %3 Spitzen; E = %4 h²/8mL².</translation>
    </message>
    <message>
        <source>Wavefunction of the square box state %1, drawn as a surface: %2 by %3 lobes, neighbours of opposite sign; E = %4 h²/8mL².</source>
        <translation>Wellenfunktion des Zustands %1 des quadratischen Kastens, als Fläche gezeichnet: %2 mal %3 Bäuche, Nachbarn mit entgegengesetztem Vorzeichen; E = %4 h²/8mL².</translation>
    </message>
    <message>
        <source>levels</source>
        <comment>what a panel shows</comment>
        <translation>Niveaus</translation>
    </message>
    <message>
        <source>density</source>
        <comment>what a panel shows</comment>
        <translation>Dichte</translation>
    </message>
    <message>
        <source>wavefunction</source>
        <comment>what a panel shows</comment>
        <translation>Wellenfunktion</translation>
    </message>
    <message>
        <source>Particle in a square box with infinite walls, %1: %2; lower state %3</source>
        <translation>Teilchen im quadratischen Kasten mit unendlich hohen Wänden, %1: %2; unterer Zustand %3</translation>
    </message>
    <message>
        <source>Particle in a square box with infinite walls, %1: %2</source>
        <translation>Teilchen im quadratischen Kasten mit unendlich hohen Wänden, %1: %2</translation>
    </message>
    <message>
        <source>E = %1 h²/8mL²
state (nx, ny): %2</source>
        <translation>E = %1 h²/8mL²
Zustand (nx, ny): %2</translation>
    </message>
    <message>
        <source>E = %1 h²/8mL²
states (nx, ny): %2</source>
        <translation>E = %1 h²/8mL²
Zustände (nx, ny): %2</translation>
    </message>
    <message>
        <source>chosen by the upper set: %1</source>
        <translation>vom oberen Satz gewählt: %1</translation>
    </message>
    <message>
        <source>chosen by the lower set: %1</source>
        <translation>vom unteren Satz gewählt: %1</translation>
    </message>
</context>
<context>
    <name>StepWall</name>
    <message>
        <source>P(tunneling)=%1</source>
        <translation>P(Tunneln)=%1</translation>
    </message>
    <message>
        <source>E /a.u.</source>
        <translation>E /a.u.</translation>
    </message>
    <message>
        <source>There are no bound states (E&lt;U) under these conditions</source>
        <translation>Unter diesen Bedingungen gibt es keine gebundenen Zustände (E&lt;U)</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>WARNUNG</translation>
    </message>
    <message>
        <source>one finite wall, L = %1, m = %2, U = %3, level %4</source>
        <translation>eine endlich hohe Wand, L = %1, m = %2, U = %3, Niveau %4</translation>
    </message>
    <message>
        <source>Particle in a box with one finite wall (atomic units): L = %1, m = %2, U = %3, level %4</source>
        <translation>Teilchen im Kasten mit einer endlich hohen Wand (atomare Einheiten): L = %1, m = %2, U = %3, Niveau %4</translation>
    </message>
    <message>
        <source>Probability density of level %1 in a box with one finite wall, L = %2, m = %3, U = %4: %5; P(tunneling) = %6 beyond the step.</source>
        <translation>Wahrscheinlichkeitsdichte des Niveaus %1 im Kasten mit einer endlich hohen Wand, L = %2, m = %3, U = %4: %5; P(Tunneln) = %6 jenseits der Stufe.</translation>
    </message>
    <message numerus="yes">
        <source>%n bound level in a box with one finite wall, L = %1, m = %2, U = %3, in hartree: %4.</source>
        <translation>
            <numerusform>%n gebundenes Niveau im Kasten mit einer endlich hohen Wand, L = %1, m = %2, U = %3, in Hartree: %4.</numerusform>
            <numerusform>%n gebundene Niveaus im Kasten mit einer endlich hohen Wand, L = %1, m = %2, U = %3, in Hartree: %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bound levels in a box with one finite wall, L = %1, m = %2, U = %3, in hartree: %4.</source>
        <translation>
            <numerusform>%n gebundenes Niveau im Kasten mit einer endlich hohen Wand, L = %1, m = %2, U = %3, in Hartree: %4.</numerusform>
            <numerusform>%n gebundene Niveaus im Kasten mit einer endlich hohen Wand, L = %1, m = %2, U = %3, in Hartree: %4.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>A particle in a box: stationary states, energy levels, tunnelling</source>
        <translation>Teilchen im Kasten: stationäre Zustände, Niveaus, Tunneleffekt</translation>
    </message>
    <message>
        <source>|ψ(x, y)|² of the state nx = 3, ny = 2 of a box with infinite walls</source>
        <translation>|ψ(x, y)|² des Zustands nx = 3, ny = 2 eines Kastens mit unendlich hohen Wänden</translation>
    </message>
    <message>
        <source>Written and illustrated by the Quellor developers · free software for teaching</source>
        <translation>Text und Bilder: die Quellor-Entwickler · freie Software für den Unterricht</translation>
    </message>
</context>
<context>
    <name>quellor::Form1</name>
    <message>
        <source>Save picture as</source>
        <translation>Bild speichern unter</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG drawing (*.svg);;PDF document (*.pdf)</source>
        <translation>PNG-Bild (*.png);;SVG-Zeichnung (*.svg);;PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>Save picture as…</source>
        <translation>Bild speichern unter…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>The printer could not start.</source>
        <translation>Der Drucker konnte nicht starten.</translation>
    </message>
    <message>
        <source>Copy values</source>
        <translation>Werte kopieren</translation>
    </message>
    <message>
        <source>&amp;Return</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Quellor %1

See the stationary states of a particle in a box: wavefunctions, energy levels and tunnelling.

Licence: GNU General Public License, version 3 or any later version (GPL-3.0-or-later). This is free software: you may share and change it under that licence. It comes with no warranty.</source>
        <translation>Quellor %1

Die stationären Zustände eines Teilchens im Kasten ansehen: Wellenfunktionen, Energieniveaus und Tunneleffekt.

Lizenz: GNU General Public License, Version 3 oder eine spätere Version (GPL-3.0-or-later). Dies ist freie Software: Sie dürfen sie unter dieser Lizenz weitergeben und verändern. Sie kommt ohne jede Gewährleistung.</translation>
    </message>
    <message>
        <source>About Quellor</source>
        <translation>Über Quellor</translation>
    </message>
    <message>
        <source>Confirm exit ?</source>
        <translation>Wirklich beenden?</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;Type of box</source>
        <translation>&amp;Kastentyp</translation>
    </message>
    <message>
        <source> &amp;one-dimensional box</source>
        <translation> &amp;eindimensionaler Kasten</translation>
    </message>
    <message>
        <source> two &amp;infinite walls</source>
        <translation> zwei &amp;unendlich hohe Wände</translation>
    </message>
    <message>
        <source> one &amp;finite wall</source>
        <translation> eine endlich hohe &amp;Wand</translation>
    </message>
    <message>
        <source> &amp;two-dimensional box</source>
        <translation> &amp;zweidimensionaler Kasten</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Vergrößern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>An &amp;Fenster anpassen</translation>
    </message>
    <message>
        <source>F&amp;ull Screen</source>
        <translation>Voll&amp;bild</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source> two-&amp;dimensional  box</source>
        <translation> &amp;zweidimensionaler Kasten</translation>
    </message>
    <message>
        <source> Useful &amp;Constants</source>
        <translation> Nützliche &amp;Konstanten</translation>
    </message>
    <message>
        <source>&amp;About Quellor</source>
        <translation>&amp;Über Quellor</translation>
    </message>
    <message>
        <source> &amp;Superposition in time</source>
        <translation> Über&amp;lagerung in der Zeit</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play or pause the beat (Space)</source>
        <translation>Schwebung starten oder anhalten (Leertaste)</translation>
    </message>
    <message>
        <source>One step of the clock on (Right)</source>
        <translation>Die Uhr einen Schritt vor (Rechts)</translation>
    </message>
    <message>
        <source>One step of the clock back (Left)</source>
        <translation>Die Uhr einen Schritt zurück (Links)</translation>
    </message>
    <message>
        <source>The clock back to t = 0 (Home)</source>
        <translation>Die Uhr zurück auf t = 0 (Pos1)</translation>
    </message>
    <message>
        <source>Superposition in time</source>
        <translation>Überlagerung in der Zeit</translation>
    </message>
    <message>
        <source>help: superposition in time</source>
        <translation>Hilfe: Überlagerung in der Zeit</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Start</translation>
    </message>
    <message>
        <source> Watch two of these levels in ti&amp;me</source>
        <translation> Zwei dieser Niveaus in der &amp;Zeit beobachten</translation>
    </message>
</context>
</TS>
