<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>Captions</name>
    <message>
        <source>Veltiro</source>
        <translation>Вельтиро</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Veltiro (v.%1)</source>
        <translation>Вельтиро (v.%1)</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Рекорды</translation>
    </message>
    <message>
        <source>Veltiro, version %1</source>
        <translation>Вельтиро, версия %1</translation>
    </message>
    <message>
        <source>, beta</source>
        <translation>, бета</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Game</source>
        <translation>Игра</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Новая</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Опции</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Игроки</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Об игре...</translation>
    </message>
    <message>
        <source>Undo move</source>
        <translation>Отменить ход</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Подсказка</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Reset all records? They cannot be brought back.</source>
        <translation>Сбросить все рекорды? Вернуть их будет нельзя.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Veltiro&lt;/b&gt;, version %1&lt;/p&gt;&lt;p&gt;Noughts and crosses on a 3 × 3 board. Put your mark in an empty square; whoever first lines up three of their marks in a row, a column or a diagonal wins the round. Moves alternate across the end of a round too, so the next round is opened by the side that did not make the last move.&lt;/p&gt;&lt;p&gt;Keys: the digits 1–9 put your mark in a square laid out as on the numeric keypad (7 8 9 the top row, 1 2 3 the bottom one); the arrows choose a square, Enter or Space puts your mark in it.&lt;br&gt;Ctrl+N a new game, Ctrl+Z take back a move, Ctrl+H a hint, Ctrl+Q quit, F1 this help, F10 the menu.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Вельтиро&lt;/b&gt;, версия %1&lt;/p&gt;&lt;p&gt;Крестики-нолики на поле 3 × 3. Ставьте свой знак в пустую клетку; кто первым выстроит три своих знака в ряд, в столбец или по диагонали, выигрывает раунд. Ходы чередуются и через конец раунда, так что следующий раунд начинает тот, кто не делал последний ход.&lt;/p&gt;&lt;p&gt;Клавиши: цифры 1–9 ставят знак в клетку, как на цифровом блоке (7 8 9 — верхний ряд, 1 2 3 — нижний); стрелки выбирают клетку, Enter или пробел ставят в неё знак.&lt;br&gt;Ctrl+N — новая игра, Ctrl+Z — отменить ход, Ctrl+H — подсказка, Ctrl+Q — выход, F1 — эта справка, F10 — меню.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Game settings</source>
        <translation>Настройки игры</translation>
    </message>
    <message>
        <source>Play as ... </source>
        <translation>Играть за ... </translation>
    </message>
    <message>
        <source>Number of rounds to play ...</source>
        <translation>Играть количество раундов ...</translation>
    </message>
    <message>
        <source>Rounds in all</source>
        <translation>Всего раундов играть</translation>
    </message>
    <message>
        <source>Until a lead of </source>
        <translation>До отрыва в </translation>
    </message>
    <message>
        <source>Up to</source>
        <translation>До</translation>
    </message>
    <message>
        <source>Number of rounds</source>
        <translation>Число раундов</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Back to the game as it came: noughts and endless rounds</source>
        <translation>Вернуть игру как есть: нолики и раунды без конца</translation>
    </message>
    <message>
        <source>When two play, noughts move first; no side is chosen.</source>
        <translation>Когда играют двое, первыми ходят нолики; сторона не выбирается.</translation>
    </message>
</context>
<context>
    <name>PlayersDialog</name>
    <message>
        <source>Players</source>
        <translation>Игроки</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Соперник</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Компьютер</translation>
    </message>
    <message>
        <source>Flawless computer</source>
        <translation>Компьютер без ошибок</translation>
    </message>
    <message>
        <source>Two players</source>
        <translation>Два игрока</translation>
    </message>
