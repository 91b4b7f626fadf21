<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>Captions</name>
    <message>
        <location filename="../board/captions.h" line="+13"/>
        <source>One Of Velnor&apos;s Programs </source>
        <translation>Velnor のプログラムのひとつ </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One Step</source>
        <translation>1 手進む</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auto Go On</source>
        <translation>自動再生を開始</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auto Go Off</source>
        <translation>自動再生を停止</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Options...</source>
        <translation>オプション…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About...</source>
        <translation>Tovrek について…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Moves so far</source>
        <translation>これまでの手順</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../app/commandline.cpp" line="+22"/>
        <source>Tovrek animates a knight&apos;s tour on an 8x8 chessboard by Warnsdorff&apos;s rule.</source>
        <translation>Tovrek は Warnsdorff の規則に従って、8x8 のチェス盤の上でナイト・ツアーをアニメーションで表示します。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Qt&apos;s own options, such as -platform NAME, -display HOST:N and -style NAME, are taken as well.</source>
        <translation>Qt 自身のオプション（-platform NAME、-display HOST:N、-style NAME など）も使用できます。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Try &apos;tovrek --help&apos; for more information.</source>
        <translation>詳しくは「tovrek --help」を実行してください。</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>tovrek: cannot write to standard output: %1</source>
        <translation>tovrek: 標準出力に書き込めません：%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>write error</source>
        <translation>書き込みエラー</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Qt does not take &apos;%1&apos;; write &apos;-%2 %3&apos;.</source>
        <translatorcomment>pofilter-ignore: sentencecount: the language ends a clause with 。 where English has a semicolon</translatorcomment>
        <translation>Qt は「%1」を受け付けません。「-%2 %3」と書いてください。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Shows this help and ends.</source>
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Shows the program&apos;s name and version and ends.</source>
        <translation>プログラムの名前とバージョンを表示して終了します。</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>予期しない引数「%1」です。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Keys of the main window:</source>
        <translation>メインウィンドウのキー：</translation>
    </message>
    <message>
        <location filename="../app/main.cpp" line="+41"/>
        <source>tovrek: cannot open /dev/null for a closed standard input, output or error</source>
        <translation>tovrek: 閉じられた標準入力、標準出力または標準エラー出力の代わりに /dev/null を開けません</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <location filename="../app/display.cpp" line="+132"/>
        <source>tovrek: Qt could not start the window system &quot;%1&quot; (see above); check -platform, QT_QPA_PLATFORM, DISPLAY and WAYLAND_DISPLAY, or run script/run from Tovrek&apos;s source tree</source>
        <translatorcomment>pofilter-ignore: sentencecount: Japanese closes the first clause with 。 where English has a semicolon</translatorcomment>
        <translation>tovrek: Qt はウィンドウシステム「%1」を起動できませんでした（上記参照）。-platform、QT_QPA_PLATFORM、DISPLAY、WAYLAND_DISPLAY を確認するか、Tovrek のソースツリーから script/run を実行してください</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>no %1 display (%2 is not set)</source>
        <translation>%1 ディスプレイなし（%2 が未設定）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the %1 display &quot;%2&quot; does not answer</source>
        <translation>%1 ディスプレイ「%2」の応答なし</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the %1 display &quot;%2&quot; cannot be reached</source>
        <translation>%1 ディスプレイ「%2」に接続不可</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>tovrek: %1; set %2 to a running display, or run script/run from Tovrek&apos;s source tree, which starts a virtual one</source>
        <translatorcomment>pofilter-ignore: sentencecount: the language ends a clause with 。 where English has a semicolon</translatorcomment>
        <translation>tovrek: %1。%2 に実行中のディスプレイを設定するか、Tovrek のソースツリーから script/run を実行してください（仮想ディスプレイを起動します）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> and </source>
        <translation> と </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> or </source>
        <translation> または </translation>
    </message>
    <message>
        <location filename="../app/shellwatch.cpp" line="+79"/>
        <source>tovrek: the main window cannot be shown: Qt has no shell integration for this Wayland compositor</source>
        <translation>tovrek: メインウィンドウを表示できません：Qt にはこの Wayland コンポジターのためのシェル統合がありません</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>tovrek: the main window cannot be shown: Qt has no shell integration for this Wayland compositor among those QT_WAYLAND_SHELL_INTEGRATION names (&quot;%1&quot;); unset it, or name one that the compositor offers, such as xdg-shell</source>
        <translatorcomment>pofilter-ignore: sentencecount: the language ends a clause with 。 where English has a semicolon</translatorcomment>
        <translation>tovrek: メインウィンドウを表示できません：QT_WAYLAND_SHELL_INTEGRATION が指定するもの（「%1」）の中に、この Wayland コンポジターのための Qt のシェル統合がありません。この変数を解除するか、コンポジターが提供するもの（xdg-shell など）を指定してください</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <location filename="../board/commands.cpp" line="+17"/>
        <source>the knight makes one move</source>
        <translation>ナイトが 1 手進む</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the knight moves by itself on a timer, or stops</source>
        <translation>ナイトが一定の間隔で自動的に進む、または止まる</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>starts the tour again</source>
        <translation>ツアーを最初からやり直す</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the start square and the timer&apos;s interval</source>
        <translation>開始マスと自動再生の間隔</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the About box</source>
        <translatorcomment>pofilter-ignore: startpunc: the sentence starts with a placeholder or the language&apos;s own quotation mark</translatorcomment>
        <translation>「Tovrek について」ダイアログ</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>a screen reader says the squares visited, in order</source>
        <translation>スクリーンリーダーが訪問済みのマスを順に読み上げる</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1 / %2</source>
        <extracomment>between a command&apos;s two menu captions, in --help</extracomment>
        <translatorcomment>pofilter-ignore: filepaths: a full-width slash between two captions, not a path</translatorcomment>
        <translation>%1／%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: %2</source>
        <extracomment>a command&apos;s menu caption and what it does, in --help</extracomment>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <location filename="../desktop/messageboxes.cpp" line="+82"/>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <location filename="../engine/options.h" line="+18"/>
        <source>Cordinates must be numbers 1-8</source>
        <translation>座標は 1&#xa0;から&#xa0;8 の数値にしてください</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time interval must be number 1-10000</source>
        <translation>間隔は 1&#xa0;から&#xa0;10000 の数値にしてください</translation>
    </message>
    <message>
        <location filename="../board/captions.h" line="+8"/>
        <source>My Congratulations</source>
        <translatorcomment>pofilter-ignore: endpunc: the language ends an exclamation with ！</translatorcomment>
        <translation>おめでとうございます！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>And What Will You Do Now</source>
        <translatorcomment>pofilter-ignore: endpunc: the language ends a question with ？</translatorcomment>
        <translation>さて、これからどうしますか？</translation>
    </message>
