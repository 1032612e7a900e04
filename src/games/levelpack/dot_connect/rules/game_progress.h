#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/json_text.h"
#include "games/levelpack/dot_connect/rules/level_data.h"
#include "games/levelpack/dot_connect/rules/level_save_data.h"
#include "games/levelpack/packs/progress.h"
#include "platform/analytics/game_events.h"

namespace zen::dot_connect {

using PackInfo = levelpack::PackInfo<LevelData>;
using BundleInfo = levelpack::BundleInfo<LevelData>;

/// What a completed level earned, in the order the level-complete popup takes it.
struct LevelCompletion {
  bool isLastLevel = false;
  bool alreadyEarned = false;
  /// Completed beyond the pack's last completed level.
  bool isNew = false;
  bool giftAwarded = false;
  /// The pack's last completed index + 1 before this completion.
  int previousCount = 0;
  /// The Stars pack that the new star opened, if any.
  PackInfo* unlockedPack = nullptr;
};

/// What dot connect keeps of the player's way through its packs, saved under "game": stars and hints, the last
/// completed level and the level statuses of each pack, and the records of started, unfinished levels. Every
/// table keeps the order in which its entries came, and saves in it.
class GameProgress {
 public:
  static constexpr char SaveId[] = "game";
  /// A level's status once its star is earned.
  static constexpr int kStarred = 1;

  int starAmount = 0;
  int hintAmount = 0;
  levelpack::PackProgress packLastCompletedLevel;
  /// By pack: (level index, status), for each completed level.
  std::vector<std::pair<std::string, std::vector<std::pair<int, int>>>> packLevelStatuses;
  /// Carried from the save to the save; nothing changes it.
  std::vector<std::pair<std::string, int>> packNumStarsEarned;
  /// By level id. Shared with the grid, which keeps the record of the level on the board up to date.
  std::vector<std::pair<std::string, std::shared_ptr<LevelSaveData>>> levelSaveDatas;

  /// {"num_stars_earned", "last_completed", "level_statuses", "level_save_datas", "star_amount", "hint_amount"}.
  Json Save() const;
  /// What `Save` wrote. A member or entry that does not read is logged and passed over; the others stand. A stored
  /// status 0 becomes 1 and adds a star. Without a save, `startingHints` hints.
  static GameProgress Load(const Json* saved, int startingHints);

  std::shared_ptr<LevelSaveData> FindSave(std::string_view levelId) const;
  void DropSave(std::string_view levelId);
  /// The level's record: resumed (Continue) when one is stored and fits the level, otherwise a new one in its place
  /// (New). Throws LevelDataError for a level that does not parse.
  std::pair<std::shared_ptr<LevelSaveData>, GameStartType> StartLevel(const LevelData& level);

  /// The level's status, when it is completed.
  std::optional<int> Status(const LevelData& level) const;
  bool IsLevelCompleted(const LevelData& level) const { return Status(level).has_value(); }
  bool HasEarnedStar(const LevelData& level) const { return Status(level) == kStarred; }
  bool IsLevelLocked(const LevelData& level) const;
  bool IsPackLocked(const PackInfo& pack) const;

  /// Records the completion: the star when it is the first (and the Stars pack it opens), a gift hint when a new
  /// level closes a period of `levelsForGift` (none for a period below 1), the pack's last completed level, the
  /// status, and drops the level's record.
  LevelCompletion CompleteLevel(const LevelData& level, int levelCount, int levelsForGift,
                                levelpack::Catalogue<LevelData>& catalogue);

 private:
  std::vector<std::pair<int, int>>& StatusesOf(const std::string& packId);
};

}  // namespace zen::dot_connect
