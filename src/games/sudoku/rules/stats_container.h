#pragma once

#include <string>
#include <vector>

#include "games/sudoku/rules/game_difficulty.h"

namespace zen::Sudoku {

struct GameStatsForDifficulty {
  GameDifficulty Difficulty = GameDifficulty::Easy;
  int GamesPlayed = 0, GamesCompleted = 0;
  /// In seconds, of the games that were won. The best time is negative until there is one.
  float BestTimeValue = -1, TotalTimeValue = 0;
  int WinStreak = 0, LongestWinStreak = 0;

  void CountWin(float gameTime);
  /// Brings stored figures into their ranges.
  void Repair();

  /// Both are "--:--" before the first win.
  std::string GetAverageTimeString() const;
  std::string GetBestTimeString() const;

  void Fields(auto& field) {
    field("Difficulty", Difficulty);
    field("GamesPlayed", GamesPlayed);
    field("GamesCompleted", GamesCompleted);
    field("BestTimeValue", BestTimeValue);
    field("TotalTimeValue", TotalTimeValue);
    field("WinStreak", WinStreak);
    field("LongestWinStreak", LongestWinStreak);
  }
};

struct StatsContainer {
  std::vector<GameStatsForDifficulty> difficulties;

  void Fields(auto& field) { field("difficulties", difficulties); }
};

}  // namespace zen::Sudoku
