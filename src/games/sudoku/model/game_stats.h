#pragma once

#include <functional>

#include "games/sudoku/rules/stats_container.h"

namespace zen {
class ZentileSimpleStorage;
}

namespace zen::Sudoku {

/// The figures of the plain games, by difficulty. Every change is stored, until the disk takes it.
class GameStats {
 public:
  static constexpr char kStorageKey[] = "GameStats";

  explicit GameStats(ZentileSimpleStorage& storage) : storage_(storage) { Initialize(); }

  /// The start values for a difficulty that the stored figures lack.
  GameStatsForDifficulty GetStatsForDifficulty(GameDifficulty difficulty) const;

  void IncrementGamesPlayedCounter(GameDifficulty difficulty);
  void SaveStatsForGame(GameDifficulty difficulty, float gameTime, bool win);
  void ClearData();

 private:
  void Initialize();
  void StartAfresh();
  GameStatsForDifficulty& EntryFor(GameDifficulty difficulty);
  void Save(std::function<void()> landed = {}) const;

  ZentileSimpleStorage& storage_;
  StatsContainer stats_;
};

}  // namespace zen::Sudoku
