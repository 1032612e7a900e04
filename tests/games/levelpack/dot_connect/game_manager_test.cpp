#include "games/levelpack/dot_connect/game_manager.h"

#include <limits>

#include <gtest/gtest.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/input.h"
#include "games/levelpack/dot_connect/dot_packs.h"
#include "games/levelpack/dot_connect/game_events.h"
#include "games/levelpack/kit/kit_scene.h"
#include "games/levelpack/kit/popup_manager.h"
#include "games/levelpack/kit/screen_manager.h"
#include "games/levelpack/packs/pack_manager_test.h"
#include "shell/shell.h"
#include "shell/storage/zentile_prefs.h"

namespace zen::dot_connect {
namespace {

using levelpack::PackUnlockType;
using levelpack::PopupData;
namespace ScreenIds = levelpack::ScreenIds;
using levelpack::TestPopup;

/// The manager on the kit's managers, with screens and popups that only keep what they were given. No grid: the
/// tests send the grid's report of a finished level themselves.
class DotGameManagerTest : public levelpack::PackManagerTest<GameEventManager> {
 protected:
  DotGameManagerTest() { Build(); }

  void Build(int numLevelsForGift = 2) {
    BuildMenus(levelpack::KitPolicy::DotConnect(),
               {"level_complete", "new_pack_unlocked", "not_enough_hints", "no_connection", "tutorial"});
    screenManager_->hooks = {.endGame = [this] { manager_->GameEndEvent(GameEndReason::Discontinue, "Main"); },
                             .afterPop = [this] { manager_->OnLevelLeft(); }};
    levelpack::Catalogue<LevelData> catalogue(2);
    catalogue[0].packInfos = {MakePack("p", 3), MakePack("s", 1, PackUnlockType::Stars, 1)};
    catalogue[1].packInfos = {MakePack("t", 1, PackUnlockType::Stars, 1)};
    manager_ = &Scene().AddChild("game").Add<GameManager>(std::move(catalogue));
    manager_->numLevelsForGift = numLevelsForGift;
    RunFrames();
  }

  PackInfo& Pack(int index = 0, int bundle = 0) { return manager_->BundleInfos()[bundle].packInfos[index]; }
  LevelData& Level(int index) { return Pack().LevelDatas()[index]; }
  void Start(int index) {
    OpenLevelList();
    manager_->StartLevel(Pack(), Level(index), "LevelSelect");
    RunFrames(2);
  }
  void Win(int moves = 4) {
    GameEventManager::Instance()->SendActiveLevelCompleted(moves);
    RunFrames();
  }
  void Close(const std::string& id, PopupData data) {
    Popup(id).Hide(false, std::move(data));
    RunFrames(2);
  }

