<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Captions</name>
    <message>
        <location filename="../board/captions.h" line="+13"/>
        <source>One Of Velnor&apos;s Programs </source>
        <translation>Jeden z&#xa0;programów Velnor </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One Step</source>
        <translation>Jeden ruch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auto Go On</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auto Go Off</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New</source>
        <translation>Nowa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Options...</source>
        <translation>Opcje…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About...</source>
        <translation>O&#xa0;programie…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Moves so far</source>
        <translation>Dotychczasowe ruchy</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../app/commandline.cpp" line="+22"/>
        <source>Tovrek animates a knight&apos;s tour on an 8x8 chessboard by Warnsdorff&apos;s rule.</source>
        <translation>Tovrek animuje trasę skoczka po szachownicy 8x8 według reguły Warnsdorffa.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Qt&apos;s own options, such as -platform NAME, -display HOST:N and -style NAME, are taken as well.</source>
        <translatorcomment>pofilter-ignore: acronyms: NAME is a placeholder for the user&apos;s value, in Polish as coreutils pl writes them (PLIK)</translatorcomment>
        <translation>Przyjmowane są też własne opcje Qt, takie jak -platform NAZWA, -display HOST:N i&#xa0;-style NAZWA.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Try &apos;tovrek --help&apos; for more information.</source>
        <translation>Polecenie „tovrek --help” poda więcej informacji.</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>tovrek: cannot write to standard output: %1</source>
        <translation>tovrek: nie można pisać na standardowe wyjście: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>write error</source>
        <translation>błąd zapisu</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Qt does not take &apos;%1&apos;; write &apos;-%2 %3&apos;.</source>
        <translation>Qt nie przyjmuje „%1”; należy napisać „-%2 %3”.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Shows this help and ends.</source>
        <translation>Wyświetla tę pomoc i&#xa0;kończy działanie.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Shows the program&apos;s name and version and ends.</source>
        <translation>Wyświetla nazwę i&#xa0;wersję programu i&#xa0;kończy działanie.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Nieoczekiwany argument „%1”.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Keys of the main window:</source>
        <translation>Klawisze głównego okna:</translation>
    </message>
    <message>
        <location filename="../app/main.cpp" line="+41"/>
        <source>tovrek: cannot open /dev/null for a closed standard input, output or error</source>
        <translation>tovrek: nie można otworzyć /dev/null w&#xa0;miejsce zamkniętego standardowego wejścia, wyjścia lub wyjścia błędów</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <location filename="../app/display.cpp" line="+132"/>
        <source>tovrek: Qt could not start the window system &quot;%1&quot; (see above); check -platform, QT_QPA_PLATFORM, DISPLAY and WAYLAND_DISPLAY, or run script/run from Tovrek&apos;s source tree</source>
        <translation>tovrek: Qt nie może uruchomić systemu okien „%1” (patrz wyżej); należy sprawdzić -platform, QT_QPA_PLATFORM, DISPLAY i&#xa0;WAYLAND_DISPLAY albo uruchomić z&#xa0;drzewa źródeł programu Tovrek skrypt script/run</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>no %1 display (%2 is not set)</source>
        <translation>brak ekranu %1 (zmienna %2 nie jest ustawiona)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the %1 display &quot;%2&quot; does not answer</source>
        <translation>ekran %1 „%2” nie odpowiada</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the %1 display &quot;%2&quot; cannot be reached</source>
        <translation>ekran %1 „%2” jest nieosiągalny</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>tovrek: %1; set %2 to a running display, or run script/run from Tovrek&apos;s source tree, which starts a virtual one</source>
        <translation>tovrek: %1; należy ustawić działający ekran w&#xa0;zmiennej %2 albo uruchomić z&#xa0;drzewa źródeł programu Tovrek skrypt script/run, który uruchamia ekran wirtualny</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> and </source>
        <translatorcomment>pofilter-ignore: short: a word for a word, &quot;i&quot; is Polish &quot;and&quot;</translatorcomment>
        <translation> i </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> or </source>
        <translation> lub </translation>
    </message>
    <message>
        <location filename="../app/shellwatch.cpp" line="+79"/>
        <source>tovrek: the main window cannot be shown: Qt has no shell integration for this Wayland compositor</source>
        <translation>tovrek: nie można wyświetlić głównego okna: Qt nie ma integracji powłoki dla tego menedżera składania Wayland</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>tovrek: the main window cannot be shown: Qt has no shell integration for this Wayland compositor among those QT_WAYLAND_SHELL_INTEGRATION names (&quot;%1&quot;); unset it, or name one that the compositor offers, such as xdg-shell</source>
        <translation>tovrek: nie można wyświetlić głównego okna: Qt nie ma integracji powłoki dla tego menedżera składania Wayland wśród tych, które wymienia QT_WAYLAND_SHELL_INTEGRATION („%1”); należy usunąć tę zmienną lub wymienić w&#xa0;niej integrację, którą menedżer składania oferuje, na przykład xdg-shell</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <location filename="../board/commands.cpp" line="+17"/>
        <source>the knight makes one move</source>
        <translation>skoczek wykonuje jeden ruch</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the knight moves by itself on a timer, or stops</source>
        <translation>skoczek rusza się sam w&#xa0;stałym tempie lub staje</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>starts the tour again</source>
        <translation>zaczyna trasę od nowa</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the start square and the timer&apos;s interval</source>
        <translation>pole startowe i&#xa0;odstęp między ruchami automatycznymi</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the About box</source>
        <translatorcomment>pofilter-ignore: doublequoting: the quotes name the window by its title, as the German does</translatorcomment>
        <translation>okno „O&#xa0;programie”</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>a screen reader says the squares visited, in order</source>
        <translation>czytnik ekranowy podaje kolejno odwiedzone pola</translation>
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
        <translation>Współrzędne muszą być liczbami od&#xa0;1&#xa0;do&#xa0;8</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time interval must be number 1-10000</source>
        <translation>Odstęp czasu musi być liczbą od&#xa0;1&#xa0;do&#xa0;10000</translation>
    </message>
    <message>
        <location filename="../board/captions.h" line="+8"/>
        <source>My Congratulations</source>
        <translatorcomment>pofilter-ignore: endpunc: the English caption has no mark; Polish says it with one</translatorcomment>
        <translation>Gratulacje!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>And What Will You Do Now</source>
        <translatorcomment>pofilter-ignore: endpunc: a question, which Polish ends with its mark</translatorcomment>
        <translation>I&#xa0;co teraz zrobisz?</translation>
    </message>
