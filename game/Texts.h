// Every text the game itself composes, as UTF-8. Window and menu captions
// live with the windows.
#pragma once

#include <string_view>

namespace texts {

// Marks on the board.
inline constexpr std::string_view NoughtMark = "O";
inline constexpr std::string_view CrossMark = "X";

// Round end: "Выиграли " and the winning mark's word.
inline constexpr std::string_view WinPrefix = "Выиграли ";
inline constexpr std::string_view NoughtsWord = "нолики";
inline constexpr std::string_view CrossesWord = "крестики";

// Score line: prefix, left score, separator, right score, suffix.
inline constexpr std::string_view ScorePrefix = "Вы ";
inline constexpr std::string_view ScoreSeparator = " : ";
inline constexpr std::string_view ScoreSuffix = " Компьютер";
inline constexpr std::string_view TwoPlayersScorePrefix = "Нолики ";
inline constexpr std::string_view TwoPlayersScoreSuffix = " Крестики";

// Match end: one of these sentences, a line break, then the final score line.
inline constexpr std::string_view MatchWonByPlayer = "Матч окончен. Вы победили!";
inline constexpr std::string_view MatchWonByComputer = "Матч окончен. Победил компьютер.";
inline constexpr std::string_view MatchWonByNoughts = "Матч окончен. Победили нолики.";
inline constexpr std::string_view MatchWonByCrosses = "Матч окончен. Победили крестики.";
inline constexpr std::string_view MatchDrawn = "Матч окончен вничью.";

}  // namespace texts
