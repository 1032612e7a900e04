#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include "engine/core/json_codec.h"
#include "games/levelpack/block_escape/rules/level_data.h"
#include "games/levelpack/block_escape/rules/level_save_data.h"
#include "games/levelpack/packs/catalogue.h"
#include "games/levelpack/packs/progress.h"
#include "platform/analytics/game_events.h"

namespace zen::block_escape {

using PackInfo = levelpack::PackInfo<LevelData>;
using BundleInfo = levelpack::BundleInfo<LevelData>;
using Catalogue = levelpack::Catalogue<LevelData>;

/// What a completed level earned, and what the level-complete popup shows of it.
struct LevelCompletion {
  /// Completed for the first time.
  bool first = false;
  bool hadStar = false;
  /// Earned its star now: at most as many moves as the solution has.
  bool starNow = false;
  bool lastOfPack = false;
  /// Newly completed levels toward the next gift, before and after this one.
  int before = 0, after = 0;
  /// A hint gift is due: `after` reached the period, and the period is 1 or more.
  bool giftDue = false;
  /// The Stars pack that the new star opened, if any.
  PackInfo* unlockedPack = nullptr;
};

/// What block escape keeps of the player's way through its packs, saved under "game": the packs bought, the levels
/// starred, the last completed level of each pack, the saves of started levels and the count toward the next gift.
/// Plain rules: the game manager asks them, then tells the currencies, analytics and screens.
class GameProgress {
 public:
  static constexpr char SaveId[] = "game";

  std::set<std::string, std::less<>> unlockedPacks;
  std::set<std::string, std::less<>> starsEarned;
  levelpack::PackProgress packLastCompletedLevel;
  /// By level id.
  levelpack::LevelSaves<LevelSaveData> levelSaveDatas;
  int numLevelsCompleted = 0;

  /// {"unlocked_packs", "stars_earned", "last_completed", "level_save_datas", "num_levels_completed"}.
  Json Save() const;
  /// A member that does not read is logged and starts empty; the others stand.
  static GameProgress Load(const Json& saved);

  /// The level's save: resumed (Continue) when it was made on this version of the level and fits it, otherwise a new
  /// one in its place (New).
  std::pair<LevelSaveData*, GameStartType> StartLevel(const LevelData& level);

  bool IsLevelCompleted(const LevelData& level) const;
  bool IsLevelLocked(const LevelData& level) const;
  bool HasEarnedStar(const LevelData& level) const { return starsEarned.contains(level.Id()); }
  /// Stars packs open at `stars`; Coins packs once bought.
  bool IsPackLocked(const PackInfo& pack, int stars) const;

  /// Records the completion of the level in `movesMade` moves: its star, the pack's last completed level, the gift
  /// count (which starts again once a gift is due), and drops its save. `stars` is the amount before this level's
  /// star; `levelsForGift` below 1 gives no gift.
  LevelCompletion CompleteLevel(const LevelData& level, int levelCount, int movesMade, int stars, int levelsForGift,
                                Catalogue& catalogue);
};

}  // namespace zen::block_escape
