<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>AboutText</name>
    <message>
        <source>About Veltiro</source>
        <translation>Об игре</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>Noughts and crosses on a 3 × 3 board, against the computer or a friend.</source>
        <translation>Крестики-нолики на поле 3 × 3 против компьютера или вдвоём.</translation>
    </message>
    <message>
        <source>© %1 Veltiro developers</source>
        <translation>© %1 Разработчики Вельтиро</translation>
    </message>
    <message>
        <source>Free software under the MIT licence, without any warranty.</source>
        <translation>Свободная программа по лицензии MIT, без каких-либо гарантий.</translation>
    </message>
    <message>
        <source>Source code:</source>
        <translation>Исходный код:</translation>
    </message>
    <message>
        <source>The rules and the keys: Help → How to Play (F1).</source>
        <translation>Правила и клавиши: Справка → Как играть (F1).</translation>
    </message>
</context>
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
    <message>
        <source>Veltiro %1</source>
        <translation>Вельтиро (v.%1)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>the command line is wrong</source>
        <translation>неверная командная строка</translation>
    </message>
    <message>
        <source>the help could not be written out</source>
        <translation>не удалось вывести справку</translation>
    </message>
    <message>
        <source>the version could not be written out</source>
        <translation>не удалось вывести версию</translation>
    </message>
    <message>
        <source>unknown option “%1”</source>
        <translation>неизвестный параметр «%1»</translation>
    </message>
    <message>
        <source>the option “%1” needs a value</source>
        <translation>после параметра «%1» нужно значение</translation>
    </message>
    <message>
        <source>the option “%1” takes no value</source>
        <translation>параметр «%1» не принимает значения</translation>
    </message>
    <message>
        <source>an extra argument “%1”</source>
        <translation>лишний аргумент «%1»</translation>
    </message>
    <message>
        <source>Usage: veltiro [-h | --help] [-v | --version] [--records] [Qt options]
More: veltiro --help
</source>
        <translation>Использование: veltiro [-h | --help] [-v | --version] [--records] [параметры Qt]
Подробнее: veltiro --help
</translation>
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
        <translation>Использование: veltiro [параметры]

Вельтиро — крестики-нолики на поле 3 × 3.

Параметры:
  -h, --help      показать эту справку и выйти
  -v, --version   показать версию игры и выйти
  --records       показать ваши рекорды в играх против компьютера и выйти

Принимаются и стандартные параметры Qt, например -platform ИМЯ,
-display ДИСПЛЕЙ, -style СТИЛЬ, -geometry ШxВ+X+Y, -reverse.

Подробнее: man 6 veltiro
</translation>
    </message>
    <message>
        <source>the records could not be written out</source>
        <translation>не удалось вывести рекорды</translation>
    </message>
