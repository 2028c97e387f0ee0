<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>upper set, %1</source>
        <translation>conjunto de cima, %1</translation>
    </message>
    <message>
        <source>lower set, %1</source>
        <translation>conjunto de baixo, %1</translation>
    </message>
    <message>
        <source>Show upper set</source>
        <translation>Mostrar o conjunto de cima</translation>
    </message>
    <message>
        <source>Show lower set</source>
        <translation>Mostrar o conjunto de baixo</translation>
    </message>
    <message>
        <source>Return to the screen</source>
        <translation>Voltar à tela</translation>
    </message>
    <message>
        <source>upper set as drawn in the levels, %1</source>
        <translation>conjunto de cima como desenhado nos níveis, %1</translation>
    </message>
    <message>
        <source>lower set as drawn in the levels, %1</source>
        <translation>conjunto de baixo como desenhado nos níveis, %1</translation>
    </message>
    <message>
        <source>position in the help page</source>
        <translation>posição na página de ajuda</translation>
    </message>
    <message>
        <source>Quellor title</source>
        <translation>título do Quellor</translation>
    </message>
    <message>
        <source>The name Quellor over the probability density of the square box state nx = 3, ny = 2</source>
        <translation>O nome Quellor sobre a densidade de probabilidade do estado nx = 3, ny = 2 da caixa quadrada</translation>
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
        <translation>P(tunelamento)</translation>
    </message>
    <message>
        <source>&lt;x&gt;</source>
        <translation>&lt;x&gt;</translation>
    </message>
    <message>
        <source>levels %1 and %2 between two infinite walls, L = %3, m = %4, A = %5, w1 = %6%, phase = %7°</source>
        <translation>níveis %1 e %2 entre duas paredes infinitas, L = %3, m = %4, A = %5, w1 = %6%, fase = %7°</translation>
    </message>
    <message>
        <source>levels %1 and %2 in a box with one finite wall, L = %3, m = %4, U = %5, w1 = %6%, phase = %7°</source>
        <translation>níveis %1 e %2 numa caixa com uma parede finita, L = %3, m = %4, U = %5, w1 = %6%, fase = %7°</translation>
    </message>
    <message>
        <source>Probability density of the superposition of %1: it does not move: the two states have the same energy, so the beat term never changes in time. %2 = %3.</source>
        <translation>Densidade de probabilidade da superposição de %1: ela não se move: os dois estados têm a mesma energia, então o termo de batimento nunca muda no tempo. %2 = %3.</translation>
    </message>
    <message>
        <source>Probability density of the superposition of %1: it does not move: only one stationary state is present. %2 = %3.</source>
        <translation>Densidade de probabilidade da superposição de %1: ela não se move: só um estado estacionário está presente. %2 = %3.</translation>
    </message>
    <message>
        <source>Now %1: %2 = %3, &lt;x&gt; = %4.</source>
        <translation>Agora %1: %2 = %3, &lt;x&gt; = %4.</translation>
    </message>
    <message>
        <source>Now %1: &lt;x&gt; = %2.</source>
        <translation>Agora %1: &lt;x&gt; = %2.</translation>
    </message>
    <message>
        <source>E1 = E2: this density does not move</source>
        <translation>E1 = E2: esta densidade não se move</translation>
    </message>
    <message>
        <source>%1 over one period</source>
        <translation>%1 ao longo de um período</translation>
    </message>
    <message>
        <source>%1, constant in time</source>
        <translation>%1, constante no tempo</translation>
    </message>
    <message>
        <source>no period</source>
        <translation>sem período</translation>
    </message>
    <message>
        <source>E / hartree</source>
        <translation>E / hartree</translation>
    </message>
    <message>
        <source>superposition of %1</source>
        <translation>superposição de %1</translation>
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
        <translation>Superposição no tempo (unidades atômicas): %1, %2</translation>
    </message>
    <message>
        <source>%1 over one period of %2, a marker at %3.</source>
        <translation>%1 ao longo de um período de %2, uma marca em %3.</translation>
    </message>
    <message>
        <source>Energy levels of %1: E1 = %2 hartree, E2 = %3 hartree, ΔE = %4 hartree.</source>
        <translation>Níveis de energia de %1: E1 = %2 hartree, E2 = %3 hartree, ΔE = %4 hartree.</translation>
    </message>
    <message>
        <source>%1 stays at %2.</source>
        <translation>%1 permanece em %2.</translation>
    </message>
    <message>
        <source>%1 swings between %2 and %3.</source>
        <translation>%1 oscila entre %2 e %3.</translation>
    </message>
    <message>
        <source>Probability density of the superposition of %1: it oscillates with the period T = 2π/ΔE = %2 a.u. (%3 fs).</source>
        <translation>Densidade de probabilidade da superposição de %1: ela oscila com o período T = 2π/ΔE = %2 u.a. (%3 fs).</translation>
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
        <translation>os dois estados</translation>
    </message>
    <message>
        <source>other levels</source>
        <translation>outros níveis</translation>
    </message>
    <message>
        <source>%1 of %2, constant in time: the density does not move.</source>
        <translation>%1 de %2, constante no tempo: a densidade não se move.</translation>
    </message>
    <message>
        <source>n = %1</source>
        <translation>n = %1</translation>
    </message>
    <message>
        <source>time average</source>
        <translation>média temporal</translation>
    </message>
    <message>
        <source>states %1 and %2 of the square box, L = %3, m = %4, w1 = %5%, phase = %6°</source>
        <translation>estados %1 e %2 da caixa quadrada, L = %3, m = %4, w1 = %5%, fase = %6°</translation>
    </message>
    <message>
        <source>(%1, %2)</source>
        <translation>(%1; %2)</translation>
    </message>
    <message>
        <source>energy levels of %1</source>
        <translation>níveis de energia de %1</translation>
    </message>
    <message>
        <source>quantity</source>
        <translation>grandeza</translation>
    </message>
    <message>
        <source>quantum numbers</source>
        <translation>números quânticos</translation>
    </message>
    <message>
        <source>value</source>
        <translation>valor</translation>
    </message>
    <message>
        <source>unit</source>
        <translation>unidade</translation>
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
        <translation>Falar o idioma CODE: pt_BR, es, de ou en. Sem esta opção a janela fala o idioma da área de trabalho e um script, inglês.</translation>
    </message>
    <message>
        <source>Drive the window without showing it, one command per line, and write the results as JSON Lines (FILE - reads standard input).</source>
        <translation>Conduzir a janela sem mostrá-la, um comando por linha, e escrever os resultados como JSON Lines (FILE - lê a entrada padrão).</translation>
    </message>
    <message>
        <source>Quellor shows the stationary states of a particle in a box: two infinite walls,
