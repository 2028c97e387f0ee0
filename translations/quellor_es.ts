<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>upper set, %1</source>
        <translation>juego superior, %1</translation>
    </message>
    <message>
        <source>lower set, %1</source>
        <translation>juego inferior, %1</translation>
    </message>
    <message>
        <source>Show upper set</source>
        <translation>Mostrar el juego superior</translation>
    </message>
    <message>
        <source>Show lower set</source>
        <translation>Mostrar el juego inferior</translation>
    </message>
    <message>
        <source>Return to the screen</source>
        <translation>Volver a la pantalla</translation>
    </message>
    <message>
        <source>upper set as drawn in the levels, %1</source>
        <translation>juego superior tal como se dibuja en los niveles, %1</translation>
    </message>
    <message>
        <source>lower set as drawn in the levels, %1</source>
        <translation>juego inferior tal como se dibuja en los niveles, %1</translation>
    </message>
    <message>
        <source>position in the help page</source>
        <translation>posición en la página de ayuda</translation>
    </message>
    <message>
        <source>Quellor title</source>
        <translation>título de Quellor</translation>
    </message>
    <message>
        <source>The name Quellor over the probability density of the square box state nx = 3, ny = 2</source>
        <translation>El nombre Quellor sobre la densidad de probabilidad del estado nx = 3, ny = 2 de la caja cuadrada</translation>
    </message>
