<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Captions</name>
    <message>
        <location filename="../board/captions.h" line="+13"/>
        <source>One Of Velnor&apos;s Programs </source>
        <translation>Одна из программ Velnor </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One Step</source>
        <translation>Один ход</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auto Go On</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auto Go Off</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New</source>
        <translation>Новый</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Options...</source>
        <translation>Параметры…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About...</source>
        <translation>О программе…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Moves so far</source>
        <translation>Сделанные ходы</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../app/commandline.cpp" line="+22"/>
        <source>Tovrek animates a knight&apos;s tour on an 8x8 chessboard by Warnsdorff&apos;s rule.</source>
        <translation>Tovrek анимирует маршрут коня по шахматной доске 8x8 по правилу Варнсдорфа.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Qt&apos;s own options, such as -platform NAME, -display HOST:N and -style NAME, are taken as well.</source>
        <translatorcomment>pofilter-ignore: acronyms: NAME is a placeholder for the user&apos;s value, in Russian as coreutils ru writes them (ФАЙЛ)</translatorcomment>
        <translation>Принимаются и собственные параметры Qt, например -platform ИМЯ, -display УЗЕЛ:N и -style ИМЯ.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Try &apos;tovrek --help&apos; for more information.</source>
        <translation>По команде «tovrek --help» можно получить дополнительную информацию.</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>tovrek: cannot write to standard output: %1</source>
        <translation>tovrek: не удаётся записать в стандартный вывод: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>write error</source>
        <translation>ошибка записи</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Qt does not take &apos;%1&apos;; write &apos;-%2 %3&apos;.</source>
        <translation>Qt не принимает «%1»; пишите «-%2 %3».</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Shows this help and ends.</source>
        <translation>Показать эту справку и выйти.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Shows the program&apos;s name and version and ends.</source>
        <translation>Показать название и версию программы и выйти.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Непредвиденный аргумент «%1».</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Keys of the main window:</source>
        <translation>Клавиши главного окна:</translation>
    </message>
    <message>
        <location filename="../app/main.cpp" line="+41"/>
        <source>tovrek: cannot open /dev/null for a closed standard input, output or error</source>
        <translation>tovrek: не удаётся открыть /dev/null вместо закрытого стандартного ввода, вывода или вывода ошибок</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <location filename="../app/display.cpp" line="+132"/>
        <source>tovrek: Qt could not start the window system &quot;%1&quot; (see above); check -platform, QT_QPA_PLATFORM, DISPLAY and WAYLAND_DISPLAY, or run script/run from Tovrek&apos;s source tree</source>
        <translation>tovrek: Qt не удалось запустить оконную систему «%1» (см. выше); проверьте -platform, QT_QPA_PLATFORM, DISPLAY и WAYLAND_DISPLAY или запустите script/run из дерева исходного кода Tovrek</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>no %1 display (%2 is not set)</source>
        <translation>нет дисплея %1 (переменная %2 не задана)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the %1 display &quot;%2&quot; does not answer</source>
        <translation>дисплей %1 «%2» не отвечает</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the %1 display &quot;%2&quot; cannot be reached</source>
        <translation>дисплей %1 «%2» недоступен</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>tovrek: %1; set %2 to a running display, or run script/run from Tovrek&apos;s source tree, which starts a virtual one</source>
        <translation>tovrek: %1; укажите в %2 работающий дисплей или запустите script/run из дерева исходного кода Tovrek: он запустит виртуальный дисплей</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> and </source>
        <translatorcomment>pofilter-ignore: short: a word for a word, &quot;i&quot; is Russian &quot;and&quot;</translatorcomment>
        <translation> и </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> or </source>
        <translation> или </translation>
    </message>
    <message>
        <location filename="../app/shellwatch.cpp" line="+79"/>
        <source>tovrek: the main window cannot be shown: Qt has no shell integration for this Wayland compositor</source>
        <translation>tovrek: не удаётся показать главное окно: в Qt нет интеграции оболочки для этого композитора Wayland</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>tovrek: the main window cannot be shown: Qt has no shell integration for this Wayland compositor among those QT_WAYLAND_SHELL_INTEGRATION names (&quot;%1&quot;); unset it, or name one that the compositor offers, such as xdg-shell</source>
        <translation>tovrek: не удаётся показать главное окно: в Qt нет интеграции оболочки для этого композитора Wayland среди тех, что названы в QT_WAYLAND_SHELL_INTEGRATION («%1»); удалите эту переменную или назовите в ней интеграцию, которую предлагает композитор, например xdg-shell</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <location filename="../board/commands.cpp" line="+17"/>
        <source>the knight makes one move</source>
        <translation>конь делает один ход</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the knight moves by itself on a timer, or stops</source>
        <translation>конь ходит сам по таймеру или останавливается</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>starts the tour again</source>
        <translation>начинает маршрут заново</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the start square and the timer&apos;s interval</source>
        <translation>начальное поле и интервал автоматических ходов</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the About box</source>
        <translatorcomment>pofilter-ignore: doublequoting: the quotes name the window by its title, as the German does</translatorcomment>
        <translation>окно «О программе»</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>a screen reader says the squares visited, in order</source>
        <translation>экранный диктор называет пройденные поля по порядку</translation>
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
        <translation>Координаты должны быть числами от&#xa0;1&#xa0;до&#xa0;8</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time interval must be number 1-10000</source>
        <translation>Интервал должен быть числом от&#xa0;1&#xa0;до&#xa0;10000</translation>
    </message>
    <message>
        <location filename="../board/captions.h" line="+8"/>
        <source>My Congratulations</source>
        <translatorcomment>pofilter-ignore: endpunc: the English caption has no mark; Russian says it with one</translatorcomment>
        <translation>Поздравляем!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>And What Will You Do Now</source>
        <translatorcomment>pofilter-ignore: endpunc: a question, which Russian ends with its mark</translatorcomment>
        <translation>И что вы будете делать теперь?</translation>
    </message>