</context>
<context>
    <name>Guide</name>
    <message>
        <source>How to Play</source>
        <translation>Как играть</translation>
    </message>
    <message>
        <source>The rules</source>
        <translation>Правила</translation>
    </message>
    <message>
        <source>Noughts and crosses on a 3 × 3 board. You play noughts, “O”, and the computer plays crosses, “X”, unless you choose otherwise. Put your mark in an empty square; about a second later the computer answers. Until its mark is shown the board takes no clicks or keys, and they are not kept for later.</source>
        <translation>Крестики-нолики на поле 3 × 3. Вы играете ноликами, «O», а компьютер — крестиками, «X», если не выбрать иначе. Поставьте свой знак в пустую клетку; примерно через секунду ответит компьютер. Пока его знак не появился, поле не принимает ни щелчков, ни клавиш, и они не откладываются на потом.</translation>
    </message>
    <message>
        <source>Whoever first lines up three of their marks in a row, a column or a diagonal wins the round: the line turns red, the score under the board goes up and a message names the winner. A board filled without such a line is emptied at once, and play goes on.</source>
        <translation>Кто первым выстроит три своих знака в ряд, в столбец или по диагонали, выигрывает раунд: линия становится красной, счёт под полем растёт, а сообщение называет победителя. Поле, заполненное без такой линии, сразу очищается, и игра продолжается.</translation>
    </message>
    <message>
        <source>Moves alternate across the end of a round too, so the next round is opened by the side that did not make the last move.</source>
        <translation>Ходы чередуются и через конец раунда, так что следующий раунд начинает тот, кто не делал последний ход.</translation>
    </message>
    <message>
        <source>The menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>Game → New Match starts a new match at 0 : 0. Game → Undo Move takes back your last move together with the computer&apos;s answer, within the round in play. Game → Hint moves the focus frame to a best square for the mark to move; nothing is placed.</source>
        <translation>Игра → Новая начинает новый матч со счётом 0 : 0. Игра → Отменить ход возвращает ваш последний ход вместе с ответом компьютера, в пределах текущего раунда. Игра → Подсказка переводит рамку фокуса на лучшую клетку для того, чей ход; знак не ставится.</translation>
    </message>
    <message>
        <source>Game → Records shows your results against the computer. Rounds between two players, and rounds in which a move was taken back or a hint asked for, are played and scored as usual but are not counted there.</source>
        <translation>Игра → Рекорды показывает ваши результаты против компьютера. Раунды двух игроков и раунды, в которых отменяли ход или брали подсказку, играются и идут в счёт как обычно, но в рекорды не входят.</translation>
    </message>
    <message>
        <source>Options → Players chooses the opponent: the computer, which makes mistakes now and then; the unbeatable computer; or two players taking turns at one screen, noughts first.</source>
        <translation>Опции → Игроки: противник — компьютер, который иногда ошибается, компьютер без ошибок или два игрока по очереди за одним экраном, первыми ходят нолики.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Клавиши</translation>
    </message>
    <message>
        <source>put your mark in the square laid out as on the numeric keypad: 7 8 9 the top row, 1 2 3 the bottom one</source>
        <translation>поставить знак в клетку, расположенную как на цифровой клавиатуре: 7 8 9 — верхний ряд, 1 2 3 — нижний</translation>
    </message>
    <message>
        <source>Arrows</source>
        <translation>Стрелки</translation>
    </message>
    <message>
        <source>move the focus frame from square to square</source>
        <translation>передвинуть рамку фокуса с клетки на клетку</translation>
    </message>
    <message>
        <source>Enter, Space</source>
        <translation>Enter, пробел</translation>
    </message>
    <message>
        <source>put your mark in the framed square</source>
        <translation>поставить знак в клетку с рамкой</translation>
    </message>
    <message>
        <source>a new match</source>
        <translation>новый матч</translation>
    </message>
    <message>
        <source>take back a move</source>
        <translation>отменить ход</translation>
    </message>
    <message>
        <source>a hint</source>
        <translation>подсказка</translation>
    </message>
    <message>
        <source>the board read aloud, then whose move it is, for a screen reader</source>
        <translation>зачитать поле и чей ход (для программы чтения с экрана)</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>выход</translation>
    </message>
    <message>
        <source>this guide; Escape closes it</source>
        <translation>эта справка; Escape закрывает её</translation>
    </message>
    <message>
        <source>the menu; Escape closes it</source>
        <translation>меню; Escape закрывает его</translation>
    </message>
    <message>
        <source>Alt and a letter</source>
        <translation>Alt и буква</translation>
    </message>
    <message>
        <source>Playing by ear</source>
        <translation>Игра на слух</translation>
    </message>
    <message>
        <source>With the Orca screen reader the whole game can be played by keys: Orca says each square as the focus lands on it, the computer&apos;s mark and where it went, the end of each round and the score. Orca&apos;s status-bar command reads the score and the status line.</source>
        <translation>С программой чтения с экрана Orca всю игру можно вести клавишами: Orca называет клетку, на которую попадает фокус, знак компьютера и его клетку, конец каждого раунда и счёт. Команда Orca «строка состояния» читает счёт и строку состояния.</translation>
    </message>
    <message>
        <source>Options → Settings chooses your side and the length of a match: N rounds in all, until one side leads by N won rounds, or until one side has won N rounds, N from 1 to 99. With none chosen, rounds go on without end.</source>
        <translation>Опции → Настройки: ваша сторона и длина матча — всего N раундов, до отрыва в N выигранных раундов или до N побед, где N от 1 до 99. Если ничего не выбрано, раунды идут без конца.</translation>
    </message>
    <message>
        <source>open a menu or choose an item by its underlined letter</source>
        <translation>открыть меню или выбрать пункт по подчёркнутой букве</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Игра</translation>
    </message>
    <message>
        <source>&amp;New Match</source>
        <translation>&amp;Новая</translation>
    </message>
    <message>
        <source>&amp;Undo Move</source>
        <translation>&amp;Отменить ход</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Подсказка</translation>
    </message>
    <message>
        <source>Read Board &amp;Aloud</source>
        <translation>&amp;Зачитать поле</translation>
    </message>
    <message>
        <source>&amp;Records</source>
        <translation>&amp;Рекорды</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Опции</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>&amp;Players...</source>
        <translation>&amp;Игроки</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;About Veltiro</source>
        <translation>&amp;Об игре...</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Как играть</translation>
    </message>
    <message>
        <source>Status &amp;Bar</source>
        <translation>&amp;Строка состояния</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Reset all records? This cannot be undone.</source>
        <translation>Сбросить все рекорды? Вернуть их будет нельзя.</translation>
    </message>
