<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Captions</name>
    <message>
        <location filename="../board/captions.h" line="+13"/>
        <source>One Of Velnor&apos;s Programs </source>
        <translation>Ein Programm von Velnor </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One Step</source>
        <translation>Ein Zug</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auto Go On</source>
        <translation>Automatik an</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auto Go Off</source>
        <translation>Automatik aus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Options...</source>
        <translation>Optionen…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About...</source>
        <translation>Über…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Moves so far</source>
        <translation>Bisherige Züge</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../app/commandline.cpp" line="+22"/>
        <source>Tovrek animates a knight&apos;s tour on an 8x8 chessboard by Warnsdorff&apos;s rule.</source>
        <translation>Tovrek zeigt einen Springerrundgang auf einem 8x8-Schachbrett nach der Regel von Warnsdorff.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Qt&apos;s own options, such as -platform NAME, -display HOST:N and -style NAME, are taken as well.</source>
        <translatorcomment>pofilter-ignore: acronyms: NAME and RECHNER are the options&apos; placeholders, in capitals as --help writes them</translatorcomment>
        <translation>Auch die Qt-eigenen Optionen wie -platform NAME, -display RECHNER:N und -style NAME werden angenommen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Try &apos;tovrek --help&apos; for more information.</source>
        <translatorcomment>pofilter-ignore: puncspacing: German closing guillemets » stand right before the full stop</translatorcomment>
        <translation>Weitere Informationen mit »tovrek --help«.</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>tovrek: cannot write to standard output: %1</source>
        <translation>tovrek: Schreiben in die Standardausgabe nicht möglich: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>write error</source>
        <translatorcomment>pofilter-ignore: startcaps: German writes every noun with a capital</translatorcomment>
        <translation>Schreibfehler</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Qt does not take &apos;%1&apos;; write &apos;-%2 %3&apos;.</source>
        <translatorcomment>pofilter-ignore: puncspacing: German closing guillemets » stand right before the punctuation</translatorcomment>
        <translation>Qt nimmt »%1« nicht an; schreiben Sie »-%2 %3«.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Shows this help and ends.</source>
        <translation>Zeigt diese Hilfe an und beendet sich.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Shows the program&apos;s name and version and ends.</source>
        <translation>Zeigt Namen und Version des Programms an und beendet sich.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument »%1«.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Keys of the main window:</source>
        <translation>Tasten des Hauptfensters:</translation>
    </message>
    <message>
        <location filename="../app/main.cpp" line="+41"/>
        <source>tovrek: cannot open /dev/null for a closed standard input, output or error</source>
        <translation>tovrek: /dev/null kann für eine geschlossene Standardeingabe, -ausgabe oder -fehlerausgabe nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <location filename="../app/display.cpp" line="+132"/>
        <source>tovrek: Qt could not start the window system &quot;%1&quot; (see above); check -platform, QT_QPA_PLATFORM, DISPLAY and WAYLAND_DISPLAY, or run script/run from Tovrek&apos;s source tree</source>
        <translation>tovrek: Qt konnte das Fenstersystem »%1« nicht starten (siehe oben); prüfen Sie -platform, QT_QPA_PLATFORM, DISPLAY und WAYLAND_DISPLAY oder starten Sie script/run aus dem Quellbaum von Tovrek</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>no %1 display (%2 is not set)</source>
        <translation>keine %1-Anzeige (%2 ist nicht gesetzt)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the %1 display &quot;%2&quot; does not answer</source>
        <translation>die %1-Anzeige »%2« antwortet nicht</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the %1 display &quot;%2&quot; cannot be reached</source>
        <translation>die %1-Anzeige »%2« ist nicht erreichbar</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>tovrek: %1; set %2 to a running display, or run script/run from Tovrek&apos;s source tree, which starts a virtual one</source>
        <translation>tovrek: %1; setzen Sie %2 auf eine laufende Anzeige oder starten Sie script/run aus dem Quellbaum von Tovrek, das eine virtuelle startet</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <location filename="../app/shellwatch.cpp" line="+79"/>
        <source>tovrek: the main window cannot be shown: Qt has no shell integration for this Wayland compositor</source>
        <translation>tovrek: das Hauptfenster kann nicht gezeigt werden: Qt hat keine Shell-Integration für diesen Wayland-Compositor</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>tovrek: the main window cannot be shown: Qt has no shell integration for this Wayland compositor among those QT_WAYLAND_SHELL_INTEGRATION names (&quot;%1&quot;); unset it, or name one that the compositor offers, such as xdg-shell</source>
        <translation>tovrek: das Hauptfenster kann nicht gezeigt werden: Qt hat keine Shell-Integration für diesen Wayland-Compositor unter denen, die QT_WAYLAND_SHELL_INTEGRATION nennt (»%1«); entfernen Sie die Variable oder nennen Sie eine, die der Compositor anbietet, etwa xdg-shell</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <location filename="../board/commands.cpp" line="+17"/>
        <source>the knight makes one move</source>
        <translation>der Springer macht einen Zug</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the knight moves by itself on a timer, or stops</source>
        <translation>der Springer zieht im eingestellten Intervall von selbst oder hält an</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>starts the tour again</source>
        <translation>beginnt den Rundgang von vorn</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the start square and the timer&apos;s interval</source>
        <translation>das Startfeld und das Intervall der Automatik</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the About box</source>
        <translatorcomment>pofilter-ignore: doublequoting: the box is named by its menu item, in German quotes</translatorcomment>
        <translation>das Fenster »Über«</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>a screen reader says the squares visited, in order</source>
        <translation>ein Bildschirmleser sagt die besuchten Felder der Reihe nach an</translation>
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
        <translation>Herzlichen Glückwunsch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>And What Will You Do Now</source>
        <translatorcomment>pofilter-ignore: endpunc: a German question ends with a question mark</translatorcomment>
        <translation>Und was machen Sie jetzt?</translation>
    </message>
    <message>
        <location filename="../engine/options.h" line="+18"/>
        <source>Cordinates must be numbers 1-8</source>
        <translation>Koordinaten müssen Zahlen von 1&#xa0;bis&#xa0;8 sein</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time interval must be number 1-10000</source>
        <translation>Das Intervall muss eine Zahl von 1&#xa0;bis&#xa0;10000 sein</translation>
    </message>
