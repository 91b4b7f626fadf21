<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>Captions</name>
    <message>
        <location filename="../board/captions.h" line="+13"/>
        <source>One Of Velnor&apos;s Programs </source>
        <translation>Een van de programma&apos;s van Velnor </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One Step</source>
        <translation>Eén zet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auto Go On</source>
        <translation>Automatisch aan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auto Go Off</source>
        <translation>Automatisch uit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Options...</source>
        <translation>Opties…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About...</source>
        <translation>Over…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Moves so far</source>
        <translation>Gespeelde zetten</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../app/commandline.cpp" line="+22"/>
        <source>Tovrek animates a knight&apos;s tour on an 8x8 chessboard by Warnsdorff&apos;s rule.</source>
        <translation>Tovrek toont een paardensprong op een 8x8-schaakbord volgens Warnsdorffs regel.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Qt&apos;s own options, such as -platform NAME, -display HOST:N and -style NAME, are taken as well.</source>
        <translatorcomment>pofilter-ignore: acronyms: NAME is a value&apos;s name, which Dutch help writes NAAM as coreutils does</translatorcomment>
        <translation>Ook de eigen opties van Qt, zoals -platform NAAM, -display HOST:N en -style NAAM, worden aanvaard.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Try &apos;tovrek --help&apos; for more information.</source>
        <translation>Typ ‘tovrek --help’ voor meer informatie.</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>tovrek: cannot write to standard output: %1</source>
        <translation>tovrek: kan niet naar de standaarduitvoer schrijven: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>write error</source>
        <translation>fout bij schrijven</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Qt does not take &apos;%1&apos;; write &apos;-%2 %3&apos;.</source>
        <translatorcomment>pofilter-ignore: puncspacing: Dutch says niet after the quoted argument, so a word follows its closing quote</translatorcomment>
        <translation>Qt aanvaardt ‘%1’ niet; schrijf ‘-%2 %3’.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Shows this help and ends.</source>
        <translation>Toont deze hulptekst en stopt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Shows the program&apos;s name and version and ends.</source>
        <translation>Toont de naam en versie van het programma en stopt.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Onverwacht argument ‘%1’.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Keys of the main window:</source>
        <translation>Toetsen van het hoofdvenster:</translation>
    </message>
    <message>
        <location filename="../app/main.cpp" line="+41"/>
        <source>tovrek: cannot open /dev/null for a closed standard input, output or error</source>
        <translation>tovrek: kan /dev/null niet openen in plaats van een gesloten standaardinvoer, -uitvoer of -foutuitvoer</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <location filename="../app/display.cpp" line="+132"/>
        <source>tovrek: Qt could not start the window system &quot;%1&quot; (see above); check -platform, QT_QPA_PLATFORM, DISPLAY and WAYLAND_DISPLAY, or run script/run from Tovrek&apos;s source tree</source>
        <translation>tovrek: Qt kon het venstersysteem ‘%1’ niet starten (zie hierboven); controleer -platform, QT_QPA_PLATFORM, DISPLAY en WAYLAND_DISPLAY, of voer script/run uit vanuit de broncodemap van Tovrek</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>no %1 display (%2 is not set)</source>
        <translation>geen %1-scherm (%2 is niet ingesteld)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the %1 display &quot;%2&quot; does not answer</source>
        <translation>het %1-scherm ‘%2’ antwoordt niet</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the %1 display &quot;%2&quot; cannot be reached</source>
        <translation>het %1-scherm ‘%2’ is onbereikbaar</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>tovrek: %1; set %2 to a running display, or run script/run from Tovrek&apos;s source tree, which starts a virtual one</source>
        <translation>tovrek: %1; stel %2 in op een actief scherm, of voer script/run uit vanuit de broncodemap van Tovrek, dat een virtueel scherm start</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> and </source>
        <translation> en </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> or </source>
        <translation> of </translation>
    </message>
    <message>
        <location filename="../app/shellwatch.cpp" line="+79"/>
        <source>tovrek: the main window cannot be shown: Qt has no shell integration for this Wayland compositor</source>
        <translation>tovrek: het hoofdvenster kan niet getoond worden: Qt heeft geen shell-integratie voor deze Wayland-compositor</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>tovrek: the main window cannot be shown: Qt has no shell integration for this Wayland compositor among those QT_WAYLAND_SHELL_INTEGRATION names (&quot;%1&quot;); unset it, or name one that the compositor offers, such as xdg-shell</source>
        <translation>tovrek: het hoofdvenster kan niet getoond worden: Qt heeft geen shell-integratie voor deze Wayland-compositor onder die welke QT_WAYLAND_SHELL_INTEGRATION noemt (‘%1’); verwijder de variabele, of noem er een die de compositor aanbiedt, zoals xdg-shell</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <location filename="../board/commands.cpp" line="+17"/>
        <source>the knight makes one move</source>
        <translation>het paard doet één zet</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the knight moves by itself on a timer, or stops</source>
        <translation>het paard speelt vanzelf door op een timer, of stopt</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>starts the tour again</source>
        <translation>begint de paardensprong opnieuw</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the start square and the timer&apos;s interval</source>
        <translation>het beginveld en het interval van de timer</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the About box</source>
        <translation>het venster Over</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>a screen reader says the squares visited, in order</source>
        <translation>een schermlezer noemt de bezochte velden op volgorde</translation>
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
        <translation>De coördinaten moeten getallen van&#xa0;1&#xa0;tot&#xa0;8&#xa0;zijn</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time interval must be number 1-10000</source>
        <translation>Het interval moet een getal van&#xa0;1&#xa0;tot&#xa0;10000&#xa0;zijn</translation>
    </message>
    <message>
        <location filename="../board/captions.h" line="+8"/>
        <source>My Congratulations</source>
        <translatorcomment>pofilter-ignore: endpunc: the message box says it as an exclamation, as Dutch writes one</translatorcomment>
        <translation>Hartelijk gefeliciteerd!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>And What Will You Do Now</source>
        <translatorcomment>pofilter-ignore: endpunc: a question in Dutch ends with its question mark</translatorcomment>
        <translation>En wat gaat u nu doen?</translation>
    </message>
