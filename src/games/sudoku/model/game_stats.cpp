/*
 * Keeps one entry of figures for each difficulty in memory and hands the whole container to
 * storage after each change. The load takes today's record first, then the legacy figures, then
 * blank ones. Changes go through `EntryFor`, which adds a missing entry, while the const getter
 * hands out a blank copy and leaves the container as it is.
 */
#include "games/sudoku/model/game_stats.h"

#include <algorithm>

#include "engine/system/preferences.h"
#include "games/sudoku/model/legacy_data_storage.h"
#include "shell/storage/zentile_simple_storage.h"

namespace zen::Sudoku {

GameStatsForDifficulty GameStats::GetStatsForDifficulty(GameDifficulty difficulty) const {
  const auto entry = std::ranges::find(stats_.difficulties, difficulty, &GameStatsForDifficulty::Difficulty);
  return entry == stats_.difficulties.end() ? GameStatsForDifficulty{difficulty} : *entry;
}

void GameStats::IncrementGamesPlayedCounter(GameDifficulty difficulty) {
  ++EntryFor(difficulty).GamesPlayed;
  Save();
}

void GameStats::SaveStatsForGame(GameDifficulty difficulty, float gameTime, bool win) {
  if (win) {
    EntryFor(difficulty).CountWin(gameTime);
  } else {
    // A loss only ends the streak. The game itself is counted by `IncrementGamesPlayedCounter`, so
    // adding to `GamesPlayed` here would count it twice.
    EntryFor(difficulty).WinStreak = 0;
  }
  Save();
}

void GameStats::ClearData() {
  storage_.TryDelete(kStorageKey);
  Initialize();
}

void GameStats::Initialize() {
  if (auto stored = storage_.Load<std::optional<StatsContainer>>(kStorageKey)) {
    stats_ = *std::move(stored);
  } else {
    StartAfresh();
  }
  std::ranges::for_each(stats_.difficulties, &GameStatsForDifficulty::Repair);
}

void GameStats::StartAfresh() {
  stats_ = LegacyDataStorage::GetStats().value_or(StatsContainer{});
  // Called for its side effect: it adds an entry for each difficulty that the legacy figures lack.
  for (const GameDifficulty difficulty : kDifficulties) EntryFor(difficulty);
  // The older figures go only once they are safe in their new place.
  Save([] { Slot<Preferences>().DeleteKey(LegacyDataStorage::kStatsKey); });
}

GameStatsForDifficulty& GameStats::EntryFor(GameDifficulty difficulty) {
  auto& entries = stats_.difficulties;
  const auto entry = std::ranges::find(entries, difficulty, &GameStatsForDifficulty::Difficulty);
  return entry == entries.end() ? entries.emplace_back(GameStatsForDifficulty{difficulty}) : *entry;
}

void GameStats::Save(std::function<void()> landed) const {
  storage_.SaveLaterUntilStored(kStorageKey, stats_, std::move(landed));
}

}  // namespace zen::Sudoku
