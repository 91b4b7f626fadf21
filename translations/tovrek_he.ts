<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL">
<context>
    <name>Captions</name>
    <message>
        <location filename="../board/captions.h" line="+13"/>
        <source>One Of Velnor&apos;s Programs </source>
        <translation>אחת התוכנות של Velnor </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One Step</source>
        <translation>מהלך אחד</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auto Go On</source>
        <translation>מהלכים אוטומטיים</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auto Go Off</source>
        <translation>עצירה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New</source>
        <translation>חדש</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Options...</source>
        <translation>אפשרויות…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About...</source>
        <translation>על אודות…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Moves so far</source>
        <translation>המהלכים עד כה</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../app/commandline.cpp" line="+22"/>
        <source>Tovrek animates a knight&apos;s tour on an 8x8 chessboard by Warnsdorff&apos;s rule.</source>
        <translation>התוכנה Tovrek מציגה בהנפשה מסע פרש על לוח שחמט 8x8 לפי הכלל של Warnsdorff.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Qt&apos;s own options, such as -platform NAME, -display HOST:N and -style NAME, are taken as well.</source>
        <translation>גם האפשרויות של Qt עצמה מתקבלות, כגון ‎-platform NAME, -display HOST:N וכן ‎-style NAME.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Try &apos;tovrek --help&apos; for more information.</source>
        <translatorcomment>pofilter-ignore: puncspacing: the closing quote ” stands right before the full stop, as GNOME he writes it</translatorcomment>
        <translation>למידע נוסף יש להריץ „tovrek --help”.</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>tovrek: cannot write to standard output: %1</source>
        <translation>tovrek: לא ניתן לכתוב לפלט התקני: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>write error</source>
        <translation>שגיאת כתיבה</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Qt does not take &apos;%1&apos;; write &apos;-%2 %3&apos;.</source>
        <translation>ספריית Qt אינה מקבלת את „‎%1”; יש לכתוב „‎-%2 %3”.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Shows this help and ends.</source>
        <translation>הצגת עזרה זו ויציאה.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Shows the program&apos;s name and version and ends.</source>
        <translation>הצגת שם התוכנה וגרסתה ויציאה.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>ארגומנט לא צפוי: „%1”.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Keys of the main window:</source>
        <translation>מקשי החלון הראשי:</translation>
    </message>
    <message>
        <location filename="../app/main.cpp" line="+41"/>
        <source>tovrek: cannot open /dev/null for a closed standard input, output or error</source>
        <translation>tovrek: לא ניתן לפתוח את ‎/dev/null במקום קלט, פלט או פלט שגיאות תקני שנסגר</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <location filename="../app/display.cpp" line="+132"/>
        <source>tovrek: Qt could not start the window system &quot;%1&quot; (see above); check -platform, QT_QPA_PLATFORM, DISPLAY and WAYLAND_DISPLAY, or run script/run from Tovrek&apos;s source tree</source>
        <translation>tovrek: Qt לא הצליח להפעיל את מערכת החלונות „‎%1” (ראו לעיל); יש לבדוק את ‎-platform, QT_QPA_PLATFORM, DISPLAY ו־WAYLAND_DISPLAY או להריץ את script/run מעץ קוד המקור של Tovrek</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>no %1 display (%2 is not set)</source>
        <translation>אין תצוגת %1 (המשתנה %2 אינו מוגדר)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the %1 display &quot;%2&quot; does not answer</source>
        <translation>תצוגת %1 „‎%2” אינה עונה</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the %1 display &quot;%2&quot; cannot be reached</source>
        <translation>תצוגת %1 „‎%2” אינה זמינה</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>tovrek: %1; set %2 to a running display, or run script/run from Tovrek&apos;s source tree, which starts a virtual one</source>
        <translation>tovrek: %1; יש להגדיר ב־%2 תצוגה פעילה או להריץ את script/run מעץ קוד המקור של Tovrek, שמפעיל תצוגה וירטואלית</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> and </source>
        <translation> וגם </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> or </source>
        <translation> או </translation>
    </message>
    <message>
        <location filename="../app/shellwatch.cpp" line="+79"/>
        <source>tovrek: the main window cannot be shown: Qt has no shell integration for this Wayland compositor</source>
        <translation>tovrek: לא ניתן להציג את החלון הראשי: לספריית Qt אין שילוב מעטפת עבור שרת ה־Wayland הזה</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>tovrek: the main window cannot be shown: Qt has no shell integration for this Wayland compositor among those QT_WAYLAND_SHELL_INTEGRATION names (&quot;%1&quot;); unset it, or name one that the compositor offers, such as xdg-shell</source>
        <translation>tovrek: לא ניתן להציג את החלון הראשי: לספריית Qt אין שילוב מעטפת עבור שרת ה־Wayland הזה מבין אלה ש־QT_WAYLAND_SHELL_INTEGRATION מציין („%1”); יש להסיר את המשתנה או לציין בו שילוב ששרת ה־Wayland מציע, כגון xdg-shell</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <location filename="../board/commands.cpp" line="+17"/>
        <source>the knight makes one move</source>
        <translation>הפרש מבצע מהלך אחד</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the knight moves by itself on a timer, or stops</source>
        <translation>הפרש נע מעצמו במרווחי זמן קבועים או נעצר</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>starts the tour again</source>
        <translation>מתחיל את המסע מחדש</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the start square and the timer&apos;s interval</source>
        <translation>משבצת ההתחלה והמרווח בין המהלכים</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the About box</source>
        <translatorcomment>pofilter-ignore: doublequoting: the box is named by its menu item, in Hebrew quotes „…”</translatorcomment>
        <translation>חלון „על אודות”</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>a screen reader says the squares visited, in order</source>
        <translation>מקריא המסך מונה את המשבצות שבהן ביקר הפרש, לפי הסדר</translation>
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
        <translation>הקואורדינטות חייבות להיות מספרים מ־1&#xa0;עד&#xa0;8</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time interval must be number 1-10000</source>
        <translation>המרווח חייב להיות מספר מ־1&#xa0;עד&#xa0;10000</translation>
    </message>
    <message>
        <location filename="../board/captions.h" line="+8"/>
        <source>My Congratulations</source>
        <translatorcomment>pofilter-ignore: endpunc: the English caption has no mark; Hebrew says it with one</translatorcomment>
        <translation>כל הכבוד!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>And What Will You Do Now</source>
        <translatorcomment>pofilter-ignore: endpunc: a question, which Hebrew ends with its mark</translatorcomment>
        <translation>ומה עושים עכשיו?</translation>
    </message>