</context>
<context>
    <name>BeatView</name>
    <message>
        <source>t = %1 a.u. = %2 fs</source>
        <translation>t = %1 u.a. = %2 fs</translation>
    </message>
    <message>
        <source>P(x &lt; A)</source>
        <translation>P(x &lt; A)</translation>
    </message>
    <message>
        <source>P(tunneling)</source>
        <translation>P(túnel)</translation>
    </message>
    <message>
        <source>&lt;x&gt;</source>
        <translation>&lt;x&gt;</translation>
    </message>
    <message>
        <source>levels %1 and %2 between two infinite walls, L = %3, m = %4, A = %5, w1 = %6%, phase = %7°</source>
        <translation>niveles %1 y %2 entre dos paredes infinitas, L = %3, m = %4, A = %5, w1 = %6 %, fase = %7°</translation>
    </message>
    <message>
        <source>levels %1 and %2 in a box with one finite wall, L = %3, m = %4, U = %5, w1 = %6%, phase = %7°</source>
        <translation>niveles %1 y %2 en una caja con una pared finita, L = %3, m = %4, U = %5, w1 = %6 %, fase = %7°</translation>
    </message>
    <message>
        <source>Probability density of the superposition of %1: it does not move: the two states have the same energy, so the beat term never changes in time. %2 = %3.</source>
        <translation>Densidad de probabilidad de la superposición de %1: no se mueve: los dos estados tienen la misma energía, así que el término de batido nunca cambia en el tiempo. %2 = %3.</translation>
    </message>
    <message>
        <source>Probability density of the superposition of %1: it does not move: only one stationary state is present. %2 = %3.</source>
        <translation>Densidad de probabilidad de la superposición de %1: no se mueve: solo hay un estado estacionario. %2 = %3.</translation>
    </message>
    <message>
        <source>Now %1: %2 = %3, &lt;x&gt; = %4.</source>
        <translation>Ahora %1: %2 = %3, &lt;x&gt; = %4.</translation>
    </message>
    <message>
        <source>Now %1: &lt;x&gt; = %2.</source>
        <translation>Ahora %1: &lt;x&gt; = %2.</translation>
    </message>
    <message>
        <source>E1 = E2: this density does not move</source>
        <translation>E1 = E2: esta densidad no se mueve</translation>
    </message>
    <message>
        <source>%1 over one period</source>
        <translation>%1 a lo largo de un período</translation>
    </message>
    <message>
        <source>%1, constant in time</source>
        <translation>%1, constante en el tiempo</translation>
    </message>
    <message>
        <source>no period</source>
        <translation>sin período</translation>
    </message>
    <message>
        <source>E / hartree</source>
        <translation>E / hartree</translation>
    </message>
    <message>
        <source>superposition of %1</source>
        <translation>superposición de %1</translation>
    </message>
    <message>
        <source>t / a.u.</source>
        <translation>t / u.a.</translation>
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
        <translation>Superposición en el tiempo (unidades atómicas): %1, %2</translation>
    </message>
    <message>
        <source>%1 over one period of %2, a marker at %3.</source>
        <translation>%1 a lo largo de un período de %2, una marca en %3.</translation>
    </message>
    <message>
        <source>Energy levels of %1: E1 = %2 hartree, E2 = %3 hartree, ΔE = %4 hartree.</source>
        <translation>Niveles de energía de %1: E1 = %2 hartree, E2 = %3 hartree, ΔE = %4 hartree.</translation>
    </message>
    <message>
        <source>%1 stays at %2.</source>
        <translation>%1 se mantiene en %2.</translation>
    </message>
    <message>
        <source>%1 swings between %2 and %3.</source>
        <translation>%1 oscila entre %2 y %3.</translation>
    </message>
    <message>
        <source>Probability density of the superposition of %1: it oscillates with the period T = 2π/ΔE = %2 a.u. (%3 fs).</source>
        <translation>Densidad de probabilidad de la superposición de %1: oscila con el período T = 2π/ΔE = %2 u.a. (%3 fs).</translation>
    </message>
    <message>
        <source>T = 2π/ΔE = %1 a.u.</source>
        <translation>T = 2π/ΔE = %1 u.a.</translation>
    </message>
    <message>
        <source>ΔE = %1 hartree</source>
        <translation>ΔE = %1 hartree</translation>
    </message>
    <message>
        <source>the two states</source>
        <translation>los dos estados</translation>
    </message>
    <message>
        <source>other levels</source>
        <translation>otros niveles</translation>
    </message>
    <message>
        <source>%1 of %2, constant in time: the density does not move.</source>
        <translation>%1 de %2, constante en el tiempo: la densidad no se mueve.</translation>
    </message>
    <message>
        <source>n = %1</source>
        <translation>n = %1</translation>
    </message>
    <message>
        <source>time average</source>
        <translation>promedio temporal</translation>
    </message>
    <message>
        <source>states %1 and %2 of the square box, L = %3, m = %4, w1 = %5%, phase = %6°</source>
        <translation>estados %1 y %2 de la caja cuadrada, L = %3, m = %4, w1 = %5 %, fase = %6°</translation>
    </message>
    <message>
        <source>(%1, %2)</source>
        <translation>(%1; %2)</translation>
    </message>
    <message>
        <source>energy levels of %1</source>
        <translation>niveles de energía de %1</translation>
    </message>
    <message>
        <source>quantity</source>
        <translation>magnitud</translation>
    </message>
    <message>
        <source>quantum numbers</source>
        <translation>números cuánticos</translation>
    </message>
    <message>
        <source>value</source>
        <translation>valor</translation>
    </message>
    <message>
        <source>unit</source>
        <translation>unidad</translation>
    </message>
    <message>
        <source>hartree</source>
        <translation>hartree</translation>
    </message>
    <message>
        <source>a.u.</source>
        <translation>u.a.</translation>
    </message>
    <message>
        <source>U = %1 hartree</source>
        <translation>U = %1 hartree</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Speak the language CODE: pt_BR, es, de or en. Without it the window speaks the desktop&apos;s language and a script English.</source>
        <translation>Hablar el idioma CODE: pt_BR, es, de o en. Sin esta opción la ventana habla el idioma del escritorio y un script, inglés.</translation>
    </message>
    <message>
        <source>Drive the window without showing it, one command per line, and write the results as JSON Lines (FILE - reads standard input).</source>
        <translation>Manejar la ventana sin mostrarla, una orden por línea, y escribir los resultados como JSON Lines (FILE - lee la entrada estándar).</translation>
    </message>
    <message>
        <source>Quellor shows the stationary states of a particle in a box: two infinite walls,
one finite wall, and a two-dimensional square box.</source>
        <translation>Quellor muestra los estados estacionarios de una partícula en una caja: dos paredes
infinitas, una pared finita y una caja cuadrada bidimensional.</translation>
    </message>
    <message>
        <source>Script commands:</source>
        <translation>Órdenes de script:</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Estado de salida:</translation>
    </message>
    <message>
        <source>Headless alternatives:
  xvfb-run -a quellor        run it on a virtual display
  quellor --script FILE      drive the window from a script (see --help)
</source>
        <translation>Alternativas sin pantalla:
  xvfb-run -a quellor        lo ejecuta en una pantalla virtual
  quellor --script ARCHIVO   maneja la ventana con un script (vea --help)