</context>
<context>
    <name>Scale</name>
    <message>
        <location filename="../app/scalefactor.cpp" line="+26"/>
        <source>is not a positive number</source>
        <translatorcomment>pofilter-ignore: brackets: says in brackets that Qt reads 2,5 as no number, since Polish writes a decimal comma
pofilter-ignore: simplecaps: &quot;Qt&quot; is a name, in the bracket added for the decimal comma</translatorcomment>
        <translation>nie jest liczbą dodatnią (Qt oddziela część ułamkową kropką)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>makes the window larger than the screen</source>
        <translation>sprawia, że okno jest większe od ekranu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>makes the window too small for the board</source>
        <translation>sprawia, że okno jest za małe na szachownicę</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>is no number to Qt, which reads the factor with a point (%1)</source>
        <translation>nie jest liczbą dla Qt, który odczytuje współczynnik z kropką (%1)</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>has %1, which %2</source>
        <translation>zawiera wpis %1, który %2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source> and </source>
        <translatorcomment>pofilter-ignore: short: a word for a word, &quot;i&quot; is Polish &quot;and&quot;</translatorcomment>
        <translation> i </translation>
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
        <translation> na ekranie %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 make the window too small for the board%2 (scale %3, below %4)</source>
        <translation>%1 sprawiają, że okno jest za małe na szachownicę%2 (skala %3, poniżej %4)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 makes the window too small for the board%2 (scale %3, below %4)</source>
        <translation>%1 sprawia, że okno jest za małe na szachownicę%2 (skala %3, poniżej %4)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 make the window larger than the screen%2 (scale %3)</source>
        <translation>%1 sprawiają, że okno jest większe od ekranu%2 (skala %3)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 makes the window larger than the screen%2 (scale %3)</source>
        <translation>%1 sprawia, że okno jest większe od ekranu%2 (skala %3)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>running at scale %1</source>
        <translation>uruchomiono w&#xa0;skali %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>running at the desktop&apos;s own scale of each screen</source>
        <translation>uruchomiono w&#xa0;skali, jaką środowisko nadaje każdemu ekranowi</translation>
    </message>