</context>
<context>
    <name>Scale</name>
    <message>
        <location filename="../app/scalefactor.cpp" line="+26"/>
        <source>is not a positive number</source>
        <translation>אינו מספר חיובי</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>makes the window larger than the screen</source>
        <translation>הופך את החלון לגדול מהמסך</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>makes the window too small for the board</source>
        <translation>הופך את החלון לקטן מדי עבור הלוח</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>is no number to Qt, which reads the factor with a point (%1)</source>
        <translation>אינו מספר עבור Qt, שקורא את המקדם עם נקודה (%1)</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>has %1, which %2</source>
        <translation>מכיל את הערך %1, אשר %2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source> and </source>
        <translation> וגם </translation>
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
        <translation> במסך %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 make the window too small for the board%2 (scale %3, below %4)</source>
        <translation>%1 הופכים את החלון לקטן מדי עבור הלוח%2 (קנה מידה %3, מתחת ל־%4)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 makes the window too small for the board%2 (scale %3, below %4)</source>
        <translation>%1 הופך את החלון לקטן מדי עבור הלוח%2 (קנה מידה %3, מתחת ל־%4)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 make the window larger than the screen%2 (scale %3)</source>
        <translation>%1 הופכים את החלון לגדול מהמסך%2 (קנה מידה %3)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 makes the window larger than the screen%2 (scale %3)</source>
        <translation>%1 הופך את החלון לגדול מהמסך%2 (קנה מידה %3)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>running at scale %1</source>
        <translation>פועל בקנה מידה %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>running at the desktop&apos;s own scale of each screen</source>
        <translation>פועל בקנה המידה שסביבת שולחן העבודה קובעת לכל מסך</translation>
    </message>