one finite wall, and a two-dimensional square box.</source>
        <translation>Quellor mostra os estados estacionários de uma partícula numa caixa: duas paredes
infinitas, uma parede finita e uma caixa quadrada bidimensional.</translation>
    </message>
    <message>
        <source>Script commands:</source>
        <translation>Comandos de script:</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Estado de saída:</translation>
    </message>
    <message>
        <source>Headless alternatives:
  xvfb-run -a quellor        run it on a virtual display
  quellor --script FILE      drive the window from a script (see --help)
</source>
        <translation>Alternativas sem tela:
  xvfb-run -a quellor        executa-o numa tela virtual
  quellor --script ARQUIVO   conduz a janela por um script (veja --help)
</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opção desconhecida %1</translation>
    </message>
    <message>
        <source>unknown argument %1</source>
        <translation>argumento desconhecido %1</translation>
    </message>
    <message>
        <source>unknown language %1; one of pt_BR, es, de, en</source>
        <translation>idioma desconhecido %1; use um de pt_BR, es, de, en</translation>
    </message>
    <message>
        <source>--script given twice; one script per run</source>
        <translation>--script dado duas vezes; um script por execução</translation>
    </message>
    <message>
        <source>quellor: cannot read the script %1: %2</source>
        <translation>quellor: não é possível ler o script %1: %2</translation>
    </message>
    <message>
        <source>quellor: there is no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>quellor: não há tela onde abrir a janela (nem DISPLAY nem WAYLAND_DISPLAY estão definidos).</translation>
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
        <translation>função de onda do conjunto de cima</translation>
    </message>
    <message>
        <source>probability density of the upper set</source>
        <translation>densidade de probabilidade do conjunto de cima</translation>
    </message>
    <message>
        <source>probability density of the lower set</source>
        <translation>densidade de probabilidade do conjunto de baixo</translation>
    </message>
    <message>
        <source>energy levels of the upper set</source>
        <translation>níveis de energia do conjunto de cima</translation>
    </message>
    <message>
        <source>energy levels of the lower set</source>
        <translation>níveis de energia do conjunto de baixo</translation>
    </message>
    <message>
        <source>wavefunction surface of the upper state</source>
        <translation>superfície da função de onda do estado de cima</translation>
    </message>
    <message>
        <source>probability density surface of the lower state</source>
        <translation>superfície da densidade de probabilidade do estado de baixo</translation>
    </message>
    <message>
        <source>energy level diagram</source>
        <translation>diagrama de níveis de energia</translation>
    </message>
    <message>
        <source>level</source>
        <translation>nível</translation>
    </message>
    <message>
        <source>level n</source>
        <translation>nível n</translation>
    </message>
    <message>
        <source>box length L</source>
        <translation>comprimento da caixa L</translation>
    </message>
    <message>
        <source>mass m</source>
        <translation>massa m</translation>
    </message>
    <message>
        <source>barrier height U</source>
        <translation>altura da barreira U</translation>
    </message>
    <message>
        <source>interval end A</source>
        <translation>fim do intervalo A</translation>
    </message>
    <message>
        <source>quantum number nx</source>
        <translation>número quântico nx</translation>
    </message>
    <message>
        <source>quantum number ny</source>
        <translation>número quântico ny</translation>
    </message>
    <message>
        <source>help: two infinite walls</source>
        <translation>ajuda: duas paredes infinitas</translation>
    </message>
    <message>
        <source>help: one finite wall</source>
        <translation>ajuda: uma parede finita</translation>
    </message>
    <message>
        <source>help: two-dimensional box</source>
        <translation>ajuda: caixa bidimensional</translation>
    </message>
    <message>
        <source>useful constants</source>
        <translation>constantes úteis</translation>
    </message>
    <message>
        <source> superposition in time, two infinite &amp;walls</source>
        <translation> superposição no tempo, duas &amp;paredes infinitas</translation>
    </message>
    <message>
        <source> superposition in time, one finite wa&amp;ll</source>
        <translation> superposição no tempo, uma parede finit&amp;a</translation>
    </message>
    <message>
        <source> superposition in time, two-dimensional bo&amp;x</source>
        <translation> superposição no tempo, caixa bidi&amp;mensional</translation>
    </message>
    <message>
        <source>probability density of the superposition</source>
        <translation>densidade de probabilidade da superposição</translation>
    </message>
    <message>
        <source>probability over one period</source>
        <translation>probabilidade ao longo de um período</translation>
    </message>
    <message>
        <source>energy levels of the two states</source>
        <translation>níveis de energia dos dois estados</translation>
    </message>
    <message>
        <source>level of the first state n1</source>
        <translation>nível do primeiro estado n1</translation>
    </message>
    <message>
        <source>level of the second state n2</source>
        <translation>nível do segundo estado n2</translation>
    </message>
    <message>
        <source>first state, quantum number nx1</source>
        <translation>primeiro estado, número quântico nx1</translation>
    </message>
    <message>
        <source>first state, quantum number ny1</source>
        <translation>primeiro estado, número quântico ny1</translation>
    </message>
    <message>
        <source>second state, quantum number nx2</source>
        <translation>segundo estado, número quântico nx2</translation>
    </message>
    <message>
        <source>second state, quantum number ny2</source>
        <translation>segundo estado, número quântico ny2</translation>
    </message>
    <message>
        <source>w1 %</source>
        <translation>w1 %</translation>
    </message>
    <message>
        <source>weight of the first state w1 in percent</source>
        <translation>peso do primeiro estado w1 em porcentagem</translation>
    </message>
    <message>
        <source>phase</source>
        <translation>fase</translation>
    </message>
    <message>
        <source>relative phase in degrees</source>
        <translation>fase relativa em graus</translation>
    </message>
    <message>
        <source>Show the superposition at t = 0</source>
        <translation>Mostrar a superposição em t = 0</translation>
    </message>
    <message>
        <source>t = 0</source>
        <translation>t = 0</translation>
    </message>
    <message>
        <source>Reset the clock to t = 0</source>
        <translation>Levar o relógio de volta a t = 0</translation>
    </message>
    <message>
        <source>Step ←</source>
        <translation>Passo ←</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>Um passo para trás</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Play or pause</source>
        <translation>Iniciar ou pausar</translation>
    </message>
    <message>
        <source>Step →</source>
        <translation>Passo →</translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation>Um passo à frente</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>ritmo</translation>
    </message>
    <message>
        <source>speed, periods in ten seconds</source>
        <translation>ritmo, períodos em dez segundos</translation>
    </message>
    <message>
        <source>time</source>
        <translation>tempo</translation>
    </message>