</context>
<context>
    <name>Scale</name>
    <message>
        <location filename="../app/scalefactor.cpp" line="+26"/>
        <source>is not a positive number</source>
        <translation>ist keine positive Zahl</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>makes the window larger than the screen</source>
        <translation>macht das Fenster größer als den Bildschirm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>makes the window too small for the board</source>
        <translation>macht das Fenster zu klein für das Brett</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>is no number to Qt, which reads the factor with a point (%1)</source>
        <translation>ist für Qt keine Zahl: Qt liest den Faktor mit Punkt (%1)</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>has %1, which %2</source>
        <translation>enthält %1, und das %2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source> and </source>
        <translation> und </translation>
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
        <translation> auf dem Bildschirm %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 make the window too small for the board%2 (scale %3, below %4)</source>
        <translation>%1 machen das Fenster zu klein für das Brett%2 (Skalierung %3, unter %4)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 makes the window too small for the board%2 (scale %3, below %4)</source>
        <translation>%1 macht das Fenster zu klein für das Brett%2 (Skalierung %3, unter %4)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 make the window larger than the screen%2 (scale %3)</source>
        <translation>%1 machen das Fenster größer als den Bildschirm%2 (Skalierung %3)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 makes the window larger than the screen%2 (scale %3)</source>
        <translation>%1 macht das Fenster größer als den Bildschirm%2 (Skalierung %3)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>running at scale %1</source>
        <translation>läuft mit Skalierung %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>running at the desktop&apos;s own scale of each screen</source>
        <translatorcomment>pofilter-ignore: doublewords: article then relative pronoun: die Skalierung, die die Arbeitsumgebung gibt</translatorcomment>
        <translation>läuft mit der Skalierung, die die Arbeitsumgebung jedem Bildschirm gibt</translation>
    </message>
