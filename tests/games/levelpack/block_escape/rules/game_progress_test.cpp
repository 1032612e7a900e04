/*
 * Checks the rules of progress without any scene: stars, gift counts, pack locks, saves in play
 * and the JSON they are kept in. The fixture holds a catalogue with one pack of eight small levels
 * and two locked packs, and its Complete helper starts and finishes a level in one step. Progress
 * builds up from call to call within a test, so the order of completions matters.
 */
#include "games/levelpack/block_escape/rules/game_progress.h"

#include <gtest/gtest.h>

#include "engine/core/json.h"
#include "games/levelpack/block_escape/escape_packs.h"
#include "support/engine/engine_test.h"

namespace zen::block_escape {
namespace {

class GameProgressTest : public EngineTest {
 protected:
  GameProgressTest() {
    catalogue_.resize(1);
    catalogue_[0].packInfos = {MakePack("p", levelpack::PackUnlockType::None, 0, 8),
                               MakePack("four", levelpack::PackUnlockType::Stars, 4, 2),
                               MakePack("bought", levelpack::PackUnlockType::Coins, 4, 2)};
  }

  // The stars passed in are those held before this win. The default period of 5 is also what
  // decides when the count starts over in the tests that do not give one.
  LevelCompletion Complete(int index, int moves, int stars = 0, int levelsForGift = 5) {
    const LevelData& level = Pack().LevelDatas()[index];
    progress_.StartLevel(level);
    return progress_.CompleteLevel(level, Pack().LevelCount(), moves, stars, levelsForGift, catalogue_);
  }
  PackInfo& Pack() { return catalogue_[0].packInfos[0]; }