</context>
<context>
    <name>ExitStatus</name>
    <message>
        <source>success, also when a script ends the program through its &quot;Exit&quot; menu</source>
        <translation>sucesso, também quando um script encerra o programa pelo menu &quot;Sair&quot;</translation>
    </message>
    <message>
        <source>the window could not be opened: there is no display, or the one named cannot be reached</source>
        <translation>a janela não pôde ser aberta: não há tela, ou a indicada não pode ser alcançada</translation>
    </message>
    <message>
        <source>usage error: an unknown or repeated argument, a script that cannot be read, or a bad script line (then no command is run)</source>
        <translation>erro de uso: um argumento desconhecido ou repetido, um script que não pode ser lido ou uma linha de script inválida (então nenhum comando é executado)</translation>
    </message>
    <message>
        <source>a script command failed (a picture could not be saved or printed, or its file was refused); the commands before it took effect, none after it ran, and the old file is as it was</source>
        <translation>um comando do script falhou (uma imagem não pôde ser salva ou impressa, ou seu arquivo foi recusado); os comandos anteriores tiveram efeito, nenhum posterior foi executado, e o arquivo antigo ficou como estava</translation>
    </message>
    <message>
        <source>the standard output could not be written (a full disk or device, a closed output or a reader that stopped reading, a file-size limit); the script stops at that command</source>
        <translation>a saída padrão não pôde ser escrita (um disco ou dispositivo cheio, uma saída fechada ou um leitor que parou de ler, um limite de tamanho de arquivo); o script para nesse comando</translation>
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
        <translation>a impressora não pôde começar</translation>
    </message>
    <message>
        <source>the printer failed</source>
        <translation>a impressora falhou</translation>
    </message>
    <message>
        <source>the printer did not finish the file</source>
        <translation>a impressora não terminou o arquivo</translation>
    </message>
    <message>
        <source>cannot print to %1: %2</source>
        <translation>não é possível imprimir em %1: %2</translation>
    </message>
    <message>
        <source>the file name must end in .png, .svg or .pdf</source>
        <translation>o nome do arquivo deve terminar em .png, .svg ou .pdf</translation>
    </message>
    <message>
        <source>the picture could not be drawn</source>
        <translation>não foi possível desenhar a figura</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>não é possível gravar %1: %2</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Show the upper set first: the lower set is drawn beside it, to compare.</source>
        <translation>Mostre primeiro o conjunto de cima: o de baixo é desenhado ao lado dele, para comparar.</translation>
    </message>
    <message>
        <source>The number “%1” was read only up to its comma. Write decimals with a point: %2.</source>
        <translation>O número “%1” foi lido só até a vírgula. Escreva os decimais com ponto: %2.</translation>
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
        <translation>Partícula entre duas paredes infinitas (unidades atômicas): %1</translation>
    </message>
    <message>
        <source>two infinite walls, %1</source>
        <translation>duas paredes infinitas, %1</translation>
    </message>
    <message>
        <source>Probability density between two infinite walls, %1: %2; P(x &lt; A) = %3.</source>
        <translation>Densidade de probabilidade entre duas paredes infinitas, %1: %2; P(x &lt; A) = %3.</translation>
    </message>
    <message>
        <source>Energy levels between two infinite walls, %1, in hartree: %2.</source>
        <translation>Níveis de energia entre duas paredes infinitas, %1, em hartree: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n node</source>
        <translation>
            <numerusform>%n nó</numerusform>
            <numerusform>%n nós</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n nodes</source>
        <translation>
            <numerusform>%n nó</numerusform>
            <numerusform>%n nós</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Wavefunction between two infinite walls, %1: %n half-wave, %2 inside the box; E = %3 hartree.</source>
        <translation>
            <numerusform>Função de onda entre duas paredes infinitas, %1: %n meia onda, %2 dentro da caixa; E = %3 hartree.</numerusform>
            <numerusform>Função de onda entre duas paredes infinitas, %1: %n meias ondas, %2 dentro da caixa; E = %3 hartree.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Wavefunction between two infinite walls, %1: %n half-waves, %2 inside the box; E = %3 hartree.</source>
        <translation>
            <numerusform>Função de onda entre duas paredes infinitas, %1: %n meia onda, %2 dentro da caixa; E = %3 hartree.</numerusform>
            <numerusform>Função de onda entre duas paredes infinitas, %1: %n meias ondas, %2 dentro da caixa; E = %3 hartree.</numerusform>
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
            <numerusform>%n máximo dentro da caixa</numerusform>
            <numerusform>%n máximos dentro da caixa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n maxima inside the box</source>
        <translation>
            <numerusform>%n máximo dentro da caixa</numerusform>
            <numerusform>%n máximos dentro da caixa</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>it is a directory, not a regular file, and was left as it is</source>
        <translation>é uma pasta, não um arquivo comum, e foi deixada como estava</translation>
    </message>
    <message>
        <source>it is a FIFO, not a regular file, and was left as it is</source>
        <translation>é um FIFO, não um arquivo comum, e foi deixado como estava</translation>
    </message>
    <message>
        <source>it is a character device, not a regular file, and was left as it is</source>
        <translation>é um dispositivo de caracteres, não um arquivo comum, e foi deixado como estava</translation>
    </message>
    <message>
        <source>it is a block device, not a regular file, and was left as it is</source>
        <translation>é um dispositivo de blocos, não um arquivo comum, e foi deixado como estava</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file, and was left as it is</source>
        <translation>é um socket, não um arquivo comum, e foi deixado como estava</translation>
    </message>
    <message>
        <source>it is a symbolic link, not a regular file, and was left as it is</source>
        <translation>é um link simbólico, não um arquivo comum, e foi deixado como estava</translation>
    </message>
    <message>
        <source>it is something else, not a regular file, and was left as it is</source>
        <translation>é outra coisa, não um arquivo comum, e foi deixado como estava</translation>
    </message>
    <message>
        <source>it kept changing while it was written</source>
        <translation>ele continuou mudando enquanto era gravado</translation>
    </message>
    <message>
        <source>it is a directory</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>it is larger than the memory left to hold it</source>
        <translation>é maior do que a memória que resta para guardá-lo</translation>
    </message>
    <message>
        <source>the name holds a NUL byte, which no file name can</source>
        <translation>o nome contém um byte NUL, que nenhum nome de arquivo pode conter</translation>
    </message>
    <message>
        <source>it names no file</source>
        <translation>ele não nomeia nenhum arquivo</translation>
    </message>
    <message>
        <source>it is a symbolic link to a file that does not exist</source>
        <translation>é um link simbólico para um arquivo que não existe</translation>
    </message>
    <message>
        <source>%1; the file was left as it is</source>
        <translation>%1; o arquivo foi deixado como estava</translation>
    </message>
    <message>
        <source>it belongs to another user or group, which a new file of yours could not keep; the file was left as it is</source>
        <translation>pertence a outro usuário ou grupo, que um novo arquivo seu não poderia manter; o arquivo foi deixado como estava</translation>
    </message>