</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>unknown argument %1</source>
        <translation>argumento desconocido %1</translation>
    </message>
    <message>
        <source>unknown language %1; one of pt_BR, es, de, en</source>
        <translation>idioma desconocido %1; use uno de pt_BR, es, de, en</translation>
    </message>
    <message>
        <source>--script given twice; one script per run</source>
        <translation>--script dado dos veces; un script por ejecución</translation>
    </message>
    <message>
        <source>quellor: cannot read the script %1: %2</source>
        <translation>quellor: no se puede leer el script %1: %2</translation>
    </message>
    <message>
        <source>quellor: there is no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>quellor: no hay pantalla donde abrir la ventana (no están definidos ni DISPLAY ni WAYLAND_DISPLAY).</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>wavefunction of the upper set</source>
        <translation>función de onda del juego superior</translation>
    </message>
    <message>
        <source>probability density of the upper set</source>
        <translation>densidad de probabilidad del juego superior</translation>
    </message>
    <message>
        <source>probability density of the lower set</source>
        <translation>densidad de probabilidad del juego inferior</translation>
    </message>
    <message>
        <source>energy levels of the upper set</source>
        <translation>niveles de energía del juego superior</translation>
    </message>
    <message>
        <source>energy levels of the lower set</source>
        <translation>niveles de energía del juego inferior</translation>
    </message>
    <message>
        <source>wavefunction surface of the upper state</source>
        <translation>superficie de la función de onda del estado superior</translation>
    </message>
    <message>
        <source>probability density surface of the lower state</source>
        <translation>superficie de la densidad de probabilidad del estado inferior</translation>
    </message>
    <message>
        <source>energy level diagram</source>
        <translation>diagrama de niveles de energía</translation>
    </message>
    <message>
        <source>level</source>
        <translation>nivel</translation>
    </message>
    <message>
        <source>level n</source>
        <translation>nivel n</translation>
    </message>
    <message>
        <source>box length L</source>
        <translation>longitud de la caja L</translation>
    </message>
    <message>
        <source>mass m</source>
        <translation>masa m</translation>
    </message>
    <message>
        <source>barrier height U</source>
        <translation>altura de la barrera U</translation>
    </message>
    <message>
        <source>interval end A</source>
        <translation>extremo del intervalo A</translation>
    </message>
    <message>
        <source>quantum number nx</source>
        <translation>número cuántico nx</translation>
    </message>
    <message>
        <source>quantum number ny</source>
        <translation>número cuántico ny</translation>
    </message>
    <message>
        <source>help: two infinite walls</source>
        <translation>ayuda: dos paredes infinitas</translation>
    </message>
    <message>
        <source>help: one finite wall</source>
        <translation>ayuda: una pared finita</translation>
    </message>
    <message>
        <source>help: two-dimensional box</source>
        <translation>ayuda: caja bidimensional</translation>
    </message>
    <message>
        <source>useful constants</source>
        <translation>constantes útiles</translation>
    </message>
    <message>
        <source> superposition in time, two infinite &amp;walls</source>
        <translation> superposición en el tiempo, dos &amp;paredes infinitas</translation>
    </message>
    <message>
        <source> superposition in time, one finite wa&amp;ll</source>
        <translation> superposición en el tiempo, una pared finit&amp;a</translation>
    </message>
    <message>
        <source> superposition in time, two-dimensional bo&amp;x</source>
        <translation> superposición en el tiempo, caja bidi&amp;mensional</translation>
    </message>
    <message>
        <source>probability density of the superposition</source>
        <translation>densidad de probabilidad de la superposición</translation>
    </message>
    <message>
        <source>probability over one period</source>
        <translation>probabilidad a lo largo de un período</translation>
    </message>
    <message>
        <source>energy levels of the two states</source>
        <translation>niveles de energía de los dos estados</translation>
    </message>
    <message>
        <source>level of the first state n1</source>
        <translation>nivel del primer estado n1</translation>
    </message>
    <message>
        <source>level of the second state n2</source>
        <translation>nivel del segundo estado n2</translation>
    </message>
    <message>
        <source>first state, quantum number nx1</source>
        <translation>primer estado, número cuántico nx1</translation>
    </message>
    <message>
        <source>first state, quantum number ny1</source>
        <translation>primer estado, número cuántico ny1</translation>
    </message>
    <message>
        <source>second state, quantum number nx2</source>
        <translation>segundo estado, número cuántico nx2</translation>
    </message>
    <message>
        <source>second state, quantum number ny2</source>
        <translation>segundo estado, número cuántico ny2</translation>
    </message>
    <message>
        <source>w1 %</source>
        <translation>w1 %</translation>
    </message>
    <message>
        <source>weight of the first state w1 in percent</source>
        <translation>peso del primer estado w1 en porcentaje</translation>
    </message>
    <message>
        <source>phase</source>
        <translation>fase</translation>
    </message>
    <message>
        <source>relative phase in degrees</source>
        <translation>fase relativa en grados</translation>
    </message>
    <message>
        <source>Show the superposition at t = 0</source>
        <translation>Mostrar la superposición en t = 0</translation>
    </message>
    <message>
        <source>t = 0</source>
        <translation>t = 0</translation>
    </message>
    <message>
        <source>Reset the clock to t = 0</source>
        <translation>Poner el reloj en t = 0</translation>
    </message>
    <message>
        <source>Step ←</source>
        <translation>Paso ←</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>Un paso atrás</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Play or pause</source>
        <translation>Iniciar o pausar</translation>
    </message>
    <message>
        <source>Step →</source>
        <translation>Paso →</translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation>Un paso adelante</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>ritmo</translation>
    </message>
    <message>
        <source>speed, periods in ten seconds</source>
        <translation>ritmo, períodos en diez segundos</translation>
    </message>
    <message>
        <source>time</source>
        <translation>tiempo</translation>
    </message>
