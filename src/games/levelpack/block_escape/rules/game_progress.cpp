/*
 * Keeps the player's progress through the packs and turns it to and from JSON. StartLevel hands
 * out a pointer to a save held in levelSaveDatas, and CompleteLevel works out the outcome, updates
 * the records and erases that save. It notes which level earned a star, but giving the star is
 * left to the caller.
 */
#include "games/levelpack/block_escape/rules/game_progress.h"

#include "engine/core/json.h"
#include "engine/core/log.h"

namespace zen::block_escape {

Json GameProgress::Save() const {
  return Json::object({{"unlocked_packs", ToJson(unlockedPacks)},
                       {"stars_earned", ToJson(starsEarned)},
                       {"last_completed", packLastCompletedLevel.Save()},
                       {"level_save_datas", levelpack::SaveLevelSaves(levelSaveDatas)},
                       {"num_levels_completed", numLevelsCompleted}});
}

GameProgress GameProgress::Load(const Json& saved) {
  GameProgress progress;
  // If this returns false, the two members below are not read and keep their defaults.
  if (!levelpack::LoadPackProgressMembers(saved, progress)) return progress;
  levelpack::ReadSavedMember(saved, "stars_earned", progress.starsEarned);
  levelpack::ReadSavedMember(saved, "num_levels_completed", progress.numLevelsCompleted);
  return progress;
}

std::pair<LevelSaveData*, GameStartType> GameProgress::StartLevel(const LevelData& level) {
  return levelpack::StartLevelSave(levelSaveDatas, level);
}

bool GameProgress::IsLevelCompleted(const LevelData& level) const {
  return packLastCompletedLevel.IsLevelCompleted(level.PackId(), level.LevelIndex());
}

bool GameProgress::IsLevelLocked(const LevelData& level) const {
  return packLastCompletedLevel.IsLevelLocked(level.PackId(), level.LevelIndex());
}

bool GameProgress::IsPackLocked(const PackInfo& pack, int stars) const {
  return levelpack::IsPackLocked(pack, stars, unlockedPacks, levelpack::CoinsPacks::Bought);
}

LevelCompletion GameProgress::CompleteLevel(const LevelData& level, int levelCount, int movesMade, int stars,
                                            int levelsForGift, Catalogue& catalogue) {
  LevelCompletion completion;
  // A pack with no completed level gives -1, so level 0 counts as a first completion.
  const int lastCompleted = packLastCompletedLevel.LastCompleted(level.PackId()).value_or(-1);
  completion.first = lastCompleted < level.LevelIndex();
  // Read before the insert below, which would make every new star look like an old one.
  completion.hadStar = HasEarnedStar(level);
  completion.starNow = !completion.hadStar && movesMade <= static_cast<int>(level.MovesToComplete().size());
  completion.lastOfPack = level.LevelIndex() + 1 >= levelCount;

  completion.before = numLevelsCompleted;
  // Replays do not count towards the gift.
  if (completion.first) ++numLevelsCompleted;
  completion.after = numLevelsCompleted;

  if (completion.starNow) {
    starsEarned.insert(level.Id());
    // The stars passed in do not include the one just earned, hence the + 1.
    completion.unlockedPack = levelpack::NewlyOpenedPack(catalogue, stars + 1);
  }
  // A period that the server lowered below the count gives its gift at once, rather than never.
  completion.giftDue = levelsForGift >= 1 && completion.after >= levelsForGift;
  // With a period of 5 and a count of 4, a first completion gives before 4 and after 5, and the
  // count restarts at 0. The completion keeps the 5.
  if (completion.giftDue) numLevelsCompleted = 0;

  packLastCompletedLevel.SetCompleted(level.PackId(), level.LevelIndex());
  // Pointers to this save end here, so a caller that still needs it must copy it first.
  levelSaveDatas.erase(level.Id());
  return completion;
}

}  // namespace zen::block_escape
