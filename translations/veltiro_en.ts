<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>AboutText</name>
    <message>
        <source>About Veltiro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noughts and crosses on a 3 × 3 board, against the computer or a friend.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>© %1 Veltiro developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free software under the MIT licence, without any warranty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rules and the keys: Help → How to Play (F1).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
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
    <message>
        <source>Veltiro %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>the command line is wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the help could not be written out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the version could not be written out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the option “%1” needs a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the option “%1” takes no value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an extra argument “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: veltiro [-h | --help] [-v | --version] [--records] [Qt options]
More: veltiro --help
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: veltiro [options]

Veltiro — noughts and crosses on a 3 × 3 board.

Options:
  -h, --help      show this help and exit
  -v, --version   show the version of the game and exit
  --records       show your records against the computer and exit

Qt&apos;s standard options are accepted too, such as -platform NAME,
-display DISPLAY, -style STYLE, -geometry WxH+X+Y, -reverse.

More: man 6 veltiro
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the records could not be written out</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Guide</name>
    <message>
        <source>How to Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noughts and crosses on a 3 × 3 board. You play noughts, “O”, and the computer plays crosses, “X”, unless you choose otherwise. Put your mark in an empty square; about a second later the computer answers. Until its mark is shown the board takes no clicks or keys, and they are not kept for later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whoever first lines up three of their marks in a row, a column or a diagonal wins the round: the line turns red, the score under the board goes up and a message names the winner. A board filled without such a line is emptied at once, and play goes on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moves alternate across the end of a round too, so the next round is opened by the side that did not make the last move.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game → New Match starts a new match at 0 : 0. Game → Undo Move takes back your last move together with the computer&apos;s answer, within the round in play. Game → Hint moves the focus frame to a best square for the mark to move; nothing is placed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game → Records shows your results against the computer. Rounds between two players, and rounds in which a move was taken back or a hint asked for, are played and scored as usual but are not counted there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options → Players chooses the opponent: the computer, which makes mistakes now and then; the unbeatable computer; or two players taking turns at one screen, noughts first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>put your mark in the square laid out as on the numeric keypad: 7 8 9 the top row, 1 2 3 the bottom one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>move the focus frame from square to square</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter, Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>put your mark in the framed square</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a new match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>take back a move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the board read aloud, then whose move it is, for a screen reader</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this guide; Escape closes it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the menu; Escape closes it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt and a letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing by ear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With the Orca screen reader the whole game can be played by keys: Orca says each square as the focus lands on it, the computer&apos;s mark and where it went, the end of each round and the score. Orca&apos;s status-bar command reads the score and the status line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options → Settings chooses your side and the length of a match: N rounds in all, until one side leads by N won rounds, or until one side has won N rounds, N from 1 to 99. With none chosen, rounds go on without end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>open a menu or choose an item by its underlined letter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Board &amp;Aloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Players...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Veltiro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status &amp;Bar</source>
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
        <source>Reset all records? This cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OldRecordsFile</name>
    <message>
        <source>The file cannot be read as a records file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file names no format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The count “%1” is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value “%2” of “%1” is not a whole number from 0 to %3.</source>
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
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Game settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of rounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Total rounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Until one &amp;leads by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;First to win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to the defaults: noughts and rounds without end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With two players, noughts move first; there is no side to choose.</source>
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
        <source>&amp;Computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Unbeatable computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Two players</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordsStore</name>
    <message>
        <source>The value “%2” of “%1” is not a whole number from 0 to %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SQLite finds it damaged, or it is not a database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a change left unfinished must be undone first, which the game does the next time it keeps the records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no permission to write it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its table of records is missing or incomplete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In its place there is %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It cannot be read: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It was written by a newer version of the game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It fails SQLite&apos;s check of its pages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a records database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last rounds of this game could not be added to the records in “%1”: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is not set to an absolute path)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The records are not kept: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The records of the earlier version in “%1” could not be carried over. %2 The file stays as it is; the records start anew.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The records database “%1” is damaged. %2 It has been kept as “%3”; the records this game knew take its place.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 kept the database locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The records could not be saved to “%1” just now: %2 kept the database locked. The game goes on and keeps its rounds; they are added at the next change or when the game is closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The records could not be saved to “%1” just now: %2. The game goes on and keeps its rounds; they are added as soon as that can be done, at the latest when the game is closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The records database “%1” is damaged. %2 It could not be set aside just now; the game keeps its rounds and tries again at the next change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The records database “%1” was written by a newer version of the game. It is read but never changed; the records of this game are not kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In place of the records database “%1” there is %2. It stays as it is; the records of this game are not kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The records database “%1” cannot be read: %2. It stays as it is; the records of this game are not kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no home folder to keep the records in (HOME is not set to an absolute path).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The records of the earlier version in “%1” cannot be read. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The records database “%1” cannot be read just now: %2 keeps it locked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The records database “%1” cannot be read: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The records database “%1” is damaged. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The records database “%1” was written by a newer version of the game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In place of the records database “%1” there is %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in place of its journal “%1” there is %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>It could not be set aside, so it stays as it is and the settings are not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In place of the settings file “%1” there is %2. It stays as it is; the game starts with the default settings and does not save them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file “%1” cannot be read: %2. It stays as it is; the game starts with the default settings and does not save them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file “%1” was written by a newer version of the game. It stays as it is and will not be changed; the game starts with the default settings and does not save them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file “%1” is damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It has been kept as “%1”; the game starts with the default settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It has been kept as “%1”; the settings chosen take its place.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings last chosen could not be saved to “%1”: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is not set to an absolute path)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings are not kept: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings could not be saved to “%1”: %2. The game goes on with them; it tries again at the next change and when it is closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 kept the file locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings could not be saved to “%1” just now: %2 kept the file locked. The game goes on; they are saved at the next change or when the game is closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file holds lines the game cannot keep unchanged, so it stays as it was</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file would grow larger than %1 KiB, more than the game reads back, so it stays as it was</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the settings file “%1”, the value “%2” of “%3” is not one the game knows, so the status line is shown.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsText</name>
    <message>
        <source>The file cannot be read as a settings file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value “%2” of “%1” is not one the game knows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value “%2” of “%1” is not a whole number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value “%2” of “%1” does not go with rounds without end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value “%2” of “%1” is not a whole number from %3 to %4.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Start</name>
    <message>
        <source>Veltiro: cannot open a display. Start the game in a graphical session or under a virtual display: xvfb-run veltiro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veltiro: there is a Wayland display, but Qt&apos;s platform plugin for Wayland is not installed. Install the package qt6-wayland, or start the game in an X session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veltiro: the game could not start: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusWording</name>
    <message>
        <source>Draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That square is taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait: the computer is moving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Round %1, first to %n win(s)</source>
        <translation>
            <numerusform>Round %1, first to %n win</numerusform>
            <numerusform>Round %1, first to %n wins</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Round %1, until one side leads by %n round(s)</source>
        <translation>
            <numerusform>Round %1, until one side leads by %n round</numerusform>
            <numerusform>Round %1, until one side leads by %n rounds</numerusform>
        </translation>
    </message>
    <message>
        <source>This round won’t count in the records</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoredFileWords</name>
    <message>
        <source>a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a socket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>something other than a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the system could not read it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no permission for it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no permission to read it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is larger than %1 KiB, far more than the game ever writes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a link to “%1”, which does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in place of its lock file “%1” there is %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no permission to write in the folder “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder “%1” cannot be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The format “%1” is unknown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no permission to open the folder “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file would be larger than this program may write (ulimit -f)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk is mounted read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk reported an error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the system is out of resources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the system reported “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another copy of the game (process %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another program (process %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the program “%1” (process %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no permission to open its lock file “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its lock file “%1” could not be made: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its lock file “%1” could not be locked: %2</source>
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
        <source>Matches won:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matches lost:</source>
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
        <source>Two players, noughts first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rounds without end</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>A match of %n round(s)</source>
        <translation>
            <numerusform>A match of %n round</numerusform>
            <numerusform>A match of %n rounds</numerusform>
        </translation>
    </message>
    <message>
        <source>Rounds won:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rounds lost:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rounds drawn:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longest winning streak:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two-player games are not counted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rounds with an undo or a hint are not counted and end a winning streak.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That number of rounds is out of range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The computer is moving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noughts to move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crosses to move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You play noughts against the unbeatable computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You play crosses against the unbeatable computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>A match until one side leads by %n round(s)</source>
        <translation>
            <numerusform>A match until one side leads by %n round</numerusform>
            <numerusform>A match until one side leads by %n rounds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A match to the first to win %n round(s)</source>
        <translation>
            <numerusform>A match to the first to win %n round</numerusform>
            <numerusform>A match to the first to win %n rounds</numerusform>
        </translation>
    </message>
</context>
</TS>
