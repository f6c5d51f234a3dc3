// Every text the player can see, in one place, as UTF-8.
#pragma once

#include <string_view>

namespace texts {

// Marks on the board.
inline constexpr std::string_view PlayerMark = "O";
inline constexpr std::string_view ComputerMark = "X";

// Round end.
inline constexpr std::string_view WinPrefix = "Выиграли ";
inline constexpr std::string_view PlayerSide = "нолики";
inline constexpr std::string_view ComputerSide = "крестики";

// Score line: ScorePrefix, player's wins, ScoreSeparator, computer's wins, ScoreSuffix.
inline constexpr std::string_view ScorePrefix = "Вы ";
inline constexpr std::string_view ScoreSeparator = " : ";
inline constexpr std::string_view ScoreSuffix = " Компьютер";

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
inline constexpr std::string_view MessageOk = "OK";

// Options dialog.
inline constexpr std::string_view OptionsCaption = "Настройки игры";
inline constexpr std::string_view SideGroup = "Играть за ... ";
inline constexpr std::string_view SideX = "X";
inline constexpr std::string_view SideO = "O";
inline constexpr std::string_view RoundsGroup = "Играть количество раундов ...";
inline constexpr std::string_view RoundsAll = "Всего раундов играть";
inline constexpr std::string_view RoundsLead = "До отрыва в ";
inline constexpr std::string_view RoundsUpTo = "До";
inline constexpr std::string_view OptionsOk = "OK";
inline constexpr std::string_view OptionsCancel = "Отмена";

// Printed on the terminal when the window cannot be opened.
inline constexpr std::string_view NoDisplay =
    "Вельтиро: не удалось открыть дисплей. Запустите игру в графическом сеансе "
    "или под виртуальным дисплеем: xvfb-run veltiro";

}  // namespace texts