</context>
<context>
    <name>tovrek::AboutBox</name>
    <message>
        <location filename="../dialogs/aboutbox.cpp" line="+43"/>
        <source>Built in %1, %2</source>
        <translation>Powstał: %1, %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Contact E-mail: %1.</source>
        <translation>Kontakt e-mail: %1.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>About %1...</source>
        <translatorcomment>pofilter-ignore: endpunc: a window title, which has no ellipsis in GNOME pl</translatorcomment>
        <translation>O&#xa0;programie %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Product Of Velnor and Dorimel.</source>
        <translation>Autorzy: Velnor i&#xa0;Dorimel.</translation>
    </message>
</context>
<context>
    <name>tovrek::Board</name>
    <message>
        <location filename="../board/board.cpp" line="+78"/>
        <source>Knight</source>
        <translation>Skoczek</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Board</source>
        <translation>Szachownica</translation>
    </message>
</context>
<context>
    <name>tovrek::MainWindow</name>
    <message>
        <location filename="../board/mainwindow.cpp" line="+44"/>
        <source>Knight&apos;s tour</source>
        <translation>Trasa skoczka</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Commands</source>
        <translation>Polecenia</translation>
    </message>
</context>
<context>
    <name>tovrek::MoveList</name>
    <message>
        <location filename="../controls/movelist.cpp" line="+27"/>
        <source>Move list</source>
        <translation>Lista ruchów</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The squares the knight has visited, in order</source>
        <translation>Pola odwiedzone przez skoczka, po kolei</translation>
    </message>
</context>
<context>
    <name>tovrek::Narration</name>
    <message>
        <location filename="../board/narration.cpp" line="+34"/>
        <source>The knight stands on %1</source>
        <translation>Skoczek stoi na %1</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>visited</source>
        <translation>odwiedzone</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>free</source>
        <translation>wolne</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>%1, onward moves %2, %3</source>
        <comment>a square&apos;s reading: its name, its count of free onward moves (6.5), visited or free</comment>
        <translation>%1, liczba ruchów %2, %3</translation>
    </message>
    <message numerus="yes">
        <location line="+13"/>
        <source>Knight stopped on %1, %n squares visited</source>
        <translation>
            <numerusform>Skoczek zatrzymał się na %1, odwiedzono %n pole</numerusform>
            <numerusform>Skoczek zatrzymał się na %1, odwiedzono %n pola</numerusform>
            <numerusform>Skoczek zatrzymał się na %1, odwiedzono %n pól</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Knight on %1, onward moves %2, move %3</source>
        <comment>where the tour stands: the knight&apos;s square, its count of free onward moves (5.5), the move&apos;s number</comment>
        <translation>Skoczek na %1, liczba ruchów %2, ruch %3</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>Auto-play on, every %n milliseconds</source>
        <translation>
            <numerusform>Ruchy automatyczne włączone, co %n milisekundę</numerusform>
            <numerusform>Ruchy automatyczne włączone, co %n milisekundy</numerusform>
            <numerusform>Ruchy automatyczne włączone, co %n milisekund</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Auto-play off. </source>
        <translation>Ruchy automatyczne wyłączone. </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>New tour. </source>
        <translation>Nowa trasa. </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Moves: %1</source>
        <translation>Ruchy: %1</translation>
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
        <translation>Opcje</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cordinates Of Start</source>
        <translation>Współrzędne pola startowego</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Auto Go Timer Interval</source>
        <translation>Odstęp między ruchami</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Start row, 1 to %1 from the top</source>
        <translation>Rząd startowy, od&#xa0;1&#xa0;do&#xa0;%1, licząc od góry</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start column, 1 to %1 from file A</source>
        <translation>Kolumna startowa, od&#xa0;1&#xa0;do&#xa0;%1, licząc od linii A</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Auto-play interval in milliseconds, %1 to %2</source>
        <translation>Odstęp między ruchami automatycznymi w&#xa0;milisekundach, od&#xa0;%1&#xa0;do&#xa0;%2</translation>
    </message>
</context>
</TS>