</context>
<context>
    <name>tovrek::AboutBox</name>
    <message>
        <location filename="../dialogs/aboutbox.cpp" line="+43"/>
        <source>Built in %1, %2</source>
        <translation>%1-Build, %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Contact E-mail: %1.</source>
        <translation>E-Mail an %1.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>About %1...</source>
        <translatorcomment>pofilter-ignore: endpunc: a window title has no ellipsis, as GNOME writes it</translatorcomment>
        <translation>Über %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Product Of Velnor and Dorimel.</source>
        <translation>Ein Werk von Velnor und Dorimel.</translation>
    </message>
</context>
<context>
    <name>tovrek::Board</name>
    <message>
        <location filename="../board/board.cpp" line="+78"/>
        <source>Knight</source>
        <translation>Springer</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Board</source>
        <translation>Schachbrett</translation>
    </message>
</context>
<context>
    <name>tovrek::MainWindow</name>
    <message>
        <location filename="../board/mainwindow.cpp" line="+44"/>
        <source>Knight&apos;s tour</source>
        <translation>Springerrundgang</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Commands</source>
        <translation>Befehle</translation>
    </message>
</context>
<context>
    <name>tovrek::MoveList</name>
    <message>
        <location filename="../controls/movelist.cpp" line="+27"/>
        <source>Move list</source>
        <translation>Zugliste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The squares the knight has visited, in order</source>
        <translation>Die Felder, die der Springer besucht hat, der Reihe nach</translation>
    </message>
</context>
<context>
    <name>tovrek::Narration</name>
    <message>
        <location filename="../board/narration.cpp" line="+34"/>
        <source>The knight stands on %1</source>
        <translation>Der Springer steht auf %1</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>visited</source>
        <translation>besucht</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>free</source>
        <translation>frei</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>%1, onward moves %2, %3</source>
        <comment>a square&apos;s reading: its name, its count of free onward moves (6.5), visited or free</comment>
        <translation>%1, Zugmöglichkeiten %2, %3</translation>
    </message>
    <message numerus="yes">
        <location line="+13"/>
        <source>Knight stopped on %1, %n squares visited</source>
        <translation>
            <numerusform>Springer bleibt auf %1 stehen, %n Feld besucht</numerusform>
            <numerusform>Springer bleibt auf %1 stehen, %n Felder besucht</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Knight on %1, onward moves %2, move %3</source>
        <comment>where the tour stands: the knight&apos;s square, its count of free onward moves (5.5), the move&apos;s number</comment>
        <translation>Springer auf %1, Zugmöglichkeiten %2, Zug %3</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>Auto-play on, every %n milliseconds</source>
        <translation>
            <numerusform>Automatik an, Intervall %n Millisekunde</numerusform>
            <numerusform>Automatik an, Intervall %n Millisekunden</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Auto-play off. </source>
        <translation>Automatik aus. </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>New tour. </source>
        <translation>Neuer Rundgang. </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Moves: %1</source>
        <translation>Züge: %1</translation>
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
        <translation>Optionen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cordinates Of Start</source>
        <translation>Koordinaten des Startfelds</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Auto Go Timer Interval</source>
        <translation>Intervall der Automatik</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Start row, 1 to %1 from the top</source>
        <translation>Startreihe, 1 bis %1 von oben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start column, 1 to %1 from file A</source>
        <translation>Startspalte, 1 bis %1 ab Linie A</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Auto-play interval in milliseconds, %1 to %2</source>
        <translation>Intervall der Automatik in Millisekunden, %1 bis %2</translation>
    </message>
</context>
</TS>