</context>
<context>
    <name>OldRecordsFile</name>
    <message>
        <source>The file cannot be read as a records file.</source>
        <translation>Файл не читается как файл рекордов.</translation>
    </message>
    <message>
        <source>The file names no format.</source>
        <translation>В файле не указан формат.</translation>
    </message>
    <message>
        <source>The count “%1” is missing.</source>
        <translation>Нет счёта «%1».</translation>
    </message>
    <message>
        <source>The value “%2” of “%1” is not a whole number from 0 to %3.</source>
        <translation>Значение «%2» у «%1» — не целое число от 0 до %3.</translation>
    </message>
    <message>
        <source>The records hold negative numbers.</source>
        <translation>В рекордах есть отрицательные числа.</translation>
    </message>
    <message>
        <source>The numbers in the records do not add up.</source>
        <translation>Числа в рекордах не сходятся.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Game settings</source>
        <translation>Настройки игры</translation>
    </message>
    <message>
        <source>Number of rounds</source>
        <translation>Число раундов</translation>
    </message>
    <message>
        <source>Play as</source>
        <translation>Играть за ... </translation>
    </message>
    <message>
        <source>Match length</source>
        <translation>Играть количество раундов ...</translation>
    </message>
    <message>
        <source>&amp;Total rounds</source>
        <translation>&amp;Всего раундов играть</translation>
    </message>
    <message>
        <source>Until one &amp;leads by</source>
        <translation>До о&amp;трыва в </translation>
    </message>
    <message>
        <source>&amp;First to win</source>
        <translation>&amp;До</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Сбросить</translation>
    </message>
    <message>
        <source>Back to the defaults: noughts and rounds without end</source>
        <translation>Вернуть игру как есть: нолики и раунды без конца</translation>
    </message>
    <message>
        <source>With two players, noughts move first; there is no side to choose.</source>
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
        <source>&amp;Computer</source>
        <translation>&amp;Компьютер</translation>
    </message>
    <message>
        <source>&amp;Unbeatable computer</source>
        <translation>Компьютер &amp;без ошибок</translation>
    </message>
    <message>
        <source>&amp;Two players</source>
        <translation>&amp;Два игрока</translation>
    </message>
