<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Captions</name>
    <message>
        <location filename="../board/captions.h" line="+13"/>
        <source>One Of Velnor&apos;s Programs </source>
        <translation>Un programa de Velnor </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One Step</source>
        <translation>Un paso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auto Go On</source>
        <translation>Iniciar avance automático</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auto Go Off</source>
        <translation>Detener avance automático</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Options...</source>
        <translation>Opciones…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About...</source>
        <translation>Acerca de…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Moves so far</source>
        <translation>Movimientos hasta ahora</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../app/commandline.cpp" line="+22"/>
        <source>Tovrek animates a knight&apos;s tour on an 8x8 chessboard by Warnsdorff&apos;s rule.</source>
        <translation>Tovrek anima un recorrido del caballo en un tablero de ajedrez de 8x8 según la regla de Warnsdorff.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Qt&apos;s own options, such as -platform NAME, -display HOST:N and -style NAME, are taken as well.</source>
        <translatorcomment>pofilter-ignore: acronyms: NOMBRE and EQUIPO are the options&apos; placeholders, in capitals as --help writes them</translatorcomment>
        <translation>También se aceptan las opciones propias de Qt, como -platform NOMBRE, -display EQUIPO:N y -style NOMBRE.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Try &apos;tovrek --help&apos; for more information.</source>
        <translation>Pruebe «tovrek --help» para más información.</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>tovrek: cannot write to standard output: %1</source>
        <translation>tovrek: no se puede escribir en la salida estándar: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>write error</source>
        <translation>error de escritura</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Qt does not take &apos;%1&apos;; write &apos;-%2 %3&apos;.</source>
        <translation>Qt no acepta «%1»; escriba «-%2 %3».</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Shows this help and ends.</source>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Shows the program&apos;s name and version and ends.</source>
        <translation>Muestra el nombre y la versión del programa y termina.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Keys of the main window:</source>
        <translation>Teclas de la ventana principal:</translation>
    </message>
    <message>
        <location filename="../app/main.cpp" line="+41"/>
        <source>tovrek: cannot open /dev/null for a closed standard input, output or error</source>
        <translation>tovrek: no se puede abrir /dev/null para sustituir una entrada, salida o error estándar cerrados</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <location filename="../app/display.cpp" line="+132"/>
        <source>tovrek: Qt could not start the window system &quot;%1&quot; (see above); check -platform, QT_QPA_PLATFORM, DISPLAY and WAYLAND_DISPLAY, or run script/run from Tovrek&apos;s source tree</source>
        <translation>tovrek: Qt no pudo iniciar el sistema de ventanas «%1» (véase arriba); compruebe -platform, QT_QPA_PLATFORM, DISPLAY y WAYLAND_DISPLAY o ejecute script/run desde el árbol de fuentes de Tovrek</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>no %1 display (%2 is not set)</source>
        <translation>no hay pantalla %1 (%2 no está definida)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the %1 display &quot;%2&quot; does not answer</source>
        <translation>la pantalla %1 «%2» no responde</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the %1 display &quot;%2&quot; cannot be reached</source>
        <translation>no se puede conectar con la pantalla %1 «%2»</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>tovrek: %1; set %2 to a running display, or run script/run from Tovrek&apos;s source tree, which starts a virtual one</source>
        <translation>tovrek: %1; asigne a %2 una pantalla en funcionamiento o ejecute script/run desde el árbol de fuentes de Tovrek, que inicia una virtual</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> and </source>
        <translatorcomment>pofilter-ignore: short: one word joins two reasons: y</translatorcomment>
        <translation> y </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> or </source>
        <translatorcomment>pofilter-ignore: short: one word joins two variables: o</translatorcomment>
        <translation> o </translation>
    </message>
    <message>
        <location filename="../app/shellwatch.cpp" line="+79"/>
        <source>tovrek: the main window cannot be shown: Qt has no shell integration for this Wayland compositor</source>
        <translation>tovrek: no se puede mostrar la ventana principal: Qt no tiene ninguna integración de shell para este compositor de Wayland</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>tovrek: the main window cannot be shown: Qt has no shell integration for this Wayland compositor among those QT_WAYLAND_SHELL_INTEGRATION names (&quot;%1&quot;); unset it, or name one that the compositor offers, such as xdg-shell</source>
        <translation>tovrek: no se puede mostrar la ventana principal: Qt no tiene ninguna integración de shell para este compositor de Wayland entre las que nombra QT_WAYLAND_SHELL_INTEGRATION («%1»); elimínela o nombre una que el compositor ofrezca, como xdg-shell</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <location filename="../board/commands.cpp" line="+17"/>
        <source>the knight makes one move</source>
        <translation>el caballo hace un movimiento</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the knight moves by itself on a timer, or stops</source>
        <translation>el caballo avanza solo a intervalos regulares o se detiene</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>starts the tour again</source>
        <translation>empieza de nuevo el recorrido</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the start square and the timer&apos;s interval</source>
        <translation>la casilla de inicio y el intervalo del avance automático</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the About box</source>
        <translatorcomment>pofilter-ignore: doublequoting: the box is named by its menu item, in Spanish quotes</translatorcomment>
        <translation>la ventana «Acerca de»</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>a screen reader says the squares visited, in order</source>
        <translation>un lector de pantalla dice las casillas visitadas, en orden</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1 / %2</source>
        <extracomment>between a command&apos;s two menu captions, in --help</extracomment>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: %2</source>
        <extracomment>a command&apos;s menu caption and what it does, in --help</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <location filename="../desktop/messageboxes.cpp" line="+82"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <location filename="../board/captions.h" line="+8"/>
        <source>My Congratulations</source>
        <translatorcomment>pofilter-ignore: endpunc: Spanish writes an exclamation between ¡ and !