</context>
<context>
    <name>Scale</name>
    <message>
        <location filename="../app/scalefactor.cpp" line="+26"/>
        <source>is not a positive number</source>
        <translatorcomment>pofilter-ignore: brackets: says in brackets that Qt reads 2,5 as no number, since Russian writes a decimal comma
pofilter-ignore: simplecaps: &quot;Qt&quot; is a name, in the bracket added for the decimal comma</translatorcomment>
        <translation>не является положительным числом (дробную часть Qt отделяет точкой)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>makes the window larger than the screen</source>
        <translation>делает окно больше экрана</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>makes the window too small for the board</source>
        <translation>делает окно слишком маленьким для доски</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>is no number to Qt, which reads the factor with a point (%1)</source>
        <translation>не является числом для Qt, который читает коэффициент с точкой (%1)</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>has %1, which %2</source>
        <translation>содержит значение %1, которое %2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source> and </source>
        <translatorcomment>pofilter-ignore: short: a word for a word, &quot;i&quot; is Russian &quot;and&quot;</translatorcomment>
        <translation> и </translation>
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
        <translation> на экране %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 make the window too small for the board%2 (scale %3, below %4)</source>
        <translation>%1 делают окно слишком маленьким для доски%2 (масштаб %3, меньше %4)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 makes the window too small for the board%2 (scale %3, below %4)</source>
        <translation>%1 делает окно слишком маленьким для доски%2 (масштаб %3, меньше %4)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 make the window larger than the screen%2 (scale %3)</source>
        <translation>%1 делают окно больше экрана%2 (масштаб %3)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 makes the window larger than the screen%2 (scale %3)</source>
        <translation>%1 делает окно больше экрана%2 (масштаб %3)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>running at scale %1</source>
        <translation>используется масштаб %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>running at the desktop&apos;s own scale of each screen</source>
        <translation>используется масштаб, который рабочий стол задаёт каждому экрану</translation>
    </message>