</context>
<context>
    <name>RecordsStore</name>
    <message>
        <source>The value “%2” of “%1” is not a whole number from 0 to %3.</source>
        <translation>Значение «%2» у «%1» — не целое число от 0 до %3.</translation>
    </message>
    <message>
        <source>SQLite finds it damaged, or it is not a database.</source>
        <translation>SQLite находит её повреждённой, или это не база данных.</translation>
    </message>
    <message>
        <source>a change left unfinished must be undone first, which the game does the next time it keeps the records</source>
        <translation>сначала нужно отменить незавершённое изменение, а это игра сделает, когда в следующий раз будет сохранять рекорды</translation>
    </message>
    <message>
        <source>there is no permission to write it</source>
        <translation>нет прав на её запись</translation>
    </message>
    <message>
        <source>Its table of records is missing or incomplete.</source>
        <translation>В ней нет таблицы рекордов, или таблица неполна.</translation>
    </message>
    <message>
        <source>In its place there is %1.</source>
        <translation>На его месте находится %1.</translation>
    </message>
    <message>
        <source>It cannot be read: %1.</source>
        <translation>Его не удаётся прочитать: %1.</translation>
    </message>
    <message>
        <source>It was written by a newer version of the game.</source>
        <translation>Он записан более новой версией игры.</translation>
    </message>
    <message>
        <source>It fails SQLite&apos;s check of its pages.</source>
        <translation>Она не проходит проверку страниц SQLite.</translation>
    </message>
    <message>
        <source>It is not a records database.</source>
        <translation>Это не база рекордов.</translation>
    </message>
    <message>
        <source>The last rounds of this game could not be added to the records in “%1”: %2.</source>
        <translation>Последние раунды этой игры не удалось добавить в рекорды в «%1»: %2.</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is not set to an absolute path)</source>
        <translation>нет домашней папки, где их хранить (HOME не задан как абсолютный путь)</translation>
    </message>
    <message>
        <source>The records are not kept: %1.</source>
        <translation>Рекорды не сохраняются: %1.</translation>
    </message>
    <message>
        <source>The records of the earlier version in “%1” could not be carried over. %2 The file stays as it is; the records start anew.</source>
        <translation>Рекорды прежней версии из «%1» не удалось перенести. %2 Файл останется как есть; рекорды начаты заново.</translation>
    </message>
    <message>
        <source>The records database “%1” is damaged. %2 It has been kept as “%3”; the records this game knew take its place.</source>
        <translation>База рекордов «%1» повреждена. %2 Она сохранена как «%3»; на её место записаны рекорды, известные этой игре.</translation>
    </message>
    <message>
        <source>%1 kept the database locked</source>
        <translation>%1 держит базу занятой</translation>
    </message>
    <message>
        <source>The records could not be saved to “%1” just now: %2 kept the database locked. The game goes on and keeps its rounds; they are added at the next change or when the game is closed.</source>
        <translation>Не удалось сохранить рекорды в «%1» сейчас: %2 держит базу занятой. Игра продолжается и помнит свои раунды; они будут добавлены при следующем изменении или при закрытии игры.</translation>
    </message>
    <message>
        <source>The records could not be saved to “%1” just now: %2. The game goes on and keeps its rounds; they are added as soon as that can be done, at the latest when the game is closed.</source>
        <translation>Не удалось сохранить рекорды в «%1» сейчас: %2. Игра продолжается и помнит свои раунды; они будут добавлены, как только это станет возможно, самое позднее при закрытии игры.</translation>
    </message>
    <message>
        <source>The records database “%1” is damaged. %2 It could not be set aside just now; the game keeps its rounds and tries again at the next change.</source>
        <translation>База рекордов «%1» повреждена. %2 Отложить её в сторону сейчас не удалось; игра помнит свои раунды и попробует снова при следующем изменении.</translation>
    </message>
    <message>
        <source>The records database “%1” was written by a newer version of the game. It is read but never changed; the records of this game are not kept.</source>
        <translation>База рекордов «%1» записана более новой версией игры. Игра читает её, но не изменяет; рекорды этой игры не сохраняются.</translation>
    </message>
    <message>
        <source>In place of the records database “%1” there is %2. It stays as it is; the records of this game are not kept.</source>
        <translation>Вместо базы рекордов «%1» находится %2. Это останется как есть; рекорды этой игры не сохраняются.</translation>
    </message>
    <message>
        <source>The records database “%1” cannot be read: %2. It stays as it is; the records of this game are not kept.</source>
        <translation>Базу рекордов «%1» не удаётся прочитать: %2. Она останется как есть; рекорды этой игры не сохраняются.</translation>
    </message>
    <message>
        <source>There is no home folder to keep the records in (HOME is not set to an absolute path).</source>
        <translation>Нет домашней папки, где хранить рекорды (HOME не задан как абсолютный путь).</translation>
    </message>
    <message>
        <source>The records of the earlier version in “%1” cannot be read. %2</source>
        <translation>Рекорды прежней версии в «%1» не удаётся прочитать. %2</translation>
    </message>
    <message>
        <source>The records database “%1” cannot be read just now: %2 keeps it locked.</source>
        <translation>Базу рекордов «%1» сейчас не удаётся прочитать: %2 держит её занятой.</translation>
    </message>
    <message>
        <source>The records database “%1” cannot be read: %2.</source>
        <translation>Базу рекордов «%1» не удаётся прочитать: %2.</translation>
    </message>
    <message>
        <source>The records database “%1” is damaged. %2</source>
        <translation>База рекордов «%1» повреждена. %2</translation>
    </message>
    <message>
        <source>The records database “%1” was written by a newer version of the game.</source>
        <translation>База рекордов «%1» записана более новой версией игры.</translation>
    </message>
    <message>
        <source>In place of the records database “%1” there is %2.</source>
        <translation>Вместо базы рекордов «%1» находится %2.</translation>
    </message>
    <message>
        <source>in place of its journal “%1” there is %2</source>
        <translation>вместо её журнала «%1» находится %2</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>It could not be set aside, so it stays as it is and the settings are not saved.</source>
        <translation>Отложить его в сторону не удалось, поэтому он останется как есть, а настройки не будут сохраняться.</translation>
    </message>
    <message>
        <source>In place of the settings file “%1” there is %2. It stays as it is; the game starts with the default settings and does not save them.</source>
        <translation>Вместо файла настроек «%1» находится %2. Это останется как есть; игра начата с настройками по умолчанию, и они не сохраняются.</translation>
    </message>
    <message>
        <source>The settings file “%1” cannot be read: %2. It stays as it is; the game starts with the default settings and does not save them.</source>
        <translation>Файл настроек «%1» не удаётся прочитать: %2. Он останется как есть; игра начата с настройками по умолчанию, и они не сохраняются.</translation>
    </message>
    <message>
        <source>The settings file “%1” was written by a newer version of the game. It stays as it is and will not be changed; the game starts with the default settings and does not save them.</source>
        <translation>Файл настроек «%1» записан более новой версией игры. Он останется как есть и не будет изменён; игра начата с настройками по умолчанию, и они не сохраняются.</translation>
    </message>
    <message>
        <source>The settings file “%1” is damaged.</source>
        <translation>Файл настроек «%1» повреждён.</translation>
    </message>
    <message>
        <source>It has been kept as “%1”; the game starts with the default settings.</source>
        <translation>Он сохранён как «%1»; игра начата с настройками по умолчанию.</translation>
    </message>
    <message>
        <source>It has been kept as “%1”; the settings chosen take its place.</source>
        <translation>Он сохранён как «%1»; на его место записаны выбранные настройки.</translation>
    </message>
    <message>
        <source>The settings last chosen could not be saved to “%1”: %2.</source>
        <translation>Последние выбранные настройки не удалось сохранить в «%1»: %2.</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is not set to an absolute path)</source>
        <translation>нет домашней папки, где их хранить (HOME не задан как абсолютный путь)</translation>
    </message>
    <message>
        <source>The settings are not kept: %1.</source>
        <translation>Настройки не сохраняются: %1.</translation>
    </message>
    <message>
        <source>The settings could not be saved to “%1”: %2. The game goes on with them; it tries again at the next change and when it is closed.</source>
        <translation>Не удалось сохранить настройки в «%1»: %2. Игра продолжается с ними и попробует снова при следующем изменении и при закрытии.</translation>
    </message>
    <message>
        <source>%1 kept the file locked</source>
        <translation>%1 держит файл занятым</translation>
    </message>
    <message>
        <source>The settings could not be saved to “%1” just now: %2 kept the file locked. The game goes on; they are saved at the next change or when the game is closed.</source>
        <translation>Не удалось сохранить настройки в «%1» сейчас: %2 держит файл занятым. Игра продолжается; они будут сохранены при следующем изменении или при закрытии игры.</translation>
    </message>
    <message>
        <source>the file holds lines the game cannot keep unchanged, so it stays as it was</source>
        <translation>в файле есть строки, которые игра не может сохранить неизменными, поэтому он остаётся как был</translation>
    </message>
    <message>
        <source>the file would grow larger than %1 KiB, more than the game reads back, so it stays as it was</source>
        <translation>файл вырос бы больше %1 КиБ — больше, чем игра может прочитать, поэтому он остаётся как был</translation>
    </message>
    <message>
        <source>In the settings file “%1”, the value “%2” of “%3” is not one the game knows, so the status line is shown.</source>
        <translation>В файле настроек «%1» значение «%2» у «%3» игре неизвестно, поэтому строка состояния показана.</translation>
    </message>