</context>
<context>
    <name>ExitStatus</name>
    <message>
        <source>success, also when a script ends the program through its &quot;Exit&quot; menu</source>
        <translation>éxito, también cuando un script termina el programa con su menú &quot;Salir&quot;</translation>
    </message>
    <message>
        <source>the window could not be opened: there is no display, or the one named cannot be reached</source>
        <translation>no se pudo abrir la ventana: no hay pantalla, o la indicada no es accesible</translation>
    </message>
    <message>
        <source>usage error: an unknown or repeated argument, a script that cannot be read, or a bad script line (then no command is run)</source>
        <translation>error de uso: un argumento desconocido o repetido, un script que no se puede leer o una línea de script incorrecta (entonces no se ejecuta ninguna orden)</translation>
    </message>
    <message>
        <source>a script command failed (a picture could not be saved or printed, or its file was refused); the commands before it took effect, none after it ran, and the old file is as it was</source>
        <translation>falló una orden del script (no se pudo guardar o imprimir una imagen, o se rechazó su archivo); las órdenes anteriores surtieron efecto, ninguna posterior se ejecutó, y el archivo antiguo quedó como estaba</translation>
    </message>
    <message>
        <source>the standard output could not be written (a full disk or device, a closed output or a reader that stopped reading, a file-size limit); the script stops at that command</source>
        <translation>no se pudo escribir la salida estándar (un disco o dispositivo lleno, una salida cerrada o un lector que dejó de leer, un límite de tamaño de archivo); el script se detiene en esa orden</translation>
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
        <translation>la impresora no pudo empezar</translation>
    </message>
    <message>
        <source>the printer failed</source>
        <translation>la impresora falló</translation>
    </message>
    <message>
        <source>the printer did not finish the file</source>
        <translation>la impresora no terminó el archivo</translation>
    </message>
    <message>
        <source>cannot print to %1: %2</source>
        <translation>no se puede imprimir en %1: %2</translation>
    </message>
    <message>
        <source>the file name must end in .png, .svg or .pdf</source>
        <translation>el nombre del archivo debe terminar en .png, .svg o .pdf</translation>
    </message>
    <message>
        <source>the picture could not be drawn</source>
        <translation>no se pudo dibujar la figura</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Show the upper set first: the lower set is drawn beside it, to compare.</source>
        <translation>Muestre primero el juego superior: el inferior se dibuja a su lado, para comparar.</translation>
    </message>
    <message>
        <source>The number “%1” was read only up to its comma. Write decimals with a point: %2.</source>
        <translation>El número «%1» se leyó solo hasta la coma. Escriba los decimales con punto: %2.</translation>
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
        <translation>Partícula entre dos paredes infinitas (unidades atómicas): %1</translation>
    </message>
    <message>
        <source>two infinite walls, %1</source>
        <translation>dos paredes infinitas, %1</translation>
    </message>
    <message>
        <source>Probability density between two infinite walls, %1: %2; P(x &lt; A) = %3.</source>
        <translation>Densidad de probabilidad entre dos paredes infinitas, %1: %2; P(x &lt; A) = %3.</translation>
    </message>
    <message>
        <source>Energy levels between two infinite walls, %1, in hartree: %2.</source>
        <translation>Niveles de energía entre dos paredes infinitas, %1, en hartree: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n node</source>
        <translation>
            <numerusform>%n nodo</numerusform>
            <numerusform>%n nodos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n nodes</source>
        <translation>
            <numerusform>%n nodo</numerusform>
            <numerusform>%n nodos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Wavefunction between two infinite walls, %1: %n half-wave, %2 inside the box; E = %3 hartree.</source>
        <translation>
            <numerusform>Función de onda entre dos paredes infinitas, %1: %n media onda, %2 dentro de la caja; E = %3 hartree.</numerusform>
            <numerusform>Función de onda entre dos paredes infinitas, %1: %n medias ondas, %2 dentro de la caja; E = %3 hartree.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Wavefunction between two infinite walls, %1: %n half-waves, %2 inside the box; E = %3 hartree.</source>
        <translation>
            <numerusform>Función de onda entre dos paredes infinitas, %1: %n media onda, %2 dentro de la caja; E = %3 hartree.</numerusform>
            <numerusform>Función de onda entre dos paredes infinitas, %1: %n medias ondas, %2 dentro de la caja; E = %3 hartree.</numerusform>
        </translation>
    </message>
    <message>
        <source> E /a.u. </source>
        <translation> E /u.a. </translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>n = %1
