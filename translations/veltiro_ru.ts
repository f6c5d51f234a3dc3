<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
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
</context>
</TS>