</context>
<context>
    <name>SettingsText</name>
    <message>
        <source>The file cannot be read as a settings file.</source>
        <translation>Файл не читается как файл настроек.</translation>
    </message>
    <message>
        <source>The value “%2” of “%1” is not one the game knows.</source>
        <translation>Значение «%2» у «%1» игре неизвестно.</translation>
    </message>
    <message>
        <source>The value “%2” of “%1” is not a whole number.</source>
        <translation>Значение «%2» у «%1» — не целое число.</translation>
    </message>
    <message>
        <source>The value “%2” of “%1” does not go with rounds without end.</source>
        <translation>Значение «%2» у «%1» не подходит к раундам без конца.</translation>
    </message>
    <message>
        <source>The value “%2” of “%1” is not a whole number from %3 to %4.</source>
        <translation>Значение «%2» у «%1» — не целое число от %3 до %4.</translation>
    </message>
</context>
<context>
    <name>Start</name>
    <message>
        <source>Veltiro: cannot open a display. Start the game in a graphical session or under a virtual display: xvfb-run veltiro</source>
        <translation>Вельтиро: не удалось открыть дисплей. Запустите игру в графическом сеансе или под виртуальным дисплеем: xvfb-run veltiro</translation>
    </message>
    <message>
        <source>Veltiro: there is a Wayland display, but Qt&apos;s platform plugin for Wayland is not installed. Install the package qt6-wayland, or start the game in an X session.</source>
        <translation>Вельтиро: есть дисплей Wayland, но модуль платформы Qt для Wayland не установлен. Установите пакет qt6-wayland или запустите игру в сеансе X.</translation>
    </message>
    <message>
        <source>Veltiro: the game could not start: %1</source>
        <translation>Вельтиро: не удалось запустить игру: %1</translation>
    </message>