</context>
<context>
    <name>tovrek::AboutBox</name>
    <message>
        <location filename="../dialogs/aboutbox.cpp" line="+43"/>
        <source>Built in %1, %2</source>
        <translation>Сборка: %1, %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Contact E-mail: %1.</source>
        <translation>Пишите на %1.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>About %1...</source>
        <translatorcomment>pofilter-ignore: endpunc: a window title, which has no ellipsis in GNOME ru</translatorcomment>
        <translation>О программе %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Product Of Velnor and Dorimel.</source>
        <translation>Авторы: Velnor и Dorimel.</translation>
    </message>
</context>
<context>
    <name>tovrek::Board</name>
    <message>
        <location filename="../board/board.cpp" line="+78"/>
        <source>Knight</source>
        <translation>Конь</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Board</source>
        <translation>Доска</translation>
    </message>
</context>
<context>
    <name>tovrek::MainWindow</name>
    <message>
        <location filename="../board/mainwindow.cpp" line="+44"/>
        <source>Knight&apos;s tour</source>
        <translation>Маршрут коня</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Commands</source>
        <translation>Команды</translation>
    </message>
</context>
<context>
    <name>tovrek::MoveList</name>
    <message>
        <location filename="../controls/movelist.cpp" line="+27"/>
        <source>Move list</source>
        <translation>Список ходов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The squares the knight has visited, in order</source>
        <translation>Поля, пройденные конём, по порядку</translation>
    </message>
</context>
<context>
    <name>tovrek::Narration</name>
    <message>
        <location filename="../board/narration.cpp" line="+34"/>
        <source>The knight stands on %1</source>
        <translation>Конь стоит на %1</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>visited</source>
        <translation>пройдено</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>free</source>
        <translation>свободно</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>%1, onward moves %2, %3</source>
        <comment>a square&apos;s reading: its name, its count of free onward moves (6.5), visited or free</comment>
        <translation>%1, число ходов %2, %3</translation>
    </message>
    <message numerus="yes">
        <location line="+13"/>
        <source>Knight stopped on %1, %n squares visited</source>
        <translation>
            <numerusform>Конь остановился на %1, пройдено %n поле</numerusform>
            <numerusform>Конь остановился на %1, пройдено %n поля</numerusform>
            <numerusform>Конь остановился на %1, пройдено %n полей</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Knight on %1, onward moves %2, move %3</source>
        <comment>where the tour stands: the knight&apos;s square, its count of free onward moves (5.5), the move&apos;s number</comment>
        <translation>Конь на %1, число ходов %2, ход %3</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>Auto-play on, every %n milliseconds</source>
        <translation>
            <numerusform>Автоматические ходы включены, интервал %n миллисекунда</numerusform>
            <numerusform>Автоматические ходы включены, интервал %n миллисекунды</numerusform>
            <numerusform>Автоматические ходы включены, интервал %n миллисекунд</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Auto-play off. </source>
        <translation>Автоматические ходы выключены. </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>New tour. </source>
        <translation>Новый маршрут. </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Moves: %1</source>
        <translation>Ходы: %1</translation>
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
        <translation>Параметры</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cordinates Of Start</source>
        <translation>Координаты начального поля</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Auto Go Timer Interval</source>
        <translation>Интервал между ходами</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Start row, 1 to %1 from the top</source>
        <translation>Начальная строка, от&#xa0;1&#xa0;до&#xa0;%1 сверху</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start column, 1 to %1 from file A</source>
        <translation>Начальный столбец, от&#xa0;1&#xa0;до&#xa0;%1, считая от вертикали A</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Auto-play interval in milliseconds, %1 to %2</source>
        <translation>Интервал автоматических ходов в миллисекундах, от&#xa0;%1&#xa0;до&#xa0;%2</translation>
    </message>
</context>
</TS>
