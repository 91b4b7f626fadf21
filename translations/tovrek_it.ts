<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Captions</name>
    <message>
        <location filename="../board/captions.h" line="+13"/>
        <source>One Of Velnor&apos;s Programs </source>
        <translation>Uno dei programmi di Velnor </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One Step</source>
        <translation>Una mossa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auto Go On</source>
        <translation>Avvia avanzamento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auto Go Off</source>
        <translation>Ferma avanzamento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Options...</source>
        <translation>Opzioni…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About...</source>
        <translation>Informazioni…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Moves so far</source>
        <translation>Mosse finora</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../app/commandline.cpp" line="+22"/>
        <source>Tovrek animates a knight&apos;s tour on an 8x8 chessboard by Warnsdorff&apos;s rule.</source>
        <translation>Tovrek anima un giro del cavallo su una scacchiera 8x8 secondo la regola di Warnsdorff.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Qt&apos;s own options, such as -platform NAME, -display HOST:N and -style NAME, are taken as well.</source>
        <translatorcomment>pofilter-ignore: acronyms: NAME is a value&apos;s name, and Italian help writes it NOME as coreutils does</translatorcomment>
        <translation>Sono accettate anche le opzioni proprie di Qt, come -platform NOME, -display HOST:N e -style NOME.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Try &apos;tovrek --help&apos; for more information.</source>
        <translation>Provare «tovrek --help» per maggiori informazioni.</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>tovrek: cannot write to standard output: %1</source>
        <translation>tovrek: impossibile scrivere sullo standard output: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>write error</source>
        <translation>errore di scrittura</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Qt does not take &apos;%1&apos;; write &apos;-%2 %3&apos;.</source>
        <translation>Qt non accetta «%1»; scrivere «-%2 %3».</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Shows this help and ends.</source>
        <translation>Mostra questo aiuto ed esce.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Shows the program&apos;s name and version and ends.</source>
        <translation>Mostra il nome e la versione del programma ed esce.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argomento non previsto «%1».</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Keys of the main window:</source>
        <translation>Tasti della finestra principale:</translation>
    </message>
    <message>
        <location filename="../app/main.cpp" line="+41"/>
        <source>tovrek: cannot open /dev/null for a closed standard input, output or error</source>
        <translation>tovrek: impossibile aprire /dev/null al posto di uno standard input, output o error chiuso</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <location filename="../app/display.cpp" line="+132"/>
        <source>tovrek: Qt could not start the window system &quot;%1&quot; (see above); check -platform, QT_QPA_PLATFORM, DISPLAY and WAYLAND_DISPLAY, or run script/run from Tovrek&apos;s source tree</source>
        <translation>tovrek: Qt non è riuscito ad avviare il sistema di finestre «%1» (vedere sopra); controllare -platform, QT_QPA_PLATFORM, DISPLAY e WAYLAND_DISPLAY, oppure eseguire script/run dall&apos;albero dei sorgenti di Tovrek</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>no %1 display (%2 is not set)</source>
        <translation>nessun display %1 (la variabile %2 non è impostata)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the %1 display &quot;%2&quot; does not answer</source>
        <translation>il display %1 «%2» non risponde</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the %1 display &quot;%2&quot; cannot be reached</source>
        <translation>il display %1 «%2» non è raggiungibile</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>tovrek: %1; set %2 to a running display, or run script/run from Tovrek&apos;s source tree, which starts a virtual one</source>
        <translation>tovrek: %1; impostare %2 su un display attivo, oppure eseguire script/run dall&apos;albero dei sorgenti di Tovrek, che ne avvia uno virtuale</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> and </source>
        <translatorcomment>pofilter-ignore: short: Italian says &apos;and&apos; in one letter</translatorcomment>
        <translation> e </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> or </source>
        <translatorcomment>pofilter-ignore: short: Italian says &apos;or&apos; in one letter</translatorcomment>
        <translation> o </translation>
    </message>
    <message>
        <location filename="../app/shellwatch.cpp" line="+79"/>
        <source>tovrek: the main window cannot be shown: Qt has no shell integration for this Wayland compositor</source>
        <translation>tovrek: impossibile mostrare la finestra principale: Qt non ha alcuna integrazione della shell per questo compositor Wayland</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>tovrek: the main window cannot be shown: Qt has no shell integration for this Wayland compositor among those QT_WAYLAND_SHELL_INTEGRATION names (&quot;%1&quot;); unset it, or name one that the compositor offers, such as xdg-shell</source>
        <translation>tovrek: impossibile mostrare la finestra principale: Qt non ha alcuna integrazione della shell per questo compositor Wayland tra quelle indicate da QT_WAYLAND_SHELL_INTEGRATION («%1»); rimuovere la variabile, oppure indicarne una offerta dal compositor, come xdg-shell</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <location filename="../board/commands.cpp" line="+17"/>
        <source>the knight makes one move</source>
        <translation>il cavallo fa una mossa</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the knight moves by itself on a timer, or stops</source>
        <translation>il cavallo avanza da solo a intervalli regolari, o si ferma</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>starts the tour again</source>
        <translation>ricomincia il giro</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the start square and the timer&apos;s interval</source>
        <translation>la casella di partenza e l&apos;intervallo del timer</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the About box</source>
        <translatorcomment>pofilter-ignore: simplecaps: Italian names the window by what it holds, the English by its caption</translatorcomment>
        <translation>la finestra delle informazioni</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>a screen reader says the squares visited, in order</source>
        <translation>un lettore schermo legge in ordine le caselle visitate</translation>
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
        <location filename="../engine/options.h" line="+18"/>
        <source>Cordinates must be numbers 1-8</source>
        <translation>Le coordinate devono essere numeri da&#xa0;1&#xa0;a&#xa0;8</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time interval must be number 1-10000</source>
        <translation>L&apos;intervallo deve essere un numero da&#xa0;1&#xa0;a&#xa0;10000</translation>
    </message>
    <message>
        <location filename="../board/captions.h" line="+8"/>
        <source>My Congratulations</source>
        <translatorcomment>pofilter-ignore: endpunc: the message box says it as an exclamation, as Italian writes one</translatorcomment>
        <translation>Congratulazioni!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>And What Will You Do Now</source>
        <translatorcomment>pofilter-ignore: endpunc: a question in Italian ends with its question mark</translatorcomment>
        <translation>E ora che cosa farai?</translation>
    </message>