E = %2 hartree = %3 eV</source>
        <translation>n = %1
E = %2 hartree = %3 eV</translation>
    </message>
    <message>
        <source>E / hartree</source>
        <translation>E / hartree</translation>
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
        <translation>n = %1, mostrado: %2</translation>
    </message>
    <message>
        <source>n = %1: %2</source>
        <comment>a level and its energy</comment>
        <translation>n = %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n maximum inside the box</source>
        <translation>
            <numerusform>%n máximo dentro de la caja</numerusform>
            <numerusform>%n máximos dentro de la caja</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n maxima inside the box</source>
        <translation>
            <numerusform>%n máximo dentro de la caja</numerusform>
            <numerusform>%n máximos dentro de la caja</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>it is a directory, not a regular file, and was left as it is</source>
        <translation>es una carpeta, no un archivo normal, y se dejó como estaba</translation>
    </message>
    <message>
        <source>it is a FIFO, not a regular file, and was left as it is</source>
        <translation>es un FIFO, no un archivo normal, y se dejó como estaba</translation>
    </message>
    <message>
        <source>it is a character device, not a regular file, and was left as it is</source>
        <translation>es un dispositivo de caracteres, no un archivo normal, y se dejó como estaba</translation>
    </message>
    <message>
        <source>it is a block device, not a regular file, and was left as it is</source>
        <translation>es un dispositivo de bloques, no un archivo normal, y se dejó como estaba</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file, and was left as it is</source>
        <translation>es un socket, no un archivo normal, y se dejó como estaba</translation>
    </message>
    <message>
        <source>it is a symbolic link, not a regular file, and was left as it is</source>
        <translation>es un enlace simbólico, no un archivo normal, y se dejó como estaba</translation>
    </message>
    <message>
        <source>it is something else, not a regular file, and was left as it is</source>
        <translation>es otra cosa, no un archivo normal, y se dejó como estaba</translation>
    </message>
    <message>
        <source>it kept changing while it was written</source>
        <translation>siguió cambiando mientras se escribía</translation>
    </message>
    <message>
        <source>it is a directory</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>it is larger than the memory left to hold it</source>
        <translation>es mayor que la memoria que queda para guardarlo</translation>
    </message>
    <message>
        <source>the name holds a NUL byte, which no file name can</source>
        <translation>el nombre contiene un byte NUL, que ningún nombre de archivo puede contener</translation>
    </message>
    <message>
        <source>it names no file</source>
        <translation>no nombra ningún archivo</translation>
    </message>
    <message>
        <source>it is a symbolic link to a file that does not exist</source>
        <translation>es un enlace simbólico a un archivo que no existe</translation>
    </message>
    <message>
        <source>%1; the file was left as it is</source>
        <translation>%1; el archivo se dejó como estaba</translation>
    </message>
    <message>
        <source>it belongs to another user or group, which a new file of yours could not keep; the file was left as it is</source>
        <translation>pertenece a otro usuario o grupo, que un archivo nuevo suyo no podría conservar; el archivo se dejó como estaba</translation>
    </message>
</context>
<context>
    <name>ScriptHelp</name>
    <message>
        <source>choose a menu item (a disabled one does nothing)</source>
        <translation>elegir una opción de menú (una desactivada no hace nada)</translation>
    </message>
    <message>
        <source>set an entry&apos;s text to TEXT: the rest of the line
after the one blank or tab that follows CONTROL,
verbatim, blanks and # included; at most {max}
characters, a longer text is a bad line</source>
        <translation>poner TEXT como texto de una entrada: el resto de la línea