</context>
<context>
    <name>ScriptHelp</name>
    <message>
        <source>choose a menu item (a disabled one does nothing)</source>
        <translation>escolher um item de menu (um desativado não faz nada)</translation>
    </message>
    <message>
        <source>set an entry&apos;s text to TEXT: the rest of the line
after the one blank or tab that follows CONTROL,
verbatim, blanks and # included; at most {max}
characters, a longer text is a bad line</source>
        <translation>pôr TEXT como texto de uma entrada: o resto da linha
depois do espaço ou tabulação que segue CONTROL,
literal, com espaços e # incluídos; no máximo {max}
caracteres, um texto mais longo é uma linha inválida</translation>
    </message>
    <message>
        <source>press a button (a disabled or hidden one does nothing)</source>
        <translation>pressionar um botão (um desativado ou oculto não faz nada)</translation>
    </message>
    <message>
        <source>set a help page&apos;s scroll bar to a whole number</source>
        <translation>pôr a barra de rolagem de uma página de ajuda num número inteiro</translation>
    </message>
    <message>
        <source>the answer for the next message box</source>
        <translation>a resposta para a próxima caixa de mensagem</translation>
    </message>
    <message>
        <source>write the window&apos;s state as one JSON line</source>
        <translation>escrever o estado da janela como uma linha JSON</translation>
    </message>
    <message>
        <source>write a panel&apos;s display list as one JSON line, with
