<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Captions</name>
    <message>
        <location filename="../board/captions.h" line="+13"/>
        <source>One Of Velnor&apos;s Programs </source>
        <translation>Um dos programas de Velnor </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One Step</source>
        <translation>Um movimento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auto Go On</source>
        <translation>Iniciar avanço</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auto Go Off</source>
        <translation>Parar avanço</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Options...</source>
        <translation>Opções…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About...</source>
        <translation>Sobre…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Moves so far</source>
        <translation>Movimentos até agora</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../app/commandline.cpp" line="+22"/>
        <source>Tovrek animates a knight&apos;s tour on an 8x8 chessboard by Warnsdorff&apos;s rule.</source>
        <translation>O Tovrek anima um passeio do cavalo no tabuleiro 8x8 pela regra de Warnsdorff.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Qt&apos;s own options, such as -platform NAME, -display HOST:N and -style NAME, are taken as well.</source>
        <translatorcomment>pofilter-ignore: acronyms: NAME and HOST are values&apos; names, which Portuguese help writes NOME and MÁQUINA as coreutils does</translatorcomment>
        <translation>As opções do próprio Qt, como -platform NOME, -display MÁQUINA:N e -style NOME, também são aceitas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Try &apos;tovrek --help&apos; for more information.</source>
        <translation>Tente “tovrek --help” para mais informações.</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>tovrek: cannot write to standard output: %1</source>
        <translation>tovrek: não foi possível escrever na saída padrão: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>write error</source>
        <translation>erro de escrita</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Qt does not take &apos;%1&apos;; write &apos;-%2 %3&apos;.</source>
        <translatorcomment>pofilter-ignore: simplecaps: Portuguese puts the article before Qt&apos;s name, at the start of the sentence</translatorcomment>
        <translation>O Qt não aceita “%1”; escreva “-%2 %3”.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Shows this help and ends.</source>
        <translation>Mostra esta ajuda e sai.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Shows the program&apos;s name and version and ends.</source>
        <translation>Mostra o nome e a versão do programa e sai.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado “%1”.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Keys of the main window:</source>
        <translation>Teclas da janela principal:</translation>
    </message>
    <message>
        <location filename="../app/main.cpp" line="+41"/>
        <source>tovrek: cannot open /dev/null for a closed standard input, output or error</source>
        <translation>tovrek: não foi possível abrir /dev/null no lugar de uma entrada, saída ou erro padrão fechado</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <location filename="../app/display.cpp" line="+132"/>
        <source>tovrek: Qt could not start the window system &quot;%1&quot; (see above); check -platform, QT_QPA_PLATFORM, DISPLAY and WAYLAND_DISPLAY, or run script/run from Tovrek&apos;s source tree</source>
        <translation>tovrek: o Qt não conseguiu iniciar o sistema de janelas “%1” (veja acima); verifique -platform, QT_QPA_PLATFORM, DISPLAY e WAYLAND_DISPLAY, ou execute script/run a partir da árvore de código-fonte do Tovrek</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>no %1 display (%2 is not set)</source>
        <translation>nenhuma tela %1 (a variável %2 não está definida)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the %1 display &quot;%2&quot; does not answer</source>
        <translation>a tela %1 “%2” não responde</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the %1 display &quot;%2&quot; cannot be reached</source>
        <translation>a tela %1 “%2” está inacessível</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>tovrek: %1; set %2 to a running display, or run script/run from Tovrek&apos;s source tree, which starts a virtual one</source>
        <translation>tovrek: %1; defina %2 como uma tela em execução, ou execute script/run a partir da árvore de código-fonte do Tovrek, que inicia uma tela virtual</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> and </source>
        <translatorcomment>pofilter-ignore: short: Portuguese says &apos;and&apos; in one letter</translatorcomment>
        <translation> e </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> or </source>
        <translation> ou </translation>
    </message>
    <message>
        <location filename="../app/shellwatch.cpp" line="+79"/>
        <source>tovrek: the main window cannot be shown: Qt has no shell integration for this Wayland compositor</source>
        <translation>tovrek: não é possível mostrar a janela principal: o Qt não tem integração de shell para este compositor Wayland</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>tovrek: the main window cannot be shown: Qt has no shell integration for this Wayland compositor among those QT_WAYLAND_SHELL_INTEGRATION names (&quot;%1&quot;); unset it, or name one that the compositor offers, such as xdg-shell</source>
        <translation>tovrek: não é possível mostrar a janela principal: o Qt não tem integração de shell para este compositor Wayland entre as que QT_WAYLAND_SHELL_INTEGRATION indica (“%1”); remova a variável, ou indique uma que o compositor ofereça, como xdg-shell</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <location filename="../board/commands.cpp" line="+17"/>
        <source>the knight makes one move</source>
        <translation>o cavalo faz um movimento</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the knight moves by itself on a timer, or stops</source>
        <translation>o cavalo avança sozinho em intervalos regulares, ou para</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>starts the tour again</source>
        <translation>recomeça o passeio</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the start square and the timer&apos;s interval</source>
        <translation>a casa inicial e o intervalo do temporizador</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the About box</source>
        <translation>a janela Sobre</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>a screen reader says the squares visited, in order</source>
        <translation>um leitor de tela lê em ordem as casas visitadas</translation>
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
        <translation>As coordenadas devem ser números de&#xa0;1&#xa0;a&#xa0;8</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time interval must be number 1-10000</source>
        <translation>O intervalo deve ser um número de&#xa0;1&#xa0;a&#xa0;10000</translation>
    </message>
    <message>
        <location filename="../board/captions.h" line="+8"/>
        <source>My Congratulations</source>
        <translatorcomment>pofilter-ignore: endpunc: the message box says it as an exclamation, as Portuguese writes one</translatorcomment>
        <translation>Meus parabéns!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>And What Will You Do Now</source>
        <translatorcomment>pofilter-ignore: endpunc: a question in Portuguese ends with its question mark</translatorcomment>
        <translation>E agora, o que você vai fazer?</translation>
    </message>