  GameManager* manager_ = nullptr;
};

TEST_F(DotGameManagerTest, ALevelStartsBehindTheInterstitialAndALeftLevelContinues) {
  EXPECT_EQ(manager_->HintAmount(), 5);
  EXPECT_EQ(manager_->StarAmount(), 0);
  Start(0);
  EXPECT_TRUE(manager_->IsPlaying());
  ExpectFirstLevelShown();
  EXPECT_TRUE(manager_->IsShowingBanner());
  const auto started = events_.Last("Game_Start");
  EXPECT_EQ(started.ArgumentValue, "new");
  EXPECT_EQ(started.Payload.At("difficulty"), "p");
  EXPECT_EQ(started.Payload.At("count_overall"), "1");

  manager_->ActiveLevelSaveData()->numMoves = 2;
  RunFor(std::chrono::seconds(3));
  Slot<Input>().PressKey(Key::Back);
  RunFrames();
  EXPECT_FALSE(manager_->IsPlaying());
  EXPECT_FALSE(manager_->IsShowingBanner());
  const auto ended = events_.Last("Game_End");
  EXPECT_EQ(ended.ArgumentValue, "discontinue");
  EXPECT_EQ(ended.Payload.At("move_count"), "2");

  Start(0);
  EXPECT_EQ(events_.Last("Game_Start").ArgumentValue, "continue");
  EXPECT_EQ(events_.Last("Game_Start").Payload.At("count_overall"), "2");
  EXPECT_EQ(manager_->ActiveLevelSaveData()->numMoves, 2);
}

// A damaged store may hold the largest count of starts: it is reported as it stands, and grows no further.
TEST_F(DotGameManagerTest, AStartCountAtItsLargestStaysThere) {
  ZentilePrefs::SetInt(levelpack::kGameCountOverall, std::numeric_limits<int>::max());
  Start(0);
  EXPECT_EQ(events_.Last("Game_Start").Payload.At("count_overall"), "2147483647");
  EXPECT_EQ(ZentilePrefs::GetInt(levelpack::kGameCountOverall), std::numeric_limits<int>::max());
}

TEST_F(DotGameManagerTest, AWinGivesTheStarTheGiftAndThePopupItsTenValues) {
  Start(1);
  Win(5);
  EXPECT_FALSE(manager_->IsPlaying());
  EXPECT_EQ(manager_->StarAmount(), 1);
  EXPECT_TRUE(manager_->HasEarnedStar(Level(1)));
  EXPECT_EQ(events_.Last("Game_End").ArgumentValue, "win");
  ASSERT_TRUE(Popup("level_complete").IsShowing());
  ASSERT_EQ(Popup("level_complete").shownWith.size(), 10u);
  EXPECT_FALSE(Shown<bool>("level_complete", 0));  // last level
  EXPECT_EQ(Shown<int>("level_complete", 1), 5);   // moves
  EXPECT_EQ(Shown<int>("level_complete", 2), 2);   // lines
  EXPECT_FALSE(Shown<bool>("level_complete", 3));  // already earned
  EXPECT_TRUE(Shown<bool>("level_complete", 4));   // new
  EXPECT_TRUE(Shown<bool>("level_complete", 5));   // gift: level 2 closes a period of 2
  EXPECT_EQ(Shown<int>("level_complete", 6), 0);   // previous count
  EXPECT_EQ(Shown<int>("level_complete", 7), 2);   // level number
  EXPECT_EQ(Shown<int>("level_complete", 8), 2);   // gift period
  EXPECT_EQ(Shown<int>("level_complete", 9), 3);   // levels in the pack
  EXPECT_EQ(manager_->HintAmount(), 6);
  // The first star reached both Stars packs' price; the later bundle's is announced, instead of the next level.
  EXPECT_EQ(manager_->UnlockedPack(), &Pack(0, 1));
  Close("level_complete", {std::string("next_level")});
  EXPECT_TRUE(Popup("new_pack_unlocked").IsShowing());
  EXPECT_EQ(Shown<PackInfo*>("new_pack_unlocked", 0), &Pack(0, 1));

  // Replayed, the level starts a fresh record, and a second win gives neither a star nor a gift.
  manager_->StartLevel(Pack(), Level(1), "Win");
  RunFrames(2);
  EXPECT_EQ(events_.Last("Game_Start").ArgumentValue, "new");
  Win();
  EXPECT_EQ(manager_->StarAmount(), 1);
  EXPECT_EQ(manager_->HintAmount(), 6);
  EXPECT_TRUE(Shown<bool>("level_complete", 3));
  EXPECT_EQ(manager_->UnlockedPack(), nullptr);
}

TEST_F(DotGameManagerTest, TheLevelCompletePopupsChoicesLeadOnAndNoNextLevelLeadsToTheBundles) {
  Start(2);
  Win();
  EXPECT_TRUE(Shown<bool>("level_complete", 0));
  // Closed without data, as the back key closes it, it goes back to the level list.
  Close("level_complete", {});
  EXPECT_EQ(screenManager_->CurrentScreenId(), ScreenIds::kPackLevels);
  EXPECT_FALSE(manager_->IsShowingBanner());

  // With no level after the last, "next level" leaves the finished board for the bundles.
  Start(2);
  Win();
  Close("level_complete", {std::string("next_level")});
  EXPECT_EQ(screenManager_->CurrentScreenId(), ScreenIds::kBundles);
  EXPECT_FALSE(manager_->IsShowingBanner());

  Start(0);
  Win();
  Close("level_complete", {std::string("replay")});
  EXPECT_EQ(manager_->ActiveLevelData(), &Level(0));
  EXPECT_TRUE(manager_->IsPlaying());
  Win();
  Close("level_complete", {std::string("next_level")});
  EXPECT_EQ(manager_->ActiveLevelData(), &Level(1));
  EXPECT_EQ(events_.Last("Game_Start").ScreenName, "Win");
  EXPECT_TRUE(manager_->IsShowingBanner());
}

TEST_F(DotGameManagerTest, WithoutHintsTheHintButtonOffersAVideoOrSaysThereIsNone) {
  Start(0);
  manager_->GiveHints(-5);
  manager_->ShowHint();
  RunFrames();
  EXPECT_TRUE(Popup("no_connection").IsShowing());
  // There is no grid to lay the hint on: it is not paid for.
  manager_->GiveHints(1);
  manager_->ShowHint();
  EXPECT_EQ(manager_->HintAmount(), 1);
}

TEST_F(DotGameManagerTest, AReportWithoutALevelOrAMoveCountChangesNothing) {
  Win();
  EXPECT_TRUE(Logged("[GameManager] ActiveLevelCompleted | There is no active level"));
  manager_->NextLevel();
  EXPECT_TRUE(Logged("[GameManager] NextLevel | There is no active level"));
  Start(0);
  GameEventManager::Instance()->SendEvent(GameEventManager::ActiveLevelCompleted, {std::string("four")});
  RunFrames();
  EXPECT_FALSE(Popup("level_complete").IsShowing());
  EXPECT_EQ(manager_->StarAmount(), 0);
}

TEST_F(DotGameManagerTest, StarsStatusesAndHintsOutliveARestart) {
  Start(0);
  Win();
  manager_->GiveHints(2);
  Start(1);
  // What a kill would leave: the document as the last change wrote it.
  const Json stored = ParseJson(StoredText(levelpack::KitPolicy::DotConnect())).at("game");
  EXPECT_EQ(stored.at("star_amount"), 1);
  EXPECT_EQ(stored.at("hint_amount"), 7);
  EXPECT_EQ(stored.at("level_statuses").dump(), R"([{"pack_id":"p","level_statuses":"0_1"}])");
  manager_->ActiveLevelSaveData()->numMoves = 3;
  Restart();
  Build();
  EXPECT_EQ(manager_->StarAmount(), 1);
  EXPECT_EQ(manager_->HintAmount(), 7);
  EXPECT_TRUE(manager_->HasEarnedStar(Level(0)));
  EXPECT_FALSE(manager_->IsLevelLocked(Level(1)));
  EXPECT_TRUE(manager_->IsLevelLocked(Level(2)));
  Start(1);
  EXPECT_EQ(events_.Last("Game_Start").ArgumentValue, "continue");
  EXPECT_EQ(manager_->ActiveLevelSaveData()->numMoves, 3);
}

}  // namespace
}  // namespace zen::dot_connect