</context>
<context>
    <name>StatusWording</name>
    <message>
        <source>Draw</source>
        <translation>Ничья</translation>
    </message>
    <message>
        <source>Match over</source>
        <translation>Матч окончен</translation>
    </message>
    <message>
        <source>That square is taken</source>
        <translation>Клетка занята</translation>
    </message>
    <message>
        <source>Wait: the computer is moving</source>
        <translation>Подождите: ходит компьютер</translation>
    </message>
    <message>
        <source>Round %1 of %2</source>
        <translation>Раунд %1 из %2</translation>
    </message>
    <message numerus="yes">
        <source>Round %1, first to %n win(s)</source>
        <translation>
            <numerusform>Раунд %1, до %n победы</numerusform>
            <numerusform>Раунд %1, до %n побед</numerusform>
            <numerusform>Раунд %1, до %n побед</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Round %1, until one side leads by %n round(s)</source>
        <translation>
            <numerusform>Раунд %1, до отрыва в %n раунд</numerusform>
            <numerusform>Раунд %1, до отрыва в %n раунда</numerusform>
            <numerusform>Раунд %1, до отрыва в %n раундов</numerusform>
        </translation>
    </message>
    <message>
        <source>This round won’t count in the records</source>
        <translation>Раунд не войдёт в рекорды</translation>
    </message>
