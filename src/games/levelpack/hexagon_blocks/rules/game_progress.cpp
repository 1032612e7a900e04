/*
 * Turns a finished level into rewards and progress, and tells from a level and its save which
 * hints may show and whether free cells remain. CompleteLevel compares the level with the pack's
 * progress before changing it, so its result describes the step the player has just made. The two
 * free functions only read, and both rely on the save listing placements by shape index.
 */
#include "games/levelpack/hexagon_blocks/rules/game_progress.h"

#include <algorithm>

#include "engine/core/json.h"
#include "engine/core/log.h"

namespace zen::hexagon_blocks {

Json GameProgress::Save() const {
  return Json::object({{"unlocked_packs", ToJson(unlockedPacks)},
                       {"last_completed", packLastCompletedLevel.Save()},
                       {"level_save_datas", levelpack::SaveLevelSaves(levelSaveDatas)}});
}

GameProgress GameProgress::Load(const Json& saved) {
  GameProgress progress;
  levelpack::LoadPackProgressMembers(saved, progress);
  return progress;
}

LevelCompletion GameProgress::CompleteLevel(const LevelData& level, int levelCount, int stars, int levelsForGift,
                                            levelpack::Catalogue<LevelData>& catalogue, int gameMode) {
  LevelCompletion completion;
  // A pack with no completed level counts as -1, so its first level gives before 0 and number 1.
  // Replaying index 2 when the last is 6 gives number 3 and before 7, and is not new.
  const int last = packLastCompletedLevel.LastCompleted(level.PackId()).value_or(-1);
  const int index = level.LevelIndex();
  completion.number = index + 1;
  completion.before = last + 1;
  completion.isNew = index > last;
  completion.isLastLevel = completion.number == levelCount;
  // The test for at least 1 comes first, so a period of 0 never becomes a divisor. With a period
  // of 5, a new level of index 4 has number 5 and is due a gift.
  completion.gift = completion.isNew && levelsForGift >= 1 && completion.number % levelsForGift == 0;
  completion.star = !IsLevelCompleted(level);
  if (completion.star) {
    // `stars` does not yet hold the star just earned, hence the + 1.
    completion.unlockedPack = levelpack::NewlyOpenedPack<LevelData>(
        catalogue, stars + 1, [gameMode](const BundleInfo& bundle) { return bundle.gameMode == gameMode; });
    packLastCompletedLevel.SetCompleted(level.PackId(), index);
  }
  // Replays drop their save too, so the next start is a new one.
  levelSaveDatas.erase(level.Id());
  return completion;
}

std::vector<int> HintCandidates(const LevelData& level, const LevelSaveData& save) {
  const std::vector<Shape>& shapes = level.Shapes();
  const auto needed = std::ranges::count_if(shapes, &Shape::isNeededToSolve);
  std::vector<int> candidates;
  // The needed shapes have the lowest indexes, so their count can end the loop.
  for (int index = 0; index < needed && index < static_cast<int>(shapes.size()); ++index) {
    // A save with fewer entries than the level has shapes counts the rest as not placed.
    const auto& placed = index < static_cast<int>(save.placedCellPositions.size()) ? save.placedCellPositions[index]
                                                                                   : std::optional<CellPos>();
    if (placed && *placed == shapes[index].Anchor()) continue;
    if (std::ranges::find(save.hintsPlaced, index) != save.hintsPlaced.end()) continue;
    candidates.push_back(index);
  }
  return candidates;
}

bool AnyFreeCellLeft(const LevelData& level, const LevelSaveData& save) {
  const ParsedLevel& parsed = level.Parsed();
  std::vector<std::vector<bool>> covered(parsed.yCells, std::vector<bool>(parsed.xCells, false));
  for (std::size_t index = 0; index < save.placedCellPositions.size(); ++index) {
    if (!save.placedCellPositions[index]) continue;
    const auto cells = parsed.PlaceOfShape(static_cast<int>(index), *save.placedCellPositions[index]);
    // A placement that does not fit the level covers nothing.
    for (const CellPos cell : cells.value_or(std::vector<CellPos>{})) covered[cell.y][cell.x] = true;
  }
  for (int y = 0; y < parsed.yCells; ++y) {
    for (int x = 0; x < parsed.xCells; ++x) {
      if (parsed.gridCellTypes[y][x] == CellType::Normal && !covered[y][x]) return true;
    }
  }
  return false;
}

}  // namespace zen::hexagon_blocks