tras el espacio o tabulador que sigue a CONTROL,
literal, con espacios y # incluidos; como mucho {max}
caracteres, un texto más largo es una línea incorrecta</translation>
    </message>
    <message>
        <source>press a button (a disabled or hidden one does nothing)</source>
        <translation>pulsar un botón (uno desactivado u oculto no hace nada)</translation>
    </message>
    <message>
        <source>set a help page&apos;s scroll bar to a whole number</source>
        <translation>poner la barra de desplazamiento de una página de ayuda en un número entero</translation>
    </message>
    <message>
        <source>the answer for the next message box</source>
        <translation>la respuesta para el próximo cuadro de mensaje</translation>
    </message>
    <message>
        <source>write the window&apos;s state as one JSON line</source>
        <translation>escribir el estado de la ventana como una línea JSON</translation>
    </message>
    <message>
        <source>write a panel&apos;s display list as one JSON line, with
what the drawing shows in words as its summary and
what its tooltips tell as its hints</source>
        <translation>escribir la lista de visualización de un panel como una
línea JSON, con lo que muestra el dibujo en palabras como
resumen y lo que dicen sus sugerencias como pistas</translation>
    </message>
    <message>
        <source>write a panel&apos;s drawing, rendered afresh from its
display list; FILE is the rest of the line and ends
in .png, .svg or .pdf (SVG and PDF are vector art)</source>
        <translation>escribir el dibujo de un panel, generado de nuevo desde su
lista de visualización; FILE es el resto de la línea y
termina en .png, .svg o .pdf (SVG y PDF son vectoriales)</translation>
    </message>
    <message>
        <source>write what the screen shows of the window, read back
from the screen (.png; .svg and .pdf hold that image);
below a scale factor of 1, where the window is not
drawn right, it fails</source>
        <translation>escribir lo que la pantalla muestra de la ventana, leído
de la pantalla (.png; .svg y .pdf contienen esa imagen);
por debajo de un factor de escala 1, donde la ventana no
se dibuja bien, falla</translation>
    </message>
    <message>
        <source>print a panel through the printing path into a PDF</source>
        <translation>imprimir un panel por la vía de impresión en un PDF</translation>
    </message>
    <message>
        <source>write the exact values behind a panel&apos;s drawing as
one JSON line (as &quot;Copy values&quot; puts them on the
clipboard)</source>
        <translation>escribir los valores exactos detrás del dibujo de un
panel como una línea JSON (como &quot;Copiar valores&quot; los
pone en el portapapeles)</translation>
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
        <translation>  Las palabras se separan por cualquier serie de espacios o tabuladores. Una
  palabra que empieza por # inicia un comentario hasta el final de la línea,
  también tras una orden (no dentro del TEXT de type). Se aceptan líneas en
  blanco, espacios finales, finales de línea CR LF y una marca de orden de
  bytes UTF-8 al principio. Todo el script se comprueba antes de ejecutar nada.

  FILE de save y print es el resto de la línea sin su comentario ni los
  espacios finales, con sus bytes tal cual (un nombre no necesita ser UTF-8;
  uno que contenga un byte NUL es una línea incorrecta). Un archivo se escribe
  con un nombre temporal a su lado, se sincroniza y solo entonces se renombra
  sobre el antiguo: un fallo (un disco lleno, un límite de tamaño de archivo,
  una señal) deja el archivo antiguo y nada más. Solo se reemplaza un archivo
  regular que el usuario puede escribir, y conserva su propietario, grupo y
  bits de permisos, nunca un bit setuid, setgid o sticky; otros enlaces duros
  a él conservan el contenido antiguo. Un enlace simbólico sigue siendo un
  enlace al archivo nuevo.
</translation>
    </message>
    <message>
        <source>set the clock of the superposition view shown to T
atomic units and draw that instant (the clock never
runs on its own in a script); fails when no view shows</source>
        <translation>poner el reloj de la vista de superposición mostrada en T
unidades atómicas y dibujar ese instante (el reloj nunca
avanza solo en un script); falla si no se muestra ninguna
vista</translation>
    </message>
