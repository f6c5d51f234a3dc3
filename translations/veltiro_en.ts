<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>Wording</name>
    <message>
        <source>The number of rounds is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of rounds must be a whole number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That number of rounds will not do.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Type a whole number from %2 to %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown side.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown opponent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown kind of match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of rounds is not from %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The records hold negative numbers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The numbers in the records do not add up.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