</context>
<context>
    <name>Scale</name>
    <message>
        <location filename="../app/scalefactor.cpp" line="+26"/>
        <source>is not a positive number</source>
        <translation>non è un numero positivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>makes the window larger than the screen</source>
        <translation>rende la finestra più grande dello schermo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>makes the window too small for the board</source>
        <translation>rende la finestra troppo piccola per la scacchiera</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>is no number to Qt, which reads the factor with a point (%1)</source>
        <translation>non è un numero per Qt, che legge il fattore con il punto (%1)</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>has %1, which %2</source>
        <translation>contiene %1, che %2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source> and </source>
        <translatorcomment>pofilter-ignore: short: Italian says &apos;and&apos; in one letter</translatorcomment>
        <translation> e </translation>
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
        <translation> sullo schermo %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 make the window too small for the board%2 (scale %3, below %4)</source>
        <translation>%1 rendono la finestra troppo piccola per la scacchiera%2 (scala %3, inferiore a %4)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 makes the window too small for the board%2 (scale %3, below %4)</source>
        <translation>%1 rende la finestra troppo piccola per la scacchiera%2 (scala %3, inferiore a %4)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 make the window larger than the screen%2 (scale %3)</source>
        <translation>%1 rendono la finestra più grande dello schermo%2 (scala %3)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 makes the window larger than the screen%2 (scale %3)</source>
        <translation>%1 rende la finestra più grande dello schermo%2 (scala %3)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>running at scale %1</source>
        <translation>in esecuzione con scala %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>running at the desktop&apos;s own scale of each screen</source>
        <translation>in esecuzione con la scala che il desktop dà a ciascuno schermo</translation>
    </message>
