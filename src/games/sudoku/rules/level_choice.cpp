/*
 * Picks levels by arithmetic alone: the next one in order, or one derived from a date. Both end in
 * `Wrapped`, which brings a position into the range of levels at that difficulty.
 */
#include "games/sudoku/rules/level_choice.h"

#include <cstdint>

#include "platform/device/weighted_random.h"

namespace zen::Sudoku {
namespace {

constexpr int DailyChallengesBaseLevelIndex = 300;

DateTime DailyChallengesBaseDate() { return {2018, 12, 1}; }

// Adding `count` before the second `%` handles negative positions: at 1092 levels, -1 gives 1091,
// and 1092 gives 0.
LevelId Wrapped(GameDifficulty difficulty, std::int64_t position) {
  const int count = LevelsInfo::LevelCount(difficulty);
  return {difficulty, static_cast<int>((position % count + count) % count)};
}

}  // namespace

LevelId LevelAfter(LevelId last) { return Wrapped(last.difficulty, std::int64_t{last.index} + 1); }

LevelId DailyLevel(DateTime day) {
  const auto days = (day.Date() - DailyChallengesBaseDate()) / std::chrono::days{1};
  const int seed = static_cast<int>(days) + DailyChallengesBaseLevelIndex;

  // The seed decides the draw, so changing a weight or the order of these calls can change which
  // level a date gets.
  WeightedRandom<GameDifficulty> difficulties(seed);
  difficulties.AddWeightedValue(80, GameDifficulty::Medium);
  difficulties.AddWeightedValue(10, GameDifficulty::Easy);
  difficulties.AddWeightedValue(10, GameDifficulty::Hard);
  return Wrapped(difficulties.GetRandomValue(), seed);
}

}  // namespace zen::Sudoku