what the drawing shows in words as its summary and
what its tooltips tell as its hints</source>
        <translation>escrever a lista de exibição de um painel como uma linha
JSON, com o que o desenho mostra em palavras como resumo
e o que suas dicas dizem como indicações</translation>
    </message>
    <message>
        <source>write a panel&apos;s drawing, rendered afresh from its
display list; FILE is the rest of the line and ends
in .png, .svg or .pdf (SVG and PDF are vector art)</source>
        <translation>escrever o desenho de um painel, refeito a partir da sua
lista de exibição; FILE é o resto da linha e termina
em .png, .svg ou .pdf (SVG e PDF são vetoriais)</translation>
    </message>
    <message>
        <source>write what the screen shows of the window, read back
from the screen (.png; .svg and .pdf hold that image);
below a scale factor of 1, where the window is not
drawn right, it fails</source>
        <translation>escrever o que a tela mostra da janela, lido de volta
da tela (.png; .svg e .pdf guardam essa imagem);
abaixo de um fator de escala 1, onde a janela não é
desenhada direito, falha</translation>
    </message>
    <message>
        <source>print a panel through the printing path into a PDF</source>
        <translation>imprimir um painel pelo caminho de impressão num PDF</translation>
    </message>
    <message>
        <source>write the exact values behind a panel&apos;s drawing as