pofilter-ignore: startpunc: Spanish writes an exclamation between ¡ and !</translatorcomment>
        <translation>¡Enhorabuena!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>And What Will You Do Now</source>
        <translatorcomment>pofilter-ignore: endpunc: Spanish writes a question between ¿ and ?
pofilter-ignore: startpunc: Spanish writes a question between ¿ and ?</translatorcomment>
        <translation>¿Y ahora qué va a hacer?</translation>
    </message>
    <message>
        <location filename="../engine/options.h" line="+18"/>
        <source>Cordinates must be numbers 1-8</source>
        <translation>Las coordenadas deben ser números del 1&#xa0;al&#xa0;8</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time interval must be number 1-10000</source>
        <translation>El intervalo debe ser un número del 1&#xa0;al&#xa0;10000</translation>
    </message>
</context>
<context>
    <name>Scale</name>
    <message>
        <location filename="../app/scalefactor.cpp" line="+26"/>
        <source>is not a positive number</source>
        <translation>no es un número positivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>makes the window larger than the screen</source>
        <translation>hace la ventana más grande que la pantalla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>makes the window too small for the board</source>
        <translation>hace la ventana demasiado pequeña para el tablero</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>is no number to Qt, which reads the factor with a point (%1)</source>
        <translation>no es un número para Qt, que lee el factor con punto (%1)</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>has %1, which %2</source>
        <translation>tiene %1, que %2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source> and </source>
        <translatorcomment>pofilter-ignore: short: one word joins two variables: y</translatorcomment>
        <translation> y </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1; %2</source>
        <extracomment>between two parts of the line on the scale factors</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 %2</source>
        <extracomment>a scale factor&apos;s variable as it is set, then what is wrong with it</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="+33"/>
        <source> on the screen %1</source>
        <translation> en la pantalla %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 make the window too small for the board%2 (scale %3, below %4)</source>
        <translation>%1 hacen la ventana demasiado pequeña para el tablero%2 (escala %3, menor que %4)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 makes the window too small for the board%2 (scale %3, below %4)</source>
        <translation>%1 hace la ventana demasiado pequeña para el tablero%2 (escala %3, menor que %4)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 make the window larger than the screen%2 (scale %3)</source>
        <translation>%1 hacen la ventana más grande que la pantalla%2 (escala %3)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 makes the window larger than the screen%2 (scale %3)</source>
        <translation>%1 hace la ventana más grande que la pantalla%2 (escala %3)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>running at scale %1</source>
        <translation>se ejecuta a escala %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>running at the desktop&apos;s own scale of each screen</source>
        <translation>se ejecuta a la escala propia del escritorio en cada pantalla</translation>
    </message>
