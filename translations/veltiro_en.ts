<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>Captions</name>
    <message>
        <source>Veltiro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veltiro (v.%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veltiro, version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, beta</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset all records? They cannot be brought back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Veltiro&lt;/b&gt;, version %1&lt;/p&gt;&lt;p&gt;Noughts and crosses on a 3 × 3 board. Put your mark in an empty square; whoever first lines up three of their marks in a row, a column or a diagonal wins the round. Moves alternate across the end of a round too, so the next round is opened by the side that did not make the last move.&lt;/p&gt;&lt;p&gt;Keys: the digits 1–9 put your mark in a square laid out as on the numeric keypad (7 8 9 the top row, 1 2 3 the bottom one); the arrows choose a square, Enter or Space puts your mark in it.&lt;br&gt;Ctrl+N a new game, Ctrl+Z take back a move, Ctrl+H a hint, Ctrl+Q quit, F1 this help, F10 the menu.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Game settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play as ... </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of rounds to play ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rounds in all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Until a lead of </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of rounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to the game as it came: noughts and endless rounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When two play, noughts move first; no side is chosen.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayersDialog</name>
    <message>
        <source>Players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flawless computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two players</source>
        <translation type="unfinished"></translation>
    </message>
</context>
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
    <message>
        <source>Row %1, column %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noughts %1 : %2 Crosses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You %1 : %2 Computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noughts won</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crosses won</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match over: a draw.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match over. You won!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match over. The computer won.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match over. Noughts won.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match over. Crosses won.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games against the computer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rounds played:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your wins:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer&apos;s wins:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draws:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your longest run of wins:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matches won:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matches lost:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games between two players are not counted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rounds with a move taken back or a hint are not counted and end a run of wins.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hint: row %1, column %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nought</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cross</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>crosses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>noughts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, row %2, column %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move taken back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You play noughts against the computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You play crosses against the computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You play noughts against the flawless computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You play crosses against the flawless computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two players, noughts first</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