one JSON line (as &quot;Copy values&quot; puts them on the
clipboard)</source>
        <translation>escrever os valores exatos por trás do desenho de um
painel como uma linha JSON (como &quot;Copiar valores&quot; os
põe na área de transferência)</translation>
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
        <translation>  As palavras são separadas por qualquer sequência de espaços ou tabulações.
  Uma palavra que começa com # inicia um comentário até o fim da linha, também
  depois de um comando (não dentro do TEXT de type). Linhas em branco, espaços
  no fim, fins de linha CR LF e uma marca de ordem de bytes UTF-8 no início são
  aceitos. O script inteiro é verificado antes de qualquer execução.

  FILE de save e print é o resto da linha sem seu comentário e sem os espaços
  finais, com seus bytes usados como estão (um nome não precisa ser UTF-8; um
  que contenha um byte NUL é uma linha inválida). Um arquivo é escrito com um
  nome temporário ao lado dele, sincronizado e só então renomeado sobre o
  antigo: uma falha (um disco cheio, um limite de tamanho de arquivo, um sinal)
  deixa o arquivo antigo e nada mais. Só um arquivo regular que o usuário pode
  escrever é substituído, e ele mantém dono, grupo e bits de permissão, nunca
  um bit setuid, setgid ou sticky; outros links físicos para ele mantêm o
  conteúdo antigo. Um link simbólico continua um link para o novo arquivo.
</translation>
    </message>
    <message>
        <source>set the clock of the superposition view shown to T
atomic units and draw that instant (the clock never
runs on its own in a script); fails when no view shows</source>
        <translation>pôr o relógio da vista de superposição exibida em T