</context>
<context>
    <name>tovrek::AboutBox</name>
    <message>
        <location filename="../dialogs/aboutbox.cpp" line="+43"/>
        <source>Built in %1, %2</source>
        <translation>Fatto su %1, %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Contact E-mail: %1.</source>
        <translation>Per contatti: %1.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>About %1...</source>
        <translatorcomment>pofilter-ignore: endpunc: a window title has no ellipsis</translatorcomment>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Product Of Velnor and Dorimel.</source>
        <translation>Un prodotto di Velnor e Dorimel.</translation>
    </message>
</context>
<context>
    <name>tovrek::Board</name>
    <message>
        <location filename="../board/board.cpp" line="+78"/>
        <source>Knight</source>
        <translation>Cavallo</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Board</source>
        <translation>Scacchiera</translation>
    </message>
</context>
<context>
    <name>tovrek::MainWindow</name>
    <message>
        <location filename="../board/mainwindow.cpp" line="+44"/>
        <source>Knight&apos;s tour</source>
        <translation>Giro del cavallo</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Commands</source>
        <translation>Comandi</translation>
    </message>
</context>
<context>
    <name>tovrek::MoveList</name>
    <message>
        <location filename="../controls/movelist.cpp" line="+27"/>
        <source>Move list</source>
        <translation>Elenco delle mosse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The squares the knight has visited, in order</source>
        <translation>Le caselle visitate dal cavallo, in ordine</translation>
    </message>
</context>
<context>
    <name>tovrek::Narration</name>
    <message>
        <location filename="../board/narration.cpp" line="+34"/>
        <source>The knight stands on %1</source>
        <translation>Il cavallo si trova in %1</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>visited</source>
        <translation>visitata</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>free</source>
        <translation>libera</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>%1, onward moves %2, %3</source>
        <comment>a square&apos;s reading: its name, its count of free onward moves (6.5), visited or free</comment>
        <translation>%1, mosse possibili %2, %3</translation>
    </message>
    <message numerus="yes">
        <location line="+13"/>
        <source>Knight stopped on %1, %n squares visited</source>
        <translation>
            <numerusform>Cavallo fermo in %1, %n casella visitata</numerusform>
            <numerusform>Cavallo fermo in %1, %n caselle visitate</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Knight on %1, onward moves %2, move %3</source>
        <comment>where the tour stands: the knight&apos;s square, its count of free onward moves (5.5), the move&apos;s number</comment>
        <translation>Cavallo in %1, mosse possibili %2, mossa %3</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>Auto-play on, every %n milliseconds</source>
        <translation>
            <numerusform>Avanzamento automatico attivato, ogni %n millisecondo</numerusform>
            <numerusform>Avanzamento automatico attivato, ogni %n millisecondi</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Auto-play off. </source>
        <translation>Avanzamento automatico disattivato. </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>New tour. </source>
        <translation>Nuovo giro. </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Moves: %1</source>
        <translation>Mosse: %1</translation>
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
        <translation>Opzioni</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cordinates Of Start</source>
        <translation>Coordinate di partenza</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Auto Go Timer Interval</source>
        <translation>Intervallo di avanzamento</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Start row, 1 to %1 from the top</source>
        <translation>Riga di partenza, da 1 a %1 dall&apos;alto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start column, 1 to %1 from file A</source>
        <translation>Colonna di partenza, da 1 a %1 dalla colonna A</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Auto-play interval in milliseconds, %1 to %2</source>
        <translation>Intervallo dell&apos;avanzamento automatico in millisecondi, da %1 a %2</translation>
    </message>
</context>
</TS>