</context>
<context>
    <name>tovrek::AboutBox</name>
    <message>
        <location filename="../dialogs/aboutbox.cpp" line="+43"/>
        <source>Built in %1, %2</source>
        <translation>Versión %1, %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Contact E-mail: %1.</source>
        <translation>Escríbanos a %1.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>About %1...</source>
        <translatorcomment>pofilter-ignore: endpunc: a window title has no ellipsis, as GNOME writes it</translatorcomment>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Product Of Velnor and Dorimel.</source>
        <translation>Un producto de Velnor y Dorimel.</translation>
    </message>
</context>
<context>
    <name>tovrek::Board</name>
    <message>
        <location filename="../board/board.cpp" line="+78"/>
        <source>Knight</source>
        <translation>Caballo</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
</context>
<context>
    <name>tovrek::MainWindow</name>
    <message>
        <location filename="../board/mainwindow.cpp" line="+44"/>
        <source>Knight&apos;s tour</source>
        <translation>Recorrido del caballo</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Commands</source>
        <translation>Órdenes</translation>
    </message>
</context>
<context>
    <name>tovrek::MoveList</name>
    <message>
        <location filename="../controls/movelist.cpp" line="+27"/>
        <source>Move list</source>
        <translation>Lista de movimientos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The squares the knight has visited, in order</source>
        <translation>Las casillas que ha visitado el caballo, en orden</translation>
    </message>
</context>
<context>
    <name>tovrek::Narration</name>
    <message>
        <location filename="../board/narration.cpp" line="+34"/>
        <source>The knight stands on %1</source>
        <translation>El caballo está en %1</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>visited</source>
        <translation>visitada</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>free</source>
        <translation>libre</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>%1, onward moves %2, %3</source>
        <comment>a square&apos;s reading: its name, its count of free onward moves (6.5), visited or free</comment>
        <translation>%1, movimientos posibles %2, %3</translation>
    </message>
    <message numerus="yes">
        <location line="+13"/>
        <source>Knight stopped on %1, %n squares visited</source>
        <translation>
            <numerusform>Caballo detenido en %1, %n casilla visitada</numerusform>
            <numerusform>Caballo detenido en %1, %n casillas visitadas</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Knight on %1, onward moves %2, move %3</source>
        <comment>where the tour stands: the knight&apos;s square, its count of free onward moves (5.5), the move&apos;s number</comment>
        <translation>Caballo en %1, movimientos posibles %2, movimiento %3</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>Auto-play on, every %n milliseconds</source>
        <translation>
            <numerusform>Avance automático activado, cada %n milisegundo</numerusform>
            <numerusform>Avance automático activado, cada %n milisegundos</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Auto-play off. </source>
        <translation>Avance automático desactivado. </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>New tour. </source>
        <translation>Nuevo recorrido. </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Moves: %1</source>
        <translation>Movimientos: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>, </source>
        <comment>between the squares of the moves said</comment>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>tovrek::OptionsDialog</name>
    <message>
        <location filename="../dialogs/optionsdialog.cpp" line="+68"/>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cordinates Of Start</source>
        <translation>Coordenadas de inicio</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Auto Go Timer Interval</source>
        <translation>Intervalo del avance automático</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Start row, 1 to %1 from the top</source>
        <translation>Fila de inicio, de 1 a %1 desde arriba</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start column, 1 to %1 from file A</source>
        <translation>Columna de inicio, de 1 a %1 desde la columna A</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Auto-play interval in milliseconds, %1 to %2</source>
        <translation>Intervalo del avance automático en milisegundos, de %1 a %2</translation>
    </message>
</context>
</TS>