</context>
<context>
    <name>SquareBox</name>
    <message>
        <source>states nx, ny ≤ 7</source>
        <translation>estados nx, ny ≤ 7</translation>
    </message>
    <message>
        <source>square box (%1), %2; lower %3</source>
        <translation>caja cuadrada (%1), %2; inferior %3</translation>
    </message>
    <message>
        <source>square box (%1), %2</source>
        <translation>caja cuadrada (%1), %2</translation>
    </message>
    <message>
        <source>states (nx, ny)</source>
        <translation>estados (nx, ny)</translation>
    </message>
    <message>
        <source>number of states nx, ny ≤ 7</source>
        <translation>número de estados nx, ny ≤ 7</translation>
    </message>
    <message>
        <source>Energy levels of the square box (%1) in units of h²/8mL², each with its states: %2. Marked: the upper state %3 at %4, the lower state %5 at %6.</source>
        <translation>Niveles de energía de la caja cuadrada (%1) en unidades de h²/8mL², cada uno con sus estados: %2. Marcados: el estado superior %3 en %4, el estado inferior %5 en %6.</translation>
    </message>
    <message>
        <source>Energy levels of the square box (%1) in units of h²/8mL², each with its states: %2. Marked: the upper state %3 at %4.</source>
        <translation>Niveles de energía de la caja cuadrada (%1) en unidades de h²/8mL², cada uno con sus estados: %2. Marcado: el estado superior %3 en %4.</translation>
    </message>
    <message>
        <source>Probability density of the square box state %1, drawn as a surface: %2 by %3 peaks; E = %4 h²/8mL².</source>
        <translation>Densidad de probabilidad del estado %1 de la caja cuadrada, dibujada como superficie: %2 por %3 picos; E = %4 h²/8mL².</translation>
    </message>
    <message>
        <source>Wavefunction of the square box state %1, drawn as a surface: %2 by %3 lobes, neighbours of opposite sign; E = %4 h²/8mL².</source>
        <translation>Función de onda del estado %1 de la caja cuadrada, dibujada como superficie: %2 por %3 lóbulos, vecinos de signo opuesto; E = %4 h²/8mL².</translation>
    </message>
    <message>
        <source>levels</source>
        <comment>what a panel shows</comment>
        <translation>niveles</translation>
    </message>
    <message>
        <source>density</source>
        <comment>what a panel shows</comment>
        <translation>densidad</translation>
    </message>
    <message>
        <source>wavefunction</source>
        <comment>what a panel shows</comment>
        <translation>función de onda</translation>
    </message>
    <message>
        <source>Particle in a square box with infinite walls, %1: %2; lower state %3</source>
        <translation>Partícula en una caja cuadrada con paredes infinitas, %1: %2; estado inferior %3</translation>
    </message>
    <message>
        <source>Particle in a square box with infinite walls, %1: %2</source>
        <translation>Partícula en una caja cuadrada con paredes infinitas, %1: %2</translation>
    </message>
    <message>
        <source>E = %1 h²/8mL²
state (nx, ny): %2</source>
        <translation>E = %1 h²/8mL²
estado (nx, ny): %2</translation>
    </message>
    <message>
        <source>E = %1 h²/8mL²
states (nx, ny): %2</source>
        <translation>E = %1 h²/8mL²
estados (nx, ny): %2</translation>
    </message>
    <message>
        <source>chosen by the upper set: %1</source>
        <translation>elegido por el juego superior: %1</translation>
    </message>
    <message>
        <source>chosen by the lower set: %1</source>
        <translation>elegido por el juego inferior: %1</translation>
    </message>
</context>
<context>
    <name>StepWall</name>
    <message>
        <source>P(tunneling)=%1</source>
        <translation>P(túnel)=%1</translation>
    </message>
    <message>
        <source>E /a.u.</source>
        <translation>E /u.a.</translation>
    </message>
    <message>
        <source>There are no bound states (E&lt;U) under these conditions</source>
        <translation>No hay estados ligados (E&lt;U) en estas condiciones</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>AVISO</translation>
    </message>
    <message>
        <source>one finite wall, L = %1, m = %2, U = %3, level %4</source>
        <translation>una pared finita, L = %1, m = %2, U = %3, nivel %4</translation>
    </message>
    <message>
        <source>Particle in a box with one finite wall (atomic units): L = %1, m = %2, U = %3, level %4</source>
        <translation>Partícula en una caja con una pared finita (unidades atómicas): L = %1, m = %2, U = %3, nivel %4</translation>
    </message>
    <message>
        <source>Probability density of level %1 in a box with one finite wall, L = %2, m = %3, U = %4: %5; P(tunneling) = %6 beyond the step.</source>
        <translation>Densidad de probabilidad del nivel %1 en una caja con una pared finita, L = %2, m = %3, U = %4: %5; P(túnel) = %6 más allá del escalón.</translation>
    </message>
    <message numerus="yes">
        <source>%n bound level in a box with one finite wall, L = %1, m = %2, U = %3, in hartree: %4.</source>
        <translation>
            <numerusform>%n nivel ligado en una caja con una pared finita, L = %1, m = %2, U = %3, en hartree: %4.</numerusform>
            <numerusform>%n niveles ligados en una caja con una pared finita, L = %1, m = %2, U = %3, en hartree: %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bound levels in a box with one finite wall, L = %1, m = %2, U = %3, in hartree: %4.</source>
        <translation>
            <numerusform>%n nivel ligado en una caja con una pared finita, L = %1, m = %2, U = %3, en hartree: %4.</numerusform>
            <numerusform>%n niveles ligados en una caja con una pared finita, L = %1, m = %2, U = %3, en hartree: %4.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>A particle in a box: stationary states, energy levels, tunnelling</source>
        <translation>Partícula en una caja: estados estacionarios, niveles, efecto túnel</translation>
    </message>
    <message>
        <source>|ψ(x, y)|² of the state nx = 3, ny = 2 of a box with infinite walls</source>
        <translation>|ψ(x, y)|² del estado nx = 3, ny = 2 de una caja con paredes infinitas</translation>
    </message>
    <message>
        <source>Written and illustrated by the Quellor developers · free software for teaching</source>
        <translation>Escrito e ilustrado por los autores de Quellor · software libre para enseñar</translation>
    </message>
