/*
 * Builds a daily board from the challenge's id and supplies the rules for winning it. Seeding
 * comes first, then two draws for the goal and the gem chance, then the draws for the stars and
 * later the figures; an added, dropped or moved draw changes what follows for the same id. Marks
 * on board bricks and dealt figures are the gems: the merge rule adds cleared ones to
 * Custom.value1, and the win rule compares that with the goal.
 */
#include "games/block_puzzle/rules/daily_challenge_rules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>

#include "engine/core/log.h"
#include "games/block_puzzle/rules/board_chance.h"
#include "games/block_puzzle/rules/kerrowa_analytic_events.h"
#include "games/block_puzzle/rules/kerrowa_config.h"

namespace zen::BlockPuzzle {
namespace {

// The middle column of a nine-wide board; a mirrored star moves from x to 8 - x.
constexpr int kAxis = 4;
constexpr auto& kGemsCollectedEvents = KerrowaAnalyticEvents::DailyChallengeGemsCollectedEvents;

/// Beyond an int's range, its nearest end.
int Nearest(float value) {
  // This is 2^31. The largest int has no exact float and rounds up to this value, hence the >=
  // below, while the smallest int is exact and may be cast. Casting a float outside the range
  // would be undefined.
  constexpr float kBeyondLargest = 2147483648.0f;
  const float rounded = std::nearbyint(value);
  if (rounded >= kBeyondLargest) return std::numeric_limits<int>::max();
  return rounded < -kBeyondLargest ? std::numeric_limits<int>::min() : static_cast<int>(rounded);
}

/// A mirrored star counts twice, unless it lies on the axis.
int Count(const std::vector<Cell>& stars, bool doubled) {
  int count = static_cast<int>(stars.size());
  // Mirrored stars at (2, 1) and (4, 3) count as three: two for the first, one for the star on the
  // axis.
  if (doubled) count += static_cast<int>(std::ranges::count_if(stars, [](Cell c) { return c.x != kAxis; }));
  return count;
}

// The cell must be in the list, since erasing the end iterator is undefined.
void RemoveOne(std::vector<Cell>& stars, Cell cell) { stars.erase(std::ranges::find(stars, cell)); }

}  // namespace

void ModeGameParams::ResetRandomState() {
  Random& chance = BoardChance();
  chance.Seed(static_cast<std::uint64_t>(id));
  // The goal is drawn before the chance; swapping the two would change both for an id.
  goalTargetParam = chance.Value();
  specialChanceParam = chance.Value();
}

// Runs linearly from min at p = 0 to max at p = 1. With 10, 20 and 0.25 it gives 12.5, which
// becomes 12, as the default rounding takes halves to the even number.
int ModeGameParams::ValueByParams(float p, int min, int max) {
  // The bounds come from the remote settings, and may lie as far apart as an int allows.
  return Nearest(static_cast<float>(min) + static_cast<float>(std::int64_t{max} - min) * p);
}

int ModeGameParams::goalTargetMinOption() { return KerrowaConfig::DCBlocksToWinMin(); }
int ModeGameParams::goalTargetMaxOption() { return KerrowaConfig::DCBlocksToWinMax(); }
int ModeGameParams::specialChanceMinOption() { return KerrowaConfig::DCSpecialBlockChanceMin(); }
int ModeGameParams::specialChanceMaxOption() { return KerrowaConfig::DCSpecialBlockChanceMax(); }
// Negative settings become 0 here and in the two limits below. A negative limit would keep the
// trimming loops in PrepareBoard picking from an empty list.
int ModeGameParams::MinBlocksOnField() { return std::max(0, KerrowaConfig::DCBlocksMin()); }
int ModeGameParams::MaxBlocksOnField() { return std::max(0, KerrowaConfig::DCBlocksMax()); }
int ModeGameParams::MaxBlocksPerRegion() { return std::max(0, KerrowaConfig::DCBlocksRegion()); }
bool ModeGameParams::IsHorizontalMirrored() { return KerrowaConfig::DCSynnetrical(); }

// The fallback maps the same draw onto the shipped range, so it takes no further draw and leaves
// the sequence unchanged.
int ModeGameParams::GoalTargetValue() const {
  const int goal = ValueByParams(goalTargetParam, goalTargetMinOption(), goalTargetMaxOption());
  if (goal > 0) return goal;
  // With no gem to collect, the challenge would be won before its first move.
  const int shipped = ValueByParams(goalTargetParam, KerrowaConfig::ShippedDCBlocksToWinMin(),
                                    KerrowaConfig::ShippedDCBlocksToWinMax());
  Log::Error("Config Data Error: a daily goal of {} gems is won before a move, the shipped goal of {} is used", goal,
             shipped);
  return shipped;
}

int ModeGameParams::SpecialChanceValue() const {
  return ValueByParams(specialChanceParam, specialChanceMinOption(), specialChanceMaxOption());
}

// Marks at most one figure per call, as it returns after the first hit. With a chance of 20, each
// figure's draw must fall below 0.2, so a bank of three gets a gem about 49 times in 100.
void DailyChallengeFigureProcessor::ProcessFigures(std::vector<FigureItem>& items) {
  Random& chance = BoardChance();
  for (FigureItem& item : items) {
    // Single cells get no gem and use up no draw.
    if (item.Value == "1") continue;
    const std::vector<Cell> cells = item.AsCoordsWithRotation();
    // A shape without a brick has nothing to mark.
    if (cells.empty()) continue;
    if (chance.Value() < static_cast<float>(params_.SpecialChanceValue()) / 100) {
      MarkPoint mark;
      mark.SetPoint(chance.Pick(cells));
      item.Marks.push_back(mark);
      return;
    }
  }
}

void DailyChallengeNewGameProcessor::PrepareBoard(const GameLogic::FieldAdapter& adapter) {
  params_.ResetRandomState();
  // The brick is spawned before its mark, because the game refuses a mark on an empty cell.
  PrepareBoard(
      adapter.GetFieldSize(), [&](Cell cell) { adapter.SpawnBrick(cell, true, std::nullopt); },
      [&](Cell cell) { adapter.SpawnMark(cell, MarkPoint::Info{}); });
}

// Scatters stars, removes duplicates, thins out crowded regions, then trims to the target. The
// regions assume a 9 × 9 board: columns, rows and 3 × 3 blocks.
void DailyChallengeNewGameProcessor::PrepareBoard(glm::ivec2 size, const std::function<void(Cell)>& spawnBrick,
                                                  const std::function<void(Cell)>& spawnMark) {
  Random& chance = BoardChance();
  const int fieldSize = size.x;
  int fieldHorizontalSize = size.y;
  bool mirrored = false;
  std::vector<FieldRegion> regions;
  for (int i = 0; i < fieldSize; ++i) regions.push_back({.x = i, .y = 0, .sizeX = 1, .sizeY = fieldSize});
  // A star's mirror copy stays in its row, so rows count doubled; a column's copies land in
  // another column.
  for (int i = 0; i < fieldSize; ++i) {
    regions.push_back({.x = 0, .y = i, .sizeX = fieldSize, .sizeY = 1, .horizontAffected = true});
  }
  for (int i = 0; i < fieldSize; ++i) {
    // Only the middle blocks, with x from 3 to 5, hold both a star and its copy.
    regions.push_back({.x = 3 * (i % 3), .y = 3 * (i / 3), .sizeX = 3, .sizeY = 3, .horizontAffected = i % 3 == 1});
  }
  const int least = ModeGameParams::MinBlocksOnField();
  const int most = ModeGameParams::MaxBlocksOnField();
  const int perRegion = ModeGameParams::MaxBlocksPerRegion();
  std::vector<Cell> stars;
  // Makes at most five attempts and accepts the fifth even if it falls short. Stars left from one
  // attempt stay for the next, while the target is drawn anew.
  for (int attempt = 0;; ++attempt) {
    const int target = ModeGameParams::ValueByParams(chance.Value(), least, most);
    if (ModeGameParams::IsHorizontalMirrored()) {
      // Columns 0 to 4 are drawn, the axis included; the copies fill the other side.
      fieldHorizontalSize = 5;
      mirrored = true;
    }
    // Twice the target, and never more than twice the cells: the remote settings may ask for billions.
    const int draws = std::min(Nearest(2.0f * static_cast<float>(target)), 2 * fieldSize * fieldHorizontalSize);
    for (int n = draws; n > 0; --n) {
      const int x = chance.Range(0, fieldHorizontalSize);
      stars.emplace_back(x, chance.Range(0, fieldSize));
    }
    // Keeps the order of first appearance, on which the later picks depend.
    std::vector<Cell> unique;
    for (Cell star : stars) {
      if (std::ranges::find(unique, star) == unique.end()) unique.push_back(star);
    }
    stars = std::move(unique);
    for (const FieldRegion& region : regions) {
      std::vector<Cell> inside;
      std::ranges::copy_if(stars, std::back_inserter(inside), [&](Cell c) { return region.Check(c); });
      // Thinning only removes stars, so regions handled earlier stay within the limit.
      while (Count(inside, mirrored && region.horizontAffected) > perRegion) {
        const Cell removed = chance.Pick(inside);
        RemoveOne(inside, removed);
        RemoveOne(stars, removed);
        Log::Info("Remove: ({}, {})", removed.x, removed.y);
      }
    }
    // Removing a mirrored star off the axis takes two from the count, so 21 with a target of 20
    // may end at 19.
    while (Count(stars, mirrored) > target) {
      const Cell removed = chance.Pick(stars);
      RemoveOne(stars, removed);
      Log::Info("Remove by target count:({}, {})", removed.x, removed.y);
    }
    const int got = Count(stars, mirrored);
    Log::Info("GENERATION RESULT ({}): generated {} from target {}", attempt, got, target);
    if (attempt >= 4 || got >= least) break;
  }
  for (Cell star : stars) {
    spawnBrick(star);
    spawnMark(star);
    // A star on the axis is its own mirror image and is spawned once.
    if (mirrored && star.x != kAxis) {
      const Cell copy{2 * kAxis - star.x, star.y};
      spawnBrick(copy);
      spawnMark(copy);
    }
  }
}

void DailyChallengeMergeProcessor::MergeBricks(const std::vector<MergingBricks>& bricks,
                                               const std::vector<Cell>& /*placed*/,
                                               ICachedValueObserved<GameStateBlocks>& state) {
  const int collected =
      static_cast<int>(std::ranges::count_if(bricks, [](const auto& b) { return b.brick.mark.has_value(); }));
  // Without a gem among the cleared bricks the record is left untouched.
  if (collected > 0) {
    CachedValueObservedStatic::ChangeValue(state, [&](GameStateBlocks& s) { s.Custom.value1 += collected; }, true);
  }
}

bool DailyChallengeWinProcessor::IsWinRequirementsMet(const GameStateBlocks& state) {
  // At least, not exactly: one clear may collect more gems than were still needed.
  return state.Custom.value1 >= params_.GoalTargetValue();
}

void DailyChallengeWinProcessor::ProcessWin(const GameIntent& intent, const GameStateBlocks& /*state*/) {
  if (!records_) return;
  // A day won again (a retry, a finished board resumed) completes nothing and collects nothing more.
  if (!records_->CompleteChallenge(intent.ChallengeId.value_or(params_.id))) return;
  // In other lobby variants the day is still completed, but no month win is counted.
  const auto lobby = KerrowaConfig::GetLobbyBehaviour();
  if (lobby != KerrowaConfig::LobbyVariant::LobbyMetagame && lobby != KerrowaConfig::LobbyVariant::LobbyMinigame) {
    return;
  }
  try {
    const auto gems = records_->CountMonthWin();
    // Events are listed from the first gem: an after of 3 logs index 2. No rise, or a count beyond
    // the list, logs nothing.
    if (gems.after > gems.before && gems.after <= static_cast<int>(kGemsCollectedEvents.size())) {
      records_->LogEvent(kGemsCollectedEvents[gems.after - 1]);
    }
  } catch (const std::exception& error) {
    // There is no stack to print: the message stands alone.
    Log::Error("{} | ", error.what());
  }
}

std::vector<std::shared_ptr<AbstractFiguresProcessor>> DailyChallengeLogicProvider::CreateFigureRules() {
  return {std::make_shared<DailyChallengeFigureProcessor>(params_)};
}
std::vector<std::shared_ptr<AbstractWinProcessor>> DailyChallengeLogicProvider::CreateWinProcessors() {
  return {std::make_shared<DailyChallengeWinProcessor>(params_, records_)};
}
std::vector<std::shared_ptr<AbstractMergeBricksProcessor>> DailyChallengeLogicProvider::CreateMergeBricksProcessors() {
  return {std::make_shared<DailyChallengeMergeProcessor>()};
}
std::vector<std::shared_ptr<AbstractNewGameProcessor>> DailyChallengeLogicProvider::CreateNewGameProcessor() {
  return {std::make_shared<DailyChallengeNewGameProcessor>(params_)};
}
void DailyChallengeLogicProvider::PopulateDataProvider(GameInitDataMap& map) {
  // Goes through GoalTargetValue, so the fallback for a goal below one applies to this data too.
  map.dailyChallengeData = std::make_shared<DailyChallengeGemsData>(params_.GoalTargetValue());
}

}  // namespace zen::BlockPuzzle