  Catalogue catalogue_;
  GameProgress progress_;
};

TEST_F(GameProgressTest, AStarNeedsNoMoreMovesThanTheSolutionAndComesOnce) {
  // The solution takes 2 moves: 3 are too many, exactly 2 earn the star, and a later win in 1 move
  // earns no second one.
  const LevelCompletion over = Complete(0, 3);
  EXPECT_TRUE(over.first);
  EXPECT_FALSE(over.starNow);
  const LevelCompletion exact = Complete(0, 2);
  EXPECT_FALSE(exact.first);
  EXPECT_TRUE(exact.starNow);
  EXPECT_TRUE(progress_.HasEarnedStar(Pack().LevelDatas()[0]));
  const LevelCompletion again = Complete(0, 1);
  EXPECT_TRUE(again.hadStar);
  EXPECT_FALSE(again.starNow);
  // Finishing a level opens the one after it and no further.
  EXPECT_FALSE(progress_.IsLevelLocked(Pack().LevelDatas()[1]));
  EXPECT_TRUE(progress_.IsLevelLocked(Pack().LevelDatas()[2]));
  // The save is removed on completion. Its key is the pack's id and the level's index, "p_0" for
  // the first.
  EXPECT_FALSE(progress_.levelSaveDatas.contains("p_0"));
}

TEST_F(GameProgressTest, AnEarlierLevelAddsNoGiftProgressAndKeepsTheLastIndex) {
  // Seven first completions at a period of 5: the fifth gives the gift and sets the count to 0,
  // and the last two bring it to 2.
  for (int index = 0; index <= 6; ++index) Complete(index, 9);
  const int count = progress_.numLevelsCompleted;
  const LevelCompletion replay = Complete(4, 9);
  EXPECT_FALSE(replay.first);
  EXPECT_EQ(replay.before, count);
  EXPECT_EQ(replay.after, count);
  // The replay of level 4 must not move the mark back, or levels already opened would lock again.
  EXPECT_EQ(progress_.packLastCompletedLevel.LastCompleted("p"), 6);
  EXPECT_TRUE(Complete(7, 9).lastOfPack);
}

TEST_F(GameProgressTest, TheGiftIsDueWhenTheCountReachesThePeriodAndNeverBelowOne) {
  const int periods[] = {3, 3, 3};
  std::vector<bool> due;
  for (int index = 0; index < 3; ++index) due.push_back(Complete(index, 9, 0, periods[index]).giftDue);
  EXPECT_EQ(due, (std::vector<bool>{false, false, true}));
  EXPECT_EQ(progress_.numLevelsCompleted, 0);

  // A period lowered below the count gives the gift at once; one below 1 never does, nor divides by it.
  Complete(3, 9, 0, 5);
  Complete(4, 9, 0, 5);
  EXPECT_TRUE(Complete(5, 9, 0, 1).giftDue);
  EXPECT_FALSE(Complete(6, 9, 0, 0).giftDue);
  EXPECT_FALSE(Complete(7, 9, 0, -3).giftDue);
  EXPECT_EQ(progress_.numLevelsCompleted, 2);
}

TEST_F(GameProgressTest, TheStarThatReachesAPacksPriceOpensIt) {
  EXPECT_TRUE(progress_.IsPackLocked(catalogue_[0].packInfos[1], 3));
  // Three stars held plus the one from this win make 4, the price of pack "four".
  const LevelCompletion completion = Complete(0, 2, 3);
  ASSERT_NE(completion.unlockedPack, nullptr);
  EXPECT_EQ(completion.unlockedPack->packId, "four");
  EXPECT_FALSE(progress_.IsPackLocked(catalogue_[0].packInfos[1], 4));
  // The Coins pack at the same price opens only once bought.
  EXPECT_TRUE(progress_.IsPackLocked(catalogue_[0].packInfos[2], 4));
  progress_.unlockedPacks.insert("bought");
  EXPECT_FALSE(progress_.IsPackLocked(catalogue_[0].packInfos[2], 0));
  // Nine moves earn no star, so the total stays at 4 and a pack that is already open is not
  // announced again.
  EXPECT_EQ(Complete(1, 9, 4).unlockedPack, nullptr);
}

TEST_F(GameProgressTest, ASaveIsResumedOnlyOnItsOwnVersionOfTheLevelAndWhenItFits) {
  const LevelData& level = Pack().LevelDatas()[0];
  auto [save, type] = progress_.StartLevel(level);
  EXPECT_EQ(type, GameStartType::New);
  save->MoveBlock(1, {2, 0});
  EXPECT_EQ(progress_.StartLevel(level).second, GameStartType::Continue);
  // Starting again hands back the stored save and not a copy made earlier, so the move made
  // through the pointer above is in it.
  EXPECT_EQ(progress_.StartLevel(level).first->movesMade, 1);

  // The level text begins with v1, so a save marked v0 belongs to another version and is replaced
  // by a new one with no moves.
  progress_.levelSaveDatas.at("p_0").timestamp = "v0";
  EXPECT_EQ(progress_.StartLevel(level).second, GameStartType::New);
  EXPECT_EQ(progress_.levelSaveDatas.at("p_0").movesMade, 0);

  progress_.levelSaveDatas.at("p_0").blockPositions[1] = {2, 4};  // off the top
  EXPECT_EQ(progress_.StartLevel(level).second, GameStartType::New);
  // A position that does not fit the board throws the whole save away, and block 1 is back where
  // the level puts it.
  EXPECT_EQ(progress_.levelSaveDatas.at("p_0").blockPositions[1], (Pos{2, 2}));
}

TEST_F(GameProgressTest, TheSavedDictionaryReadsBackAndADamagedMemberStartsEmpty) {
  Complete(0, 2);
  progress_.unlockedPacks.insert("bought");
  progress_.StartLevel(Pack().LevelDatas()[1]).first->MoveBlock(1, {2, 0});
  const Json saved = progress_.Save();
  std::vector<std::string> keys;
  for (const auto& [key, value] : saved.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"unlocked_packs", "stars_earned", "last_completed", "level_save_datas",
                                            "num_levels_completed"}));
  // Level 0 was completed and so has no save; the first entry is the level that is still in play.
  EXPECT_EQ(saved["level_save_datas"][0]["id"], "p_1");
  // Loading and saving again must give equal JSON, so nothing is lost or altered on the way.
  EXPECT_EQ(GameProgress::Load(saved).Save(), saved);

  Json damaged = saved;
  damaged["stars_earned"] = "all of them";
  // This entry has text where a number belongs. It is dropped by itself, and the good save of
  // "p_1" beside it is kept.
  damaged["level_save_datas"].push_back(Json::object({{"id", "p_2"}, {"data", {{"moves_made", "x"}}}}));
  const GameProgress loaded = GameProgress::Load(damaged);
  EXPECT_TRUE(loaded.starsEarned.empty());
  EXPECT_EQ(loaded.unlockedPacks, progress_.unlockedPacks);
  EXPECT_EQ(loaded.levelSaveDatas.size(), 1u);
  EXPECT_TRUE(Logged("The saved stars_earned do not read"));
  // A list in place of the whole dictionary also loads, as progress without any saves.
  EXPECT_TRUE(GameProgress::Load(Json::array()).levelSaveDatas.empty());
}

}  // namespace
}  // namespace zen::block_escape