</context>
<context>
    <name>Scale</name>
    <message>
        <location filename="../app/scalefactor.cpp" line="+26"/>
        <source>is not a positive number</source>
        <translation>は正の数ではありません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>makes the window larger than the screen</source>
        <translation>ではウィンドウが画面より大きくなります</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>makes the window too small for the board</source>
        <translation>ではウィンドウが盤に対して小さすぎます</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>is no number to Qt, which reads the factor with a point (%1)</source>
        <translatorcomment>pofilter-ignore: sentencecount: Japanese closes the first clause with 。 where English has a comma</translatorcomment>
        <translation>は Qt では数値になりません。Qt は係数を小数点で読みます（%1）</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>has %1, which %2</source>
        <translation>に含まれる %1 %2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source> and </source>
        <translation> と </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1; %2</source>
        <extracomment>between two parts of the line on the scale factors</extracomment>
        <translatorcomment>pofilter-ignore: sentencecount: Japanese closes the first clause with 。 where English has a semicolon</translatorcomment>
        <translation>%1。%2</translation>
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
        <translation> 画面 %1 で</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 make the window too small for the board%2 (scale %3, below %4)</source>
        <translation>%1 により%2、ウィンドウが盤に対して小さすぎます（倍率 %3、%4 未満）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 makes the window too small for the board%2 (scale %3, below %4)</source>
        <translation>%1 により%2、ウィンドウが盤に対して小さすぎます（倍率 %3、%4 未満）</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 make the window larger than the screen%2 (scale %3)</source>
        <translation>%1 により%2、ウィンドウが画面より大きくなります（倍率 %3）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 makes the window larger than the screen%2 (scale %3)</source>
        <translation>%1 により%2、ウィンドウが画面より大きくなります（倍率 %3）</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>running at scale %1</source>
        <translation>倍率 %1 で実行します</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>running at the desktop&apos;s own scale of each screen</source>
        <translation>各画面でデスクトップ自身の倍率で実行します</translation>
    </message>