</context>
<context>
    <name>Wording</name>
    <message>
        <source>The number of rounds is missing.</source>
        <translation>Не указано число раундов.</translation>
    </message>
    <message>
        <source>The number of rounds must be a whole number.</source>
        <translation>Число раундов должно быть целым числом.</translation>
    </message>
    <message>
        <source>That number of rounds will not do.</source>
        <translation>Такое число раундов не подходит.</translation>
    </message>
    <message>
        <source>%1 Type a whole number from %2 to %3.</source>
        <translation>%1 Введите целое число от %2 до %3.</translation>
    </message>
    <message>
        <source>Unknown side.</source>
        <translation>Неизвестная сторона.</translation>
    </message>
    <message>
        <source>Unknown opponent.</source>
        <translation>Неизвестный соперник.</translation>
    </message>
    <message>
        <source>Unknown kind of match.</source>
        <translation>Неизвестный вид матча.</translation>
    </message>
    <message>
        <source>The number of rounds is not from %1 to %2.</source>
        <translation>Число раундов не от %1 до %2.</translation>
    </message>
    <message>
        <source>The records hold negative numbers.</source>
        <translation>В рекордах есть отрицательные числа.</translation>
    </message>
    <message>
        <source>The numbers in the records do not add up.</source>
        <translation>Числа в рекордах не сходятся.</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Ряд %1, столбец %2</translation>
    </message>
    <message>
        <source>Noughts %1 : %2 Crosses</source>
        <translation>Нолики %1 : %2 Крестики</translation>
    </message>
    <message>
        <source>You %1 : %2 Computer</source>
        <translation>Вы %1 : %2 Компьютер</translation>
    </message>
    <message>
        <source>Noughts won</source>
        <translation>Выиграли нолики</translation>
    </message>
    <message>
        <source>Crosses won</source>
        <translation>Выиграли крестики</translation>
    </message>
    <message>
        <source>Match over: a draw.</source>
        <translation>Матч окончен вничью.</translation>
    </message>
    <message>
        <source>Match over. You won!</source>
        <translation>Матч окончен. Вы победили!</translation>
    </message>
    <message>
        <source>Match over. The computer won.</source>
        <translation>Матч окончен. Победил компьютер.</translation>
    </message>
    <message>
        <source>Match over. Noughts won.</source>
        <translation>Матч окончен. Победили нолики.</translation>
    </message>
    <message>
        <source>Match over. Crosses won.</source>
        <translation>Матч окончен. Победили крестики.</translation>
    </message>
    <message>
        <source>Games against the computer:</source>
        <translation>Игры против компьютера:</translation>
    </message>
    <message>
        <source>Rounds played:</source>
        <translation>Сыграно раундов:</translation>
    </message>
    <message>
        <source>Your wins:</source>
        <translation>Ваших побед:</translation>
    </message>
    <message>
        <source>Computer&apos;s wins:</source>
        <translation>Побед компьютера:</translation>
    </message>
    <message>
        <source>Draws:</source>
        <translation>Ничьих:</translation>
    </message>
    <message>
        <source>Your longest run of wins:</source>
        <translation>Самая длинная серия ваших побед:</translation>
    </message>
    <message>
        <source>Matches won:</source>
        <translation>Матчей выиграно:</translation>
    </message>
    <message>
        <source>Matches lost:</source>
        <translation>Матчей проиграно:</translation>
    </message>
    <message>
        <source>Games between two players are not counted.</source>
        <translation>Игры двух игроков в рекордах не учитываются.</translation>
    </message>
    <message>
        <source>Rounds with a move taken back or a hint are not counted and end a run of wins.</source>
        <translation>Раунды с отменой хода или подсказкой не учитываются и прерывают серию побед.</translation>
    </message>
    <message>
        <source>hint: row %1, column %2</source>
        <translation>подсказка: ряд %1, столбец %2</translation>
    </message>
    <message>
        <source>nought</source>
        <translation>нолик</translation>
    </message>
    <message>
        <source>cross</source>
        <translation>крестик</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>пусто</translation>
    </message>
    <message>
        <source>crosses</source>
        <translation>крестики</translation>
    </message>
    <message>
        <source>noughts</source>
        <translation>нолики</translation>
    </message>
    <message>
        <source>%1, row %2, column %3</source>
        <translation>%1, ряд %2, столбец %3</translation>
    </message>
    <message>
        <source>Draw. %1</source>
        <translation>Ничья. %1</translation>
    </message>
    <message>
        <source>New match</source>
        <translation>Новый матч</translation>
    </message>
    <message>
        <source>Move taken back</source>
        <translation>Ход отменён</translation>
    </message>
    <message>
        <source>You play noughts against the computer</source>
        <translation>Вы играете ноликами против компьютера</translation>
    </message>
    <message>
        <source>You play crosses against the computer</source>
        <translation>Вы играете крестиками против компьютера</translation>
    </message>
    <message>
        <source>You play noughts against the flawless computer</source>
        <translation>Вы играете ноликами против компьютера без ошибок</translation>
    </message>
    <message>
        <source>You play crosses against the flawless computer</source>
        <translation>Вы играете крестиками против компьютера без ошибок</translation>
    </message>
    <message>
        <source>Two players, noughts first</source>
        <translation>Два игрока, первыми ходят нолики</translation>
    </message>
</context>
</TS>