</context>
<context>
    <name>Scale</name>
    <message>
        <location filename="../app/scalefactor.cpp" line="+26"/>
        <source>is not a positive number</source>
        <translation>não é um número positivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>makes the window larger than the screen</source>
        <translation>deixa a janela maior que a tela</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>makes the window too small for the board</source>
        <translation>deixa a janela pequena demais para o tabuleiro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>is no number to Qt, which reads the factor with a point (%1)</source>
        <translation>não é um número para o Qt, que lê o fator com ponto (%1)</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>has %1, which %2</source>
        <translation>contém %1, que %2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source> and </source>
        <translatorcomment>pofilter-ignore: short: Portuguese says &apos;and&apos; in one letter</translatorcomment>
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
        <translation> na tela %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 make the window too small for the board%2 (scale %3, below %4)</source>
        <translation>%1 deixam a janela pequena demais para o tabuleiro%2 (escala %3, abaixo de %4)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 makes the window too small for the board%2 (scale %3, below %4)</source>
        <translation>%1 deixa a janela pequena demais para o tabuleiro%2 (escala %3, abaixo de %4)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 make the window larger than the screen%2 (scale %3)</source>
        <translation>%1 deixam a janela maior que a tela%2 (escala %3)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 makes the window larger than the screen%2 (scale %3)</source>
        <translation>%1 deixa a janela maior que a tela%2 (escala %3)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>running at scale %1</source>
        <translation>executando na escala %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>running at the desktop&apos;s own scale of each screen</source>
        <translation>executando na escala que o ambiente de trabalho dá a cada tela</translation>
    </message>
</context>
<context>
    <name>tovrek::AboutBox</name>
    <message>
        <location filename="../dialogs/aboutbox.cpp" line="+43"/>
        <source>Built in %1, %2</source>
        <translation>Feito no %1, %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Contact E-mail: %1.</source>
        <translation>Contato: %1.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>About %1...</source>
        <translatorcomment>pofilter-ignore: endpunc: a window title has no ellipsis</translatorcomment>
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Product Of Velnor and Dorimel.</source>
        <translation>Um produto de Velnor e Dorimel.</translation>
    </message>
</context>
<context>
    <name>tovrek::Board</name>
    <message>
        <location filename="../board/board.cpp" line="+78"/>
        <source>Knight</source>
        <translation>Cavalo</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Board</source>
        <translation>Tabuleiro</translation>
    </message>
</context>
<context>
    <name>tovrek::MainWindow</name>
    <message>
        <location filename="../board/mainwindow.cpp" line="+44"/>
        <source>Knight&apos;s tour</source>
        <translation>Passeio do cavalo</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Commands</source>
        <translation>Comandos</translation>
    </message>
</context>
<context>
    <name>tovrek::MoveList</name>
    <message>
        <location filename="../controls/movelist.cpp" line="+27"/>
        <source>Move list</source>
        <translation>Lista de movimentos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The squares the knight has visited, in order</source>
        <translation>As casas visitadas pelo cavalo, em ordem</translation>
    </message>
</context>
<context>
    <name>tovrek::Narration</name>
    <message>
        <location filename="../board/narration.cpp" line="+34"/>
        <source>The knight stands on %1</source>
        <translation>O cavalo está em %1</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>visited</source>
        <translation>visitada</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>free</source>
        <translation>livre</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>%1, onward moves %2, %3</source>
        <comment>a square&apos;s reading: its name, its count of free onward moves (6.5), visited or free</comment>
        <translation>%1, movimentos possíveis %2, %3</translation>
    </message>
    <message numerus="yes">
        <location line="+13"/>
        <source>Knight stopped on %1, %n squares visited</source>
        <translation>
            <numerusform>Cavalo parado em %1, %n casa visitada</numerusform>
            <numerusform>Cavalo parado em %1, %n casas visitadas</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Knight on %1, onward moves %2, move %3</source>
        <comment>where the tour stands: the knight&apos;s square, its count of free onward moves (5.5), the move&apos;s number</comment>
        <translation>Cavalo em %1, movimentos possíveis %2, movimento %3</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>Auto-play on, every %n milliseconds</source>
        <translation>
            <numerusform>Avanço automático ativado, a cada %n milissegundo</numerusform>
            <numerusform>Avanço automático ativado, a cada %n milissegundos</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Auto-play off. </source>
        <translation>Avanço automático desativado. </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>New tour. </source>
        <translation>Novo passeio. </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Moves: %1</source>
        <translation>Movimentos: %1</translation>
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
        <translation>Opções</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cordinates Of Start</source>
        <translation>Coordenadas iniciais</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Auto Go Timer Interval</source>
        <translation>Intervalo do avanço automático</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Start row, 1 to %1 from the top</source>
        <translation>Linha inicial, de 1 a %1, contando de cima</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start column, 1 to %1 from file A</source>
        <translation>Coluna inicial, de 1 a %1, contando da coluna A</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Auto-play interval in milliseconds, %1 to %2</source>
        <translation>Intervalo do avanço automático em milissegundos, de %1 a %2</translation>
    </message>
</context>
</TS>
