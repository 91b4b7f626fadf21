<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>tovrek::Narration</name>
    <message numerus="yes">
        <location filename="../board/narration.cpp" line="+84"/>
        <source>Knight stopped on %1, %n squares visited</source>
        <translation>
            <numerusform>Knight stopped on %1, %n square visited</numerusform>
            <numerusform>Knight stopped on %1, %n squares visited</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>Auto-play on, every %n milliseconds</source>
        <translation>
            <numerusform>Auto-play on, every %n millisecond</numerusform>
            <numerusform>Auto-play on, every %n milliseconds</numerusform>
        </translation>
    </message>
</context>
</TS>