</context>
<context>
    <name>Scale</name>
    <message>
        <location filename="../app/scalefactor.cpp" line="+26"/>
        <source>is not a positive number</source>
        <translation>is geen positief getal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>makes the window larger than the screen</source>
        <translation>maakt het venster groter dan het scherm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>makes the window too small for the board</source>
        <translation>maakt het venster te klein voor het schaakbord</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>is no number to Qt, which reads the factor with a point (%1)</source>
        <translatorcomment>pofilter-ignore: simplecaps: Qt is a name, and the sentence goes on after the colon</translatorcomment>
        <translation>is voor Qt geen getal: Qt leest de factor met een punt (%1)</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>has %1, which %2</source>
        <translation>bevat %1, en dat %2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source> and </source>
        <translation> en </translation>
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
        <translation> op het scherm %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 make the window too small for the board%2 (scale %3, below %4)</source>
        <translation>%1 maken het venster te klein voor het schaakbord%2 (schaal %3, kleiner dan %4)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 makes the window too small for the board%2 (scale %3, below %4)</source>
        <translation>%1 maakt het venster te klein voor het schaakbord%2 (schaal %3, kleiner dan %4)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 make the window larger than the screen%2 (scale %3)</source>
        <translation>%1 maken het venster groter dan het scherm%2 (schaal %3)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 makes the window larger than the screen%2 (scale %3)</source>
        <translation>%1 maakt het venster groter dan het scherm%2 (schaal %3)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>running at scale %1</source>
        <translation>draait op schaal %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>running at the desktop&apos;s own scale of each screen</source>
        <translation>draait op de schaal die het bureaublad elk scherm geeft</translation>
    </message>
</context>
<context>
    <name>tovrek::AboutBox</name>
    <message>
        <location filename="../dialogs/aboutbox.cpp" line="+43"/>
        <source>Built in %1, %2</source>
        <translation>Build op %1, %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Contact E-mail: %1.</source>
        <translation>Contact: %1.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>About %1...</source>
        <translatorcomment>pofilter-ignore: endpunc: a window title has no ellipsis</translatorcomment>
        <translation>Over %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Product Of Velnor and Dorimel.</source>
        <translation>Een product van Velnor en Dorimel.</translation>
    </message>
</context>
<context>
    <name>tovrek::Board</name>
    <message>
        <location filename="../board/board.cpp" line="+78"/>
        <source>Knight</source>
        <translation>Paard</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Board</source>
        <translation>Schaakbord</translation>
    </message>
</context>
<context>
    <name>tovrek::MainWindow</name>
    <message>
        <location filename="../board/mainwindow.cpp" line="+44"/>
        <source>Knight&apos;s tour</source>
        <translation>Paardensprong</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Commands</source>
        <translation>Opdrachten</translation>
    </message>
</context>
<context>
    <name>tovrek::MoveList</name>
    <message>
        <location filename="../controls/movelist.cpp" line="+27"/>
        <source>Move list</source>
        <translation>Lijst van zetten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The squares the knight has visited, in order</source>
        <translation>De velden die het paard heeft bezocht, op volgorde</translation>
    </message>
</context>
<context>
    <name>tovrek::Narration</name>
    <message>
        <location filename="../board/narration.cpp" line="+34"/>
        <source>The knight stands on %1</source>
        <translation>Het paard staat op %1</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>visited</source>
        <translation>bezocht</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>free</source>
        <translation>vrij</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>%1, onward moves %2, %3</source>
        <comment>a square&apos;s reading: its name, its count of free onward moves (6.5), visited or free</comment>
        <translation>%1, mogelijke zetten %2, %3</translation>
    </message>
    <message numerus="yes">
        <location line="+13"/>
        <source>Knight stopped on %1, %n squares visited</source>
        <translation>
            <numerusform>Paard gestopt op %1, %n veld bezocht</numerusform>
            <numerusform>Paard gestopt op %1, %n velden bezocht</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Knight on %1, onward moves %2, move %3</source>
        <comment>where the tour stands: the knight&apos;s square, its count of free onward moves (5.5), the move&apos;s number</comment>
        <translation>Paard op %1, mogelijke zetten %2, zet %3</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>Auto-play on, every %n milliseconds</source>
        <translation>
            <numerusform>Automatisch spelen aan, elke %n milliseconde</numerusform>
            <numerusform>Automatisch spelen aan, elke %n milliseconden</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Auto-play off. </source>
        <translation>Automatisch spelen uit. </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>New tour. </source>
        <translation>Nieuwe paardensprong. </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Moves: %1</source>
        <translation>Zetten: %1</translation>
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
        <translation>Opties</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cordinates Of Start</source>
        <translation>Coördinaten van het beginveld</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Auto Go Timer Interval</source>
        <translation>Interval voor automatisch spelen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Start row, 1 to %1 from the top</source>
        <translation>Beginrij, 1 tot %1 vanaf boven</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start column, 1 to %1 from file A</source>
        <translation>Beginkolom, 1 tot %1 vanaf lijn A</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Auto-play interval in milliseconds, %1 to %2</source>
        <translation>Interval voor automatisch spelen in milliseconden, %1 tot %2</translation>
    </message>
</context>
</TS>
