// The captions of the windows, menus and dialogs, as UTF-8 and as QStrings.
#pragma once

#include <QString>

#include <string_view>

namespace captions {

// One of the game's UTF-8 texts as a QString.
inline QString text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// Application and main window.
inline constexpr std::string_view AppTitle = "Вельтиро";
inline constexpr std::string_view MainCaption = "Вельтиро (v.0.8 beta)";
inline constexpr std::string_view MenuGame = "Игра";
inline constexpr std::string_view MenuNew = "Новая";
inline constexpr std::string_view MenuRecords = "Рекорды";
inline constexpr std::string_view MenuExit = "Выход";
inline constexpr std::string_view MenuOptions = "Опции";
inline constexpr std::string_view MenuSettings = "Настойки";
inline constexpr std::string_view MenuPlayers = "Игроки";
inline constexpr std::string_view MenuHelp = "Справка";
inline constexpr std::string_view MenuAbout = "Об игре...";
inline constexpr std::string_view Ok = "OK";
inline constexpr std::string_view Cancel = "Отмена";

// "Ряд 2, столбец 3": where a square is, for a screen reader.
inline QString squareDescription(int row, int col)
{
    return QStringLiteral("Ряд %1, столбец %2").arg(row).arg(col);
}

// Options dialog.
inline constexpr std::string_view OptionsCaption = "Настройки игры";
inline constexpr std::string_view SideGroup = "Играть за ... ";
inline constexpr std::string_view SideX = "X";
inline constexpr std::string_view SideO = "O";
inline constexpr std::string_view RoundsGroup = "Играть количество раундов ...";
inline constexpr std::string_view RoundsAll = "Всего раундов играть";
inline constexpr std::string_view RoundsLead = "До отрыва в ";
inline constexpr std::string_view RoundsUpTo = "До";
inline constexpr std::string_view RoundsFieldName = "Число раундов";
inline constexpr std::string_view OptionsReset = "Сбросить";
inline constexpr std::string_view OptionsResetHint =
    "Вернуть игру как есть: нолики и раунды без конца";
inline constexpr std::string_view SideOffForTwoPlayers =
    "Когда играют двое, первыми ходят нолики; сторона не выбирается.";

// Players dialog.
inline constexpr std::string_view PlayersCaption = "Игроки";
inline constexpr std::string_view PlayersGroup = "Соперник";
inline constexpr std::string_view PlayersComputer = "Компьютер";
inline constexpr std::string_view PlayersPerfect = "Компьютер без ошибок";
inline constexpr std::string_view PlayersTwo = "Два игрока";

// Records.
inline constexpr std::string_view RecordsCaption = "Рекорды";
inline constexpr std::string_view RecordsReset = "Сбросить";
inline constexpr std::string_view RecordsResetQuestion =
    "Сбросить все рекорды? Вернуть их будет нельзя.";

}  // namespace captions

#include "Records.h"

namespace captions {

// "Об игре...": the name and version, the rules and the keys.
inline QString aboutText(const QString& version)
{
    return QStringLiteral(
               "<p><b>Вельтиро</b>, версия %1</p>"
               "<p>Крестики-нолики на поле 3 × 3. Ставьте свой знак в пустую клетку; кто первым "
               "выстроит три своих знака в ряд, в столбец или по диагонали, выигрывает раунд. "
               "Ходы чередуются и через конец раунда, так что следующий раунд начинает тот, "
               "кто не делал последний ход.</p>"
               "<p>Клавиши: цифры 1–9 ставят знак в клетку, как на цифровом блоке "
               "(7 8 9 — верхний ряд, 1 2 3 — нижний); стрелки выбирают клетку, Enter или "
               "пробел ставят в неё знак.<br>"
               "Ctrl+N — новая игра, Ctrl+Q — выход, F1 — эта справка, F10 — меню.</p>")
        .arg(version);
}

// "Рекорды": the player's records against the computer.
inline QString recordsText(const game::Records& r)
{
    return QStringLiteral("<p>Игры против компьютера:</p><table>"
                          "<tr><td>Сыграно раундов:</td><td align=right>%1</td></tr>"
                          "<tr><td>Ваших побед:</td><td align=right>%2</td></tr>"
                          "<tr><td>Побед компьютера:</td><td align=right>%3</td></tr>"
                          "<tr><td>Ничьих:</td><td align=right>%4</td></tr>"
                          "<tr><td>Самая длинная серия ваших побед:</td><td align=right>%5</td></tr>"
                          "<tr><td>Матчей выиграно:</td><td align=right>%6</td></tr>"
                          "<tr><td>Матчей проиграно:</td><td align=right>%7</td></tr>"
                          "</table><p>Игры двух игроков в рекордах не учитываются.</p>")
        .arg(r.roundsPlayed)
        .arg(r.playerWins)
        .arg(r.computerWins)
        .arg(r.draws)
        .arg(r.longestRun)
        .arg(r.matchesWon)
        .arg(r.matchesLost);
}

}  // namespace captions