unidades atômicas e desenhar esse instante (o relógio
nunca anda sozinho num script); falha se nenhuma vista
estiver exibida</translation>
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
        <translation>caixa quadrada (%1), %2; de baixo %3</translation>
    </message>
    <message>
        <source>square box (%1), %2</source>
        <translation>caixa quadrada (%1), %2</translation>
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
        <translation>Níveis de energia da caixa quadrada (%1) em unidades de h²/8mL², cada um com seus estados: %2. Marcados: o estado de cima %3 em %4, o estado de baixo %5 em %6.</translation>
    </message>
    <message>
        <source>Energy levels of the square box (%1) in units of h²/8mL², each with its states: %2. Marked: the upper state %3 at %4.</source>
        <translation>Níveis de energia da caixa quadrada (%1) em unidades de h²/8mL², cada um com seus estados: %2. Marcado: o estado de cima %3 em %4.</translation>
    </message>
    <message>
        <source>Probability density of the square box state %1, drawn as a surface: %2 by %3 peaks; E = %4 h²/8mL².</source>
        <translation>Densidade de probabilidade do estado %1 da caixa quadrada, desenhada como superfície: %2 por %3 picos; E = %4 h²/8mL².</translation>
    </message>
    <message>
        <source>Wavefunction of the square box state %1, drawn as a surface: %2 by %3 lobes, neighbours of opposite sign; E = %4 h²/8mL².</source>
        <translation>Função de onda do estado %1 da caixa quadrada, desenhada como superfície: %2 por %3 lóbulos, vizinhos de sinais opostos; E = %4 h²/8mL².</translation>
    </message>
    <message>
        <source>levels</source>
        <comment>what a panel shows</comment>
        <translation>níveis</translation>
    </message>
    <message>
        <source>density</source>
        <comment>what a panel shows</comment>
        <translation>densidade</translation>
    </message>
    <message>
        <source>wavefunction</source>
        <comment>what a panel shows</comment>
        <translation>função de onda</translation>
    </message>
    <message>
        <source>Particle in a square box with infinite walls, %1: %2; lower state %3</source>
        <translation>Partícula numa caixa quadrada com paredes infinitas, %1: %2; estado de baixo %3</translation>
    </message>
    <message>
        <source>Particle in a square box with infinite walls, %1: %2</source>
        <translation>Partícula numa caixa quadrada com paredes infinitas, %1: %2</translation>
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
        <translation>escolhido pelo conjunto de cima: %1</translation>
    </message>
    <message>
        <source>chosen by the lower set: %1</source>
        <translation>escolhido pelo conjunto de baixo: %1</translation>
    </message>
</context>
<context>
    <name>StepWall</name>
    <message>
        <source>P(tunneling)=%1</source>
        <translation>P(tunelamento)=%1</translation>
    </message>
    <message>
        <source>E /a.u.</source>
        <translation>E /u.a.</translation>
    </message>
    <message>
        <source>There are no bound states (E&lt;U) under these conditions</source>
        <translation>Não há estados ligados (E&lt;U) nessas condições</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>AVISO</translation>
    </message>
    <message>
        <source>one finite wall, L = %1, m = %2, U = %3, level %4</source>
        <translation>uma parede finita, L = %1, m = %2, U = %3, nível %4</translation>
    </message>
    <message>
        <source>Particle in a box with one finite wall (atomic units): L = %1, m = %2, U = %3, level %4</source>
        <translation>Partícula numa caixa com uma parede finita (unidades atômicas): L = %1, m = %2, U = %3, nível %4</translation>
    </message>
    <message>
        <source>Probability density of level %1 in a box with one finite wall, L = %2, m = %3, U = %4: %5; P(tunneling) = %6 beyond the step.</source>
        <translation>Densidade de probabilidade do nível %1 numa caixa com uma parede finita, L = %2, m = %3, U = %4: %5; P(tunelamento) = %6 além do degrau.</translation>
    </message>
    <message numerus="yes">
        <source>%n bound level in a box with one finite wall, L = %1, m = %2, U = %3, in hartree: %4.</source>
        <translation>
            <numerusform>%n nível ligado numa caixa com uma parede finita, L = %1, m = %2, U = %3, em hartree: %4.</numerusform>
            <numerusform>%n níveis ligados numa caixa com uma parede finita, L = %1, m = %2, U = %3, em hartree: %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bound levels in a box with one finite wall, L = %1, m = %2, U = %3, in hartree: %4.</source>
        <translation>
            <numerusform>%n nível ligado numa caixa com uma parede finita, L = %1, m = %2, U = %3, em hartree: %4.</numerusform>
            <numerusform>%n níveis ligados numa caixa com uma parede finita, L = %1, m = %2, U = %3, em hartree: %4.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>A particle in a box: stationary states, energy levels, tunnelling</source>
        <translation>Partícula numa caixa: estados estacionários, níveis, tunelamento</translation>
    </message>
    <message>
        <source>|ψ(x, y)|² of the state nx = 3, ny = 2 of a box with infinite walls</source>
        <translation>|ψ(x, y)|² do estado nx = 3, ny = 2 de uma caixa com paredes infinitas</translation>
    </message>
    <message>
        <source>Written and illustrated by the Quellor developers · free software for teaching</source>
        <translation>Escrito e ilustrado pelos autores do Quellor · software livre para o ensino</translation>
    </message>
