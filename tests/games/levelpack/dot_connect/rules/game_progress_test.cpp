/*
 * Plays levels on a GameProgress and a small catalogue in memory, with no scene or popups, and
 * checks the stars, gifts, locks and saved records that result. A level is started before it is
 * completed; what the completion gave comes back as a LevelCompletion, while the totals stay in
 * the progress. The later tests take that state through Save and Load, including a save with
 * damaged parts.
 */
#include "games/levelpack/dot_connect/rules/game_progress.h"

#include <limits>

#include <gtest/gtest.h>

#include "engine/core/json.h"
#include "games/levelpack/dot_connect/dot_packs.h"
#include "support/engine/engine_test.h"

namespace zen::dot_connect {
namespace {

using levelpack::PackUnlockType;

// Pack "a" is open from the start, while "s" and "t" cost 2 stars each and sit in different
// bundles, so one star count reaches both prices at once. A completion points at a pack inside
// catalogue_, so the catalogue must keep its size after the constructor.
class DotGameProgressTest : public EngineTest {
 protected:
  DotGameProgressTest() {
    catalogue_.resize(2);
    catalogue_[0].packInfos = {MakePack("a", 4), MakePack("s", 2, PackUnlockType::Stars, 2)};
    catalogue_[1].packInfos = {MakePack("t", 2, PackUnlockType::Stars, 2)};
  }
  LevelData& Level(int index, int pack = 0) { return catalogue_[0].packInfos[pack].LevelDatas()[index]; }
  LevelCompletion Complete(int index, int levelsForGift = 2) {
    // Starting adds the level's save record and completing takes it out again, which is why
    // levelSaveDatas is empty after a completion.
    progress_.StartLevel(Level(index));
    return progress_.CompleteLevel(Level(index), 4, levelsForGift, catalogue_);
  }