</context>
<context>
    <name>StoredFileWords</name>
    <message>
        <source>a folder</source>
        <translation>папка</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>именованный канал</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>сокет</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>устройство</translation>
    </message>
    <message>
        <source>something other than a file</source>
        <translation>не обычный файл</translation>
    </message>
    <message>
        <source>the system could not read it</source>
        <translation>система не смогла его прочитать</translation>
    </message>
    <message>
        <source>there is no permission for it</source>
        <translation>нет прав доступа к нему</translation>
    </message>
    <message>
        <source>there is no permission to read it</source>
        <translation>нет прав на его чтение</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Файл пуст.</translation>
    </message>
    <message>
        <source>The file is larger than %1 KiB, far more than the game ever writes.</source>
        <translation>Файл больше %1 КиБ — игра никогда не пишет так много.</translation>
    </message>
    <message>
        <source>a link to “%1”, which does not exist</source>
        <translation>ссылка на несуществующий «%1»</translation>
    </message>
    <message>
        <source>in place of its lock file “%1” there is %2</source>
        <translation>вместо его файла блокировки «%1» находится %2</translation>
    </message>
    <message>
        <source>there is no permission to write in the folder “%1”</source>
        <translation>нет прав на запись в папку «%1»</translation>
    </message>
    <message>
        <source>the folder “%1” cannot be made</source>
        <translation>не удаётся создать папку «%1»</translation>
    </message>
    <message>
        <source>The format “%1” is unknown.</source>
        <translation>Формат «%1» неизвестен.</translation>
    </message>
    <message>
        <source>there is no permission to open the folder “%1”</source>
        <translation>нет прав на открытие папки «%1»</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>диск заполнен</translation>
    </message>
    <message>
        <source>the file would be larger than this program may write (ulimit -f)</source>
        <translation>файл стал бы больше, чем этой программе разрешено записывать (ulimit -f)</translation>
    </message>
    <message>
        <source>the disk is mounted read-only</source>
        <translation>диск подключён только для чтения</translation>
    </message>
    <message>
        <source>the disk reported an error</source>
        <translation>диск сообщил об ошибке</translation>
    </message>
    <message>
        <source>the system is out of resources</source>
        <translation>системе не хватает ресурсов</translation>
    </message>
    <message>
        <source>the system reported “%1”</source>
        <translation>система сообщила: «%1»</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>другая программа</translation>
    </message>
    <message>
        <source>another copy of the game (process %1)</source>
        <translation>другая копия игры (процесс %1)</translation>
    </message>
    <message>
        <source>another program (process %1)</source>
        <translation>другая программа (процесс %1)</translation>
    </message>
    <message>
        <source>the program “%1” (process %2)</source>
        <translation>программа «%1» (процесс %2)</translation>
    </message>
    <message>
        <source>there is no permission to open its lock file “%1”</source>
        <translation>нет прав на открытие его файла блокировки «%1»</translation>
    </message>
    <message>
        <source>its lock file “%1” could not be made: %2</source>
        <translation>не удалось создать его файл блокировки «%1»: %2</translation>
    </message>
    <message>
        <source>its lock file “%1” could not be locked: %2</source>
        <translation>не удалось заблокировать его файл блокировки «%1»: %2</translation>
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
        <source>Matches won:</source>
        <translation>Матчей выиграно:</translation>
    </message>
    <message>
        <source>Matches lost:</source>
        <translation>Матчей проиграно:</translation>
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
        <source>Two players, noughts first</source>
        <translation>Два игрока, первыми ходят нолики</translation>
    </message>
    <message>
        <source>Rounds without end</source>
        <translation>Раунды без конца</translation>
    </message>
    <message numerus="yes">
        <source>A match of %n round(s)</source>
        <translation>
            <numerusform>Матч из %n раунда</numerusform>
            <numerusform>Матч из %n раундов</numerusform>
            <numerusform>Матч из %n раундов</numerusform>
        </translation>
    </message>
    <message>
        <source>Rounds won:</source>
        <translation>Ваших побед:</translation>
    </message>
    <message>
        <source>Rounds lost:</source>
        <translation>Побед компьютера:</translation>
    </message>
    <message>
        <source>Rounds drawn:</source>
        <translation>Ничьих:</translation>
    </message>
    <message>
        <source>Longest winning streak:</source>
        <translation>Самая длинная серия ваших побед:</translation>
    </message>
    <message>
        <source>Two-player games are not counted.</source>
        <translation>Игры двух игроков в рекордах не учитываются.</translation>
    </message>
    <message>
        <source>Rounds with an undo or a hint are not counted and end a winning streak.</source>
        <translation>Раунды с отменой хода или подсказкой не учитываются и прерывают серию побед.</translation>
    </message>
    <message>
        <source>That number of rounds is out of range.</source>
        <translation>Такое число раундов не подходит.</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Ряд %1: %2</translation>
    </message>
    <message>
        <source>Your move</source>
        <translation>Ваш ход</translation>
    </message>
    <message>
        <source>The computer is moving</source>
        <translation>Ходит компьютер</translation>
    </message>
    <message>
        <source>Noughts to move</source>
        <translation>Ходят нолики</translation>
    </message>
    <message>
        <source>Crosses to move</source>
        <translation>Ходят крестики</translation>
    </message>
    <message>
        <source>You play noughts against the unbeatable computer</source>
        <translation>Вы играете ноликами против компьютера без ошибок</translation>
    </message>
    <message>
        <source>You play crosses against the unbeatable computer</source>
        <translation>Вы играете крестиками против компьютера без ошибок</translation>
    </message>
    <message numerus="yes">
        <source>A match until one side leads by %n round(s)</source>
        <translation>
            <numerusform>Матч до отрыва в %n раунд</numerusform>
            <numerusform>Матч до отрыва в %n раунда</numerusform>
            <numerusform>Матч до отрыва в %n раундов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A match to the first to win %n round(s)</source>
        <translation>
            <numerusform>Матч до %n победы</numerusform>
            <numerusform>Матч до %n побед</numerusform>
            <numerusform>Матч до %n побед</numerusform>
        </translation>
    </message>
</context>
</TS>