</context>
<context>
    <name>quellor::Form1</name>
    <message>
        <source>Save picture as</source>
        <translation>Salvar imagem como</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG drawing (*.svg);;PDF document (*.pdf)</source>
        <translation>Imagem PNG (*.png);;Desenho SVG (*.svg);;Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Copiar imagem</translation>
    </message>
    <message>
        <source>Save picture as…</source>
        <translation>Salvar imagem como…</translation>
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
        <translation>A impressora não pôde iniciar.</translation>
    </message>
    <message>
        <source>Copy values</source>
        <translation>Copiar valores</translation>
    </message>
    <message>
        <source>&amp;Return</source>
        <translation>&amp;Voltar</translation>
    </message>
    <message>
        <source>Quellor %1

See the stationary states of a particle in a box: wavefunctions, energy levels and tunnelling.

Licence: GNU General Public License, version 3 or any later version (GPL-3.0-or-later). This is free software: you may share and change it under that licence. It comes with no warranty.</source>
        <translation>Quellor %1

Veja os estados estacionários de uma partícula numa caixa: funções de onda, níveis de energia e tunelamento.

Licença: GNU General Public License, versão 3 ou qualquer versão posterior (GPL-3.0-or-later). Este é um software livre: você pode compartilhá-lo e modificá-lo sob essa licença. Ele vem sem nenhuma garantia.</translation>
    </message>
    <message>
        <source>About Quellor</source>
        <translation>Sobre o Quellor</translation>
    </message>
    <message>
        <source>Confirm exit ?</source>
        <translation>Confirma a saída?</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>&amp;Type of box</source>
        <translation>&amp;Tipo de caixa</translation>
    </message>
    <message>
        <source> &amp;one-dimensional box</source>
        <translation> caixa &amp;unidimensional</translation>
    </message>
    <message>
        <source> two &amp;infinite walls</source>
        <translation> duas paredes &amp;infinitas</translation>
    </message>
    <message>
        <source> one &amp;finite wall</source>
        <translation> uma parede &amp;finita</translation>
    </message>
    <message>
        <source> &amp;two-dimensional box</source>
        <translation> caixa &amp;bidimensional</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Exibir</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Reduzir</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>Ajustar à &amp;janela</translation>
    </message>
    <message>
        <source>F&amp;ull Screen</source>
        <translation>&amp;Tela cheia</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source> two-&amp;dimensional  box</source>
        <translation> caixa &amp;bidimensional</translation>
    </message>
    <message>
        <source> Useful &amp;Constants</source>
        <translation> &amp;Constantes úteis</translation>
    </message>
    <message>
        <source>&amp;About Quellor</source>
        <translation>&amp;Sobre o Quellor</translation>
    </message>
    <message>
        <source> &amp;Superposition in time</source>
        <translation> Su&amp;perposição no tempo</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Play or pause the beat (Space)</source>
        <translation>Iniciar ou pausar o batimento (Espaço)</translation>
    </message>
    <message>
        <source>One step of the clock on (Right)</source>
        <translation>Um passo do relógio à frente (Direita)</translation>
    </message>
    <message>
        <source>One step of the clock back (Left)</source>
        <translation>Um passo do relógio para trás (Esquerda)</translation>
    </message>
    <message>
        <source>The clock back to t = 0 (Home)</source>
        <translation>O relógio de volta a t = 0 (Home)</translation>
    </message>
    <message>
        <source>Superposition in time</source>
        <translation>Superposição no tempo</translation>
    </message>
    <message>
        <source>help: superposition in time</source>
        <translation>ajuda: superposição no tempo</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source> Watch two of these levels in ti&amp;me</source>
        <translation> Observar dois destes níveis no te&amp;mpo</translation>
    </message>
</context>
</TS>