</context>
<context>
    <name>tovrek::AboutBox</name>
    <message>
        <location filename="../dialogs/aboutbox.cpp" line="+43"/>
        <source>Built in %1, %2</source>
        <translation>נבנה ב־%1, %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Contact E-mail: %1.</source>
        <translation>יצירת קשר: %1.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>About %1...</source>
        <translatorcomment>pofilter-ignore: endpunc: a window title, which has no ellipsis in GNOME he</translatorcomment>
        <translation>על אודות %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Product Of Velnor and Dorimel.</source>
        <translation>מאת Velnor ו־Dorimel.</translation>
    </message>
</context>
<context>
    <name>tovrek::Board</name>
    <message>
        <location filename="../board/board.cpp" line="+78"/>
        <source>Knight</source>
        <translation>פרש</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Board</source>
        <translation>לוח</translation>
    </message>
</context>
<context>
    <name>tovrek::MainWindow</name>
    <message>
        <location filename="../board/mainwindow.cpp" line="+44"/>
        <source>Knight&apos;s tour</source>
        <translation>מסע הפרש</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Commands</source>
        <translation>פקודות</translation>
    </message>
</context>
<context>
    <name>tovrek::MoveList</name>
    <message>
        <location filename="../controls/movelist.cpp" line="+27"/>
        <source>Move list</source>
        <translation>רשימת מהלכים</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The squares the knight has visited, in order</source>
        <translation>המשבצות שבהן ביקר הפרש, לפי הסדר</translation>
    </message>
</context>
<context>
    <name>tovrek::Narration</name>
    <message>
        <location filename="../board/narration.cpp" line="+34"/>
        <source>The knight stands on %1</source>
        <translation>הפרש נמצא ב־%1</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>visited</source>
        <translation>בוקרה</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>free</source>
        <translation>פנויה</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>%1, onward moves %2, %3</source>
        <comment>a square&apos;s reading: its name, its count of free onward moves (6.5), visited or free</comment>
        <translation>%1, מספר מהלכים %2, %3</translation>
    </message>
    <message numerus="yes">
        <location line="+13"/>
        <source>Knight stopped on %1, %n squares visited</source>
        <translation>
            <numerusform>הפרש נעצר ב־%1, %n משבצת בוקרה</numerusform>
            <numerusform>הפרש נעצר ב־%1, %n משבצות בוקרו</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Knight on %1, onward moves %2, move %3</source>
        <comment>where the tour stands: the knight&apos;s square, its count of free onward moves (5.5), the move&apos;s number</comment>
        <translation>הפרש ב־%1, מספר מהלכים %2, מהלך %3</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>Auto-play on, every %n milliseconds</source>
        <translation>
            <numerusform>המהלכים האוטומטיים הופעלו, כל %n מילישנייה</numerusform>
            <numerusform>המהלכים האוטומטיים הופעלו, כל %n מילישניות</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Auto-play off. </source>
        <translation>המהלכים האוטומטיים הופסקו. </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>New tour. </source>
        <translation>מסע חדש. </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Moves: %1</source>
        <translation>מהלכים: %1</translation>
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
        <translation>אפשרויות</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cordinates Of Start</source>
        <translation>קואורדינטות ההתחלה</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Auto Go Timer Interval</source>
        <translation>מרווח בין מהלכים</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Start row, 1 to %1 from the top</source>
        <translation>שורת ההתחלה, מ־1&#xa0;עד&#xa0;%1 מלמעלה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start column, 1 to %1 from file A</source>
        <translation>עמודת ההתחלה, מ־1&#xa0;עד&#xa0;%1 החל מטור A</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Auto-play interval in milliseconds, %1 to %2</source>
        <translation>מרווח המהלכים האוטומטיים באלפיות שנייה, מ־%1&#xa0;עד&#xa0;%2</translation>
    </message>
</context>
</TS>
