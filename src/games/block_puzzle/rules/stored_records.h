#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "datakit/cached_value_observed.h"
#include "datakit/value_observed.h"
#include "engine/core/date_time.h"
#include "games/block_puzzle/rules/game_state_blocks.h"
#include "games/block_puzzle/rules/setting_assets.h"

namespace zen::BlockPuzzle {

struct UserData {
  static constexpr std::string_view kStoredName = "Kerrowa.SavesManager+UserData";

  std::int64_t Coins = 0;
  std::int64_t MaxScore = 0;
  /// Finished classic games.
  std::int64_t CountOfGames = 0;
  /// The placements of the last finished classic game.
  std::int64_t CountOfMoves = 0;
  /// Of the classic figure sets, from 1.
  int Difficulty = 0;

  void Fields(auto& field) {
    field("Coins", Coins);
    field("MaxScore", MaxScore);
    field("CountOfGames", CountOfGames);
    field("CountOfMoves", CountOfMoves);
    field("Difficulty", Difficulty);
  }
};

struct ScoreInfo {
  std::int64_t Score = 0;
  DateTime ScoreDate;

  void Fields(auto& field) {
    field("Score", Score);
    field("ScoreDate", ScoreDate);
  }
};

/// The best scores by period.
struct UserStats {
  static constexpr std::string_view kStoredName = "Kerrowa.UserStats";

  ScoreInfo BestScoreToday, BestScoreThisWeek, BestScoreThisMonth, BestScoreThisYear, BestScoreEver;
  DateTime DateStartingOfWeek;

  void Fields(auto& field) {
    field("BestScoreToday", BestScoreToday);
    field("BestScoreThisWeek", BestScoreThisWeek);
    field("BestScoreThisMonth", BestScoreThisMonth);
    field("BestScoreThisYear", BestScoreThisYear);
    field("BestScoreEver", BestScoreEver);
    field("DateStartingOfWeek", DateStartingOfWeek);
  }
};

/// The game's stored records, read from the open game's file store when it is made: make it once the block
/// puzzle's prefix is in force.
class SavesManager {
 public:
  SavesManager();

  CachedValueObserved<UserData> UserInfo;
  CachedValueObserved<GameStateBlocks> CurrentGameState;
  CachedValueObserved<UserStats> StatsInfo;
};

/// The stored game options, with the shipped ones as their default, and the shipped figure catalogue.
class SettingsManager {
 public:
  explicit SettingsManager(const GameOptionsConfig& optionsConfigDefault = {}, FiguresConfig figuresConfigDefault = {});

  ValueObserved<FiguresConfig> Logic;
  CachedValueObserved<GameOptionsData> GameOptions;
};

}  // namespace zen::BlockPuzzle