  levelpack::Catalogue<LevelData> catalogue_;
  GameProgress progress_;
};

TEST_F(DotGameProgressTest, CompletionsGiveAStarOnceAGiftEachPeriodAndOpenTheLastPackAtThatPrice) {
  const LevelCompletion first = Complete(0);
  EXPECT_FALSE(first.alreadyEarned);
  EXPECT_TRUE(first.isNew);
  EXPECT_FALSE(first.giftAwarded);
  EXPECT_EQ(first.previousCount, 0);
  EXPECT_EQ(first.unlockedPack, nullptr);
  EXPECT_TRUE(progress_.HasEarnedStar(Level(0)));
  // The last completed index is 0, so index 1 is open and index 2 still locked.
  EXPECT_FALSE(progress_.IsLevelLocked(Level(1)));
  EXPECT_TRUE(progress_.IsLevelLocked(Level(2)));
  EXPECT_TRUE(progress_.levelSaveDatas.empty());

  // The second star reaches both Stars packs' price: the later one in catalogue order is the one announced.
  const LevelCompletion second = Complete(1);
  // The gift goes by the level's number, not by how many levels were completed: index 1 is level
  // 2, which closes a period of 2.
  EXPECT_TRUE(second.giftAwarded);
  EXPECT_EQ(progress_.hintAmount, 1);
  EXPECT_EQ(second.unlockedPack, &catalogue_[1].packInfos[0]);
  EXPECT_FALSE(progress_.IsPackLocked(catalogue_[0].packInfos[1]));

  // Again: no star, no gift, not new, and the last completed level stays.
  const LevelCompletion again = Complete(1);
  EXPECT_TRUE(again.alreadyEarned);
  EXPECT_FALSE(again.isNew);
  EXPECT_FALSE(again.giftAwarded);
  EXPECT_EQ(progress_.starAmount, 2);
  EXPECT_EQ(progress_.packLastCompletedLevel.LastCompleted("a"), 1);

  // A period of 0 gives nothing and divides by nothing.
  Complete(2, 0);
  EXPECT_EQ(progress_.hintAmount, 1);
  EXPECT_TRUE(Logged("The gift period is 0"));
  const LevelCompletion last = Complete(3, -1);
  EXPECT_TRUE(last.isLastLevel);
}

// Index 1 earns a star and a gift together, so both totals are raised while at the largest int,
// where a plain signed addition would overflow with undefined behaviour.
TEST_F(DotGameProgressTest, AmountsAsLargeAsAnIntGoesStayThere) {
  const Json saved{{"star_amount", std::numeric_limits<int>::max()}, {"hint_amount", std::numeric_limits<int>::max()}};
  progress_ = GameProgress::Load(&saved, 5);
  EXPECT_TRUE(Complete(1).giftAwarded);
  EXPECT_EQ(progress_.starAmount, std::numeric_limits<int>::max());
  EXPECT_EQ(progress_.hintAmount, std::numeric_limits<int>::max());
}

TEST_F(DotGameProgressTest, TheSaveKeepsItsOrderAndReadsBackWhole) {
  // Completed out of order: the statuses are index and status pairs in order of completion,
  // "1_1_0_1", and last_completed stays at the higher index 1.
  Complete(1);
  Complete(0);
  auto [save, type] = progress_.StartLevel(Level(2));
  EXPECT_EQ(type, GameStartType::New);
  (*save->placedLineSegments)[0] = {{0, 2}, {0, 1}, {0, 0}};
  // save points at the record inside progress_, so these changes reach the next Save without being
  // handed back.
  save->numMoves = 3;
  save->hintLineIndices = {1};
  progress_.packNumStarsEarned = {{"a", 7}};
  const Json saved = progress_.Save();
  // Comparing the text pins the order of the keys as well as their values. Cells are flat row and
  // column pairs: [0,2,0,1,0,0] is the line drawn above from its far dot, and the untouched second
  // line holds just its two dots.
  EXPECT_EQ(saved.dump(),
            R"({"num_stars_earned":[{"pack_id":"a","num_stars_earned":7}],)"
            R"("last_completed":[{"pack_id":"a","last_completed_level":1}],)"
            R"("level_statuses":[{"pack_id":"a","level_statuses":"1_1_0_1"}],)"
            R"("level_save_datas":[{"placed_line_segments":[[0,2,0,1,0,0],[1,0,1,2]],"num_moves":3,"hints":[1],)"
            R"("id":"a-2"}],"star_amount":2,"hint_amount":1})");

  GameProgress loaded = GameProgress::Load(&saved, 5);
  EXPECT_EQ(loaded.Save(), saved);
  auto [resumed, resumedType] = loaded.StartLevel(Level(2));
  EXPECT_EQ(resumedType, GameStartType::Continue);
  EXPECT_EQ(resumed->numMoves, 3);
  EXPECT_EQ(resumed->time, 0);
}

TEST_F(DotGameProgressTest, DamagedPartsOfASaveAreLeftOutAndTheRestStands) {
  // The 5 applies when there is no save at all; the unreadable "lots" below gives 0 instead.
  EXPECT_EQ(GameProgress::Load(nullptr, 5).hintAmount, 5);
  const Json saved = ParseJson(R"({
    "star_amount": 4,
    "level_statuses": [{"pack_id": "a", "level_statuses": "0_0_1_1"}, {"pack_id": "b", "level_statuses": "x_1"},
                       {"level_statuses": "0_1"}],
    "last_completed": [{"pack_id": "a", "last_completed_level": 1}],
    "level_save_datas": [{"id": "a-2", "placed_line_segments": [[0,0,1,1,0,2],[1,0,1,2]], "num_moves": 2},
                         {"id": "a-3", "num_moves": "many"}, {"placed_line_segments": []}],
    "hint_amount": "lots"
  })");
  // "0_0_1_1" reads as level 0 with status 0 and level 1 with status 1, so one star joins the 4
  // stored.
  GameProgress loaded = GameProgress::Load(&saved, 5);
  // A status 0 becomes a star once.
  EXPECT_EQ(loaded.starAmount, 5);
  EXPECT_TRUE(loaded.HasEarnedStar(Level(0)));
  EXPECT_TRUE(loaded.HasEarnedStar(Level(1)));
  EXPECT_EQ(loaded.packLevelStatuses.size(), 1u);
  // Only a-2 is kept: a-3 has text for its move count and the last entry has no id. Whether a
  // record fits its level is not asked until StartLevel.
  EXPECT_EQ(loaded.levelSaveDatas.size(), 1u);
  EXPECT_EQ(loaded.hintAmount, 0);
  // The 0 is written back as 1, so loading this save again does not add the star a second time.
  EXPECT_EQ(loaded.Save().at("level_statuses").dump(), R"([{"pack_id":"a","level_statuses":"0_1_1_1"}])");

  // The stored record of level a-2 runs off its dots, so the level starts over.
  auto [save, type] = loaded.StartLevel(Level(2));
  EXPECT_EQ(type, GameStartType::New);
  EXPECT_EQ(save->numMoves, 0);
  EXPECT_TRUE(Logged("does not fit it"));
}

}  // namespace
}  // namespace zen::dot_connect
