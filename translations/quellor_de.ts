<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>upper set, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lower set, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show upper set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show lower set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return to the screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>upper set as drawn in the levels, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lower set as drawn in the levels, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>position in the help page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quellor title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name Quellor over the probability density of the square box state nx = 3, ny = 2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Speak the language CODE: pt_BR, es, de or en. Without it the window speaks the desktop&apos;s language and a script English.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive the window without showing it, one command per line, and write the results as JSON Lines (FILE - reads standard input).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quellor shows the stationary states of a particle in a box: two infinite walls,
one finite wall, and a two-dimensional square box.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Script commands:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wavefunction of the upper set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>probability density of the upper set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>probability density of the lower set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>energy levels of the upper set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>energy levels of the lower set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wavefunction surface of the upper state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>probability density surface of the lower state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>energy level diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>level n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>box length L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mass m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>barrier height U</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>interval end A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quantum number nx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quantum number ny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>help: two infinite walls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>help: one finite wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>help: two-dimensional box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>useful constants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> superposition in time, two infinite &amp;walls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> superposition in time, one finite wa&amp;ll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> superposition in time, two-dimensional bo&amp;x</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExitStatus</name>
    <message>
        <source>success, also when a script ends the program through its &quot;Exit&quot; menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the window could not be opened: there is no display, or the one named cannot be reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>usage error: an unknown or repeated argument, a script that cannot be read, or a bad script line (then no command is run)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a script command failed (a picture could not be saved or printed, or its file was refused); the commands before it took effect, none after it ran, and the old file is as it was</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the standard output could not be written (a full disk or device, a closed output or a reader that stopped reading, a file-size limit); the script stops at that command</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Show the upper set first: the lower set is drawn beside it, to compare.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number “%1” was read only up to its comma. Write decimals with a point: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InfiniteWalls</name>
    <message>
        <source>P(x &lt; A )=%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Particle between two infinite walls (atomic units): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>two infinite walls, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probability density between two infinite walls, %1: %2; P(x &lt; A) = %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy levels between two infinite walls, %1, in hartree: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n node</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n nodes</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Wavefunction between two infinite walls, %1: %n half-wave, %2 inside the box; E = %3 hartree.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Wavefunction between two infinite walls, %1: %n half-waves, %2 inside the box; E = %3 hartree.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>n = %1
E = %2 hartree = %3 eV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E / hartree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E / eV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; </source>
        <comment>separator between the levels of a list</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n = %1, shown: %2</source>
        <comment>a level and its energy</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n = %1: %2</source>
        <comment>a level and its energy</comment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n maximum inside the box</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n maxima inside the box</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScriptHelp</name>
    <message>
        <source>choose a menu item (a disabled one does nothing)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>set an entry&apos;s text to TEXT: the rest of the line
after the one blank or tab that follows CONTROL,
verbatim, blanks and # included; at most {max}
characters, a longer text is a bad line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>press a button (a disabled or hidden one does nothing)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>set a help page&apos;s scroll bar to a whole number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the answer for the next message box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write the window&apos;s state as one JSON line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write a panel&apos;s display list as one JSON line, with
what the drawing shows in words as its summary and
what its tooltips tell as its hints</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write a panel&apos;s drawing, rendered afresh from its
display list; FILE is the rest of the line and ends
in .png, .svg or .pdf (SVG and PDF are vector art)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write what the screen shows of the window, read back
from the screen (.png; .svg and .pdf hold that image);
below a scale factor of 1, where the window is not
drawn right, it fails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>print a panel through the printing path into a PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write the exact values behind a panel&apos;s drawing as
one JSON line (as &quot;Copy values&quot; puts them on the
clipboard)</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>set the clock of the superposition view shown to T
atomic units and draw that instant (the clock never
runs on its own in a script); fails when no view shows</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SquareBox</name>
    <message>
        <source>states nx, ny ≤ 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>square box (%1), %2; lower %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>square box (%1), %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>states (nx, ny)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>number of states nx, ny ≤ 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy levels of the square box (%1) in units of h²/8mL², each with its states: %2. Marked: the upper state %3 at %4, the lower state %5 at %6.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy levels of the square box (%1) in units of h²/8mL², each with its states: %2. Marked: the upper state %3 at %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probability density of the square box state %1, drawn as a surface: %2 by %3 peaks; E = %4 h²/8mL².</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wavefunction of the square box state %1, drawn as a surface: %2 by %3 lobes, neighbours of opposite sign; E = %4 h²/8mL².</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>levels</source>
        <comment>what a panel shows</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>density</source>
        <comment>what a panel shows</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wavefunction</source>
        <comment>what a panel shows</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Particle in a square box with infinite walls, %1: %2; lower state %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Particle in a square box with infinite walls, %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E = %1 h²/8mL²
state (nx, ny): %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E = %1 h²/8mL²
states (nx, ny): %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chosen by the upper set: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chosen by the lower set: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StepWall</name>
    <message>
        <source>P(tunneling)=%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E /a.u.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no bound states (E&lt;U) under these conditions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one finite wall, L = %1, m = %2, U = %3, level %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Particle in a box with one finite wall (atomic units): L = %1, m = %2, U = %3, level %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probability density of level %1 in a box with one finite wall, L = %2, m = %3, U = %4: %5; P(tunneling) = %6 beyond the step.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n bound level in a box with one finite wall, L = %1, m = %2, U = %3, in hartree: %4.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bound levels in a box with one finite wall, L = %1, m = %2, U = %3, in hartree: %4.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>A particle in a box: stationary states, energy levels, tunnelling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|ψ(x, y)|² of the state nx = 3, ny = 2 of a box with infinite walls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Written and illustrated by the Quellor developers · free software for teaching</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quellor::Form1</name>
    <message>
        <source>Save picture as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG drawing (*.svg);;PDF document (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save picture as…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer could not start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quellor %1

See the stationary states of a particle in a box: wavefunctions, energy levels and tunnelling.

Licence: GNU General Public License, version 3 or any later version (GPL-3.0-or-later). This is free software: you may share and change it under that licence. It comes with no warranty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Quellor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm exit ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Type of box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> &amp;one-dimensional box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> two &amp;infinite walls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> one &amp;finite wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> &amp;two-dimensional box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;ull Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> two-&amp;dimensional  box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Useful &amp;Constants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Quellor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> &amp;Superposition in time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