</context>
<context>
    <name>quellor::Form1</name>
    <message>
        <source>Save picture as</source>
        <translation>Guardar imagen como</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG drawing (*.svg);;PDF document (*.pdf)</source>
        <translation>Imagen PNG (*.png);;Dibujo SVG (*.svg);;Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Copiar imagen</translation>
    </message>
    <message>
        <source>Save picture as…</source>
        <translation>Guardar imagen como…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>The printer could not start.</source>
        <translation>La impresora no pudo iniciarse.</translation>
    </message>
    <message>
        <source>Copy values</source>
        <translation>Copiar valores</translation>
    </message>
    <message>
        <source>&amp;Return</source>
        <translation>V&amp;olver</translation>
    </message>
    <message>
        <source>Quellor %1

See the stationary states of a particle in a box: wavefunctions, energy levels and tunnelling.

Licence: GNU General Public License, version 3 or any later version (GPL-3.0-or-later). This is free software: you may share and change it under that licence. It comes with no warranty.</source>
        <translation>Quellor %1

Vea los estados estacionarios de una partícula en una caja: funciones de onda, niveles de energía y efecto túnel.

Licencia: GNU General Public License, versión 3 o cualquier versión posterior (GPL-3.0-or-later). Es software libre: puede compartirlo y modificarlo bajo esa licencia. Se ofrece sin ninguna garantía.</translation>
    </message>
    <message>
        <source>About Quellor</source>
        <translation>Acerca de Quellor</translation>
    </message>
    <message>
        <source>Confirm exit ?</source>
        <translation>¿Confirma la salida?</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>&amp;Type of box</source>
        <translation>&amp;Tipo de caja</translation>
    </message>
    <message>
        <source> &amp;one-dimensional box</source>
        <translation> caja &amp;unidimensional</translation>
    </message>
    <message>
        <source> two &amp;infinite walls</source>
        <translation> dos paredes &amp;infinitas</translation>
    </message>
    <message>
        <source> one &amp;finite wall</source>
        <translation> una pared &amp;finita</translation>
    </message>
    <message>
        <source> &amp;two-dimensional box</source>
        <translation> caja &amp;bidimensional</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Reducir</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>Ajustar a la &amp;ventana</translation>
    </message>
    <message>
        <source>F&amp;ull Screen</source>
        <translation>&amp;Pantalla completa</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source> two-&amp;dimensional  box</source>
        <translation> caja &amp;bidimensional</translation>
    </message>
    <message>
        <source> Useful &amp;Constants</source>
        <translation> &amp;Constantes útiles</translation>
    </message>
    <message>
        <source>&amp;About Quellor</source>
        <translation>&amp;Acerca de Quellor</translation>
    </message>
    <message>
        <source> &amp;Superposition in time</source>
        <translation> &amp;Superposición en el tiempo</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Play or pause the beat (Space)</source>
        <translation>Iniciar o pausar el batido (Espacio)</translation>
    </message>
    <message>
        <source>One step of the clock on (Right)</source>
        <translation>Un paso del reloj adelante (Derecha)</translation>
    </message>
    <message>
        <source>One step of the clock back (Left)</source>
        <translation>Un paso del reloj atrás (Izquierda)</translation>
    </message>
    <message>
        <source>The clock back to t = 0 (Home)</source>
        <translation>El reloj de vuelta a t = 0 (Inicio)</translation>
    </message>
    <message>
        <source>Superposition in time</source>
        <translation>Superposición en el tiempo</translation>
    </message>
    <message>
        <source>help: superposition in time</source>
        <translation>ayuda: superposición en el tiempo</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source> Watch two of these levels in ti&amp;me</source>
        <translation> Observar dos de estos niveles en el tie&amp;mpo</translation>
    </message>
</context>
</TS>