</context>
<context>
    <name>tovrek::AboutBox</name>
    <message>
        <location filename="../dialogs/aboutbox.cpp" line="+43"/>
        <source>Built in %1, %2</source>
        <translation>ビルド：%1 %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Contact E-mail: %1.</source>
        <translatorcomment>pofilter-ignore: endpunc: a label ending in an address: a 。 after it would read as part of the address</translatorcomment>
        <translation>連絡先メール：%1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>About %1...</source>
        <translatorcomment>pofilter-ignore: endpunc: a window title has no ellipsis, as GNOME writes it</translatorcomment>
        <translation>%1 について</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Product Of Velnor and Dorimel.</source>
        <translation>Velnor と Dorimel の作品です。</translation>
    </message>
</context>
<context>
    <name>tovrek::Board</name>
    <message>
        <location filename="../board/board.cpp" line="+78"/>
        <source>Knight</source>
        <translation>ナイト</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Board</source>
        <translation>チェス盤</translation>
    </message>
</context>
<context>
    <name>tovrek::MainWindow</name>
    <message>
        <location filename="../board/mainwindow.cpp" line="+44"/>
        <source>Knight&apos;s tour</source>
        <translation>ナイト・ツアー</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Commands</source>
        <translation>コマンド</translation>
    </message>
</context>
<context>
    <name>tovrek::MoveList</name>
    <message>
        <location filename="../controls/movelist.cpp" line="+27"/>
        <source>Move list</source>
        <translation>手順の一覧</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The squares the knight has visited, in order</source>
        <translation>ナイトが訪問したマス（訪問した順）</translation>
    </message>
</context>
<context>
    <name>tovrek::Narration</name>
    <message>
        <location filename="../board/narration.cpp" line="+34"/>
        <source>The knight stands on %1</source>
        <translation>ナイトは %1 にいます</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>visited</source>
        <translation>訪問済み</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>free</source>
        <translation>未訪問</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>%1, onward moves %2, %3</source>
        <comment>a square&apos;s reading: its name, its count of free onward moves (6.5), visited or free</comment>
        <translation>%1、移動可能数 %2、%3</translation>
    </message>
    <message numerus="yes">
        <location line="+13"/>
        <source>Knight stopped on %1, %n squares visited</source>
        <translation>
            <numerusform>ナイトは %1 で停止、%n マスを訪問済み</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Knight on %1, onward moves %2, move %3</source>
        <comment>where the tour stands: the knight&apos;s square, its count of free onward moves (5.5), the move&apos;s number</comment>
        <translation>ナイトは %1、移動可能数 %2、%3 手目</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>Auto-play on, every %n milliseconds</source>
        <translation>
            <numerusform>自動再生を開始、%n ミリ秒ごと</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Auto-play off. </source>
        <translation>自動再生を停止。 </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>New tour. </source>
        <translation>新しいツアー。 </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Moves: %1</source>
        <translation>手順：%1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>, </source>
        <comment>between the squares of the moves said</comment>
        <translatorcomment>pofilter-ignore: purepunc: the language&apos;s own comma between the squares said
pofilter-ignore: startpunc: the sentence starts with a placeholder or the language&apos;s own quotation mark</translatorcomment>
        <translation>、 </translation>
    </message>
</context>
<context>
    <name>tovrek::OptionsDialog</name>
    <message>
        <location filename="../dialogs/optionsdialog.cpp" line="+68"/>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cordinates Of Start</source>
        <translation>開始マスの座標</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Auto Go Timer Interval</source>
        <translation>自動再生の間隔</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Start row, 1 to %1 from the top</source>
        <translation>開始行、上から数えて 1&#xa0;から&#xa0;%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start column, 1 to %1 from file A</source>
        <translation>開始列、A 列から数えて 1&#xa0;から&#xa0;%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Auto-play interval in milliseconds, %1 to %2</source>
        <translation>自動再生の間隔（ミリ秒）、%1&#xa0;から&#xa0;%2</translation>
    </message>
</context>
</TS>
