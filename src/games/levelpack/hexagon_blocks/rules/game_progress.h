#pragma once

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/json_codec.h"
#include "games/levelpack/hexagon_blocks/rules/level_data.h"
#include "games/levelpack/hexagon_blocks/rules/level_save_data.h"
#include "games/levelpack/packs/catalogue.h"
#include "games/levelpack/packs/progress.h"
#include "platform/analytics/game_events.h"

namespace zen::hexagon_blocks {

using PackInfo = levelpack::PackInfo<LevelData>;
using BundleInfo = levelpack::BundleInfo<LevelData>;

/// What a completed level earned, and what the level-complete popup shows of it.
struct LevelCompletion {
  bool isLastLevel = false;
  /// Beyond the pack's last completed level.
  bool isNew = false;
  /// A gift of hints is due: a new level whose number is a multiple of the gift period.
  bool gift = false;
  /// Completed for the first time, so it earns a star.
  bool star = false;
  /// The pack's completed levels before this one, and this level's number.
  int before = 0, number = 0;
  /// The Stars pack that the new star opened, if any.
  PackInfo* unlockedPack = nullptr;
};

/// What hexagon blocks keeps of the player's way through the packs of one grid mode, saved under "game": the last
/// completed level of each pack and the saves of started levels. Plain rules: the game manager asks them, then tells
/// the currencies, analytics and screens.
class GameProgress {
 public:
  static constexpr char SaveId[] = "game";

  /// Read and written back, and nothing else: stars open packs by themselves.
  std::set<std::string, std::less<>> unlockedPacks;
  levelpack::PackProgress packLastCompletedLevel;
  levelpack::LevelSaves<LevelSaveData> levelSaveDatas;

  /// {"unlocked_packs", "last_completed", "level_save_datas"}.
  Json Save() const;
  /// A member that does not read is logged and starts empty; the others stand.
  static GameProgress Load(const Json& saved);

  /// The level's save: resumed (Continue) when it was made on this version of the level and fits it, otherwise a new
  /// one in its place (New). Throws LevelDataError for a level that does not parse.
  std::pair<LevelSaveData*, GameStartType> StartLevel(const LevelData& level) {
    return levelpack::StartLevelSave(levelSaveDatas, level);
  }

  bool IsLevelCompleted(const LevelData& level) const {
    return packLastCompletedLevel.IsLevelCompleted(level.PackId(), level.LevelIndex());
  }
  bool IsLevelLocked(const LevelData& level) const {
    return packLastCompletedLevel.IsLevelLocked(level.PackId(), level.LevelIndex());
  }

  /// Records the completion: a first one earns a star (`stars` is the amount before it), which may open a Stars pack
  /// of the bundles of `gameMode`; the pack's last completed level rises and the level's save is dropped.
  /// `levelsForGift` below 1 gives no gift.
  LevelCompletion CompleteLevel(const LevelData& level, int levelCount, int stars, int levelsForGift,
                                levelpack::Catalogue<LevelData>& catalogue, int gameMode);
};

/// The shapes that a hint may show, by index: the ones the solution needs, unless the shape already lies at its
/// solution place or its hint shows.
std::vector<int> HintCandidates(const LevelData& level, const LevelSaveData& save);

/// Whether some free cell of the level is not covered by the shapes that the save places on it.
bool AnyFreeCellLeft(const LevelData& level, const LevelSaveData& save);

}  // namespace zen::hexagon_blocks
