/*
 * Drives the level flow of the game manager without a board: starting, leaving, winning,
 * replaying, hints and the opening of packs. The fixture sets remote values first, then menus and
 * currencies, and adds the manager last with one bundle of three small packs. A win is acted out
 * by moving the blocks in the active save and sending the event that a board would send. The tests
 * read the outcome from the popups' arguments, the reported events and the currency amounts.
 */
#include "games/levelpack/block_escape/game_manager.h"

#include <gtest/gtest.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/input.h"
#include "games/levelpack/block_escape/escape_packs.h"
#include "games/levelpack/block_escape/game_events.h"
#include "games/levelpack/kit/currency_manager.h"
#include "games/levelpack/kit/kit_scene.h"
#include "games/levelpack/kit/popup_manager.h"
#include "games/levelpack/kit/screen_manager.h"
#include "games/levelpack/packs/pack_manager_test.h"
#include "shell/shell.h"
#include "shell/storage/zentile_prefs.h"

namespace zen::block_escape {
namespace {

using levelpack::PackUnlockType;
using levelpack::PopupData;
using levelpack::TestPopup;

class GameManagerTest : public levelpack::PackManagerTest<GameEventManager> {
 protected:
  /// With `remote`, remote values that hold from the start.
  explicit GameManagerTest(std::string_view remote = {}) {
    // Remote values come before everything else, so that the manager already finds them when it is
    // built.
    if (!remote.empty()) SetRemote(remote);
    const levelpack::KitPolicy& policy = levelpack::KitPolicy::BlockEscape();
    BuildMenus(policy, {"level_complete", "new_pack_unlocked", "not_enough_coins", "tutorial"});
    currencies_ = &managers_->Add<levelpack::CurrencyManager>(
        policy, std::vector<levelpack::CurrencyInfo>{{"stars", 0}, {"hints", 1}},
        levelpack::CurrencyConfiguration{.startingHints = 1, .rewardedVideoHints = 1});
    Catalogue catalogue(1);
    // One pack for each way of unlocking: "p" is open, "s" opens once 1 star is reached, and "c"
    // must be bought for 1 star.
    catalogue[0].packInfos = {MakePack("p", PackUnlockType::None, 0, 3), MakePack("s", PackUnlockType::Stars, 1, 2),
                              MakePack("c", PackUnlockType::Coins, 1, 2)};
    manager_ = &Scene().AddChild("game").Add<GameManager>(std::move(catalogue));
    RunFrames();
  }

  PackInfo& Pack(int index = 0) { return manager_->BundleInfos()[0].packInfos[index]; }
  LevelData& Level(int index) { return Pack().LevelDatas()[index]; }
  // Goes straight to the manager, past the level list, so a locked pack or level does not stop a
  // test from starting it.
  void Start(int index) {
    manager_->StartLevel(Pack(), Level(index), GameManager::LevelSelectScreen);
    RunFrames(2);
  }
  /// Plays the solution, block 1 down and block 0 out, with so many wasted moves, and the board's report of the win.
  void Win(int wasted = 0) {
    // Needs an active save, so Start must come first. Two moves are the solution itself, so Win()
    // is on target and Win(1) ends at 3 moves, one too many for the star.
    manager_->ActiveLevelSaveData()->MoveBlock(1, {2, 0});
    manager_->ActiveLevelSaveData()->MoveBlock(0, {4, 3});
    manager_->ActiveLevelSaveData()->movesMade += wasted;
    GameEventManager::Instance()->SendEvent(GameEventManager::ActiveLevelCompleted, {});
    RunFrames();
  }

  GameManager* manager_ = nullptr;
  levelpack::CurrencyManager* currencies_ = nullptr;
};

TEST_F(GameManagerTest, ALevelStartsBehindTheInterstitialAndIsReportedOnce) {
  OpenLevelList();
  Start(0);
  EXPECT_TRUE(manager_->IsPlaying());
  ExpectFirstLevelShown();
  EXPECT_EQ(events_.Last("Game_Start").Payload.At("difficulty"), "p");

  manager_->ActiveLevelSaveData()->MoveBlock(1, {2, 0});
  // Time has to pass while the level is played, so that the save has something to keep besides the
  // move.
  RunFor(std::chrono::seconds(3));
  Slot<Input>().PressKey(Key::Back);
  RunFrames();
  EXPECT_EQ(events_.Last("Game_End").ArgumentValue, "discontinue");
  EXPECT_EQ(events_.Last("Game_End").Payload.At("details"), "1,1,0");
  // The manager's pointer is cleared on leaving, but the progress keeps the save, as the second
  // start below shows.
  EXPECT_EQ(manager_->ActiveLevelSaveData(), nullptr);
  // Leaving drops the active save: a late report of a win is logged and changes nothing.
  GameEventManager::Instance()->SendEvent(GameEventManager::ActiveLevelCompleted, {});
  RunFrames();
  EXPECT_TRUE(Logged("[GameManager] ActiveLevelCompleted | Data is null"));
  EXPECT_FALSE(Popup("level_complete").IsShowing());

  Start(0);
  // The level goes on with its one move and at least the 3 seconds already played, and is reported
  // as continued.
  EXPECT_EQ(manager_->ActiveLevelSaveData()->movesMade, 1);
  EXPECT_GE(manager_->ActiveLevelSaveData()->time, 3.0f);
  EXPECT_EQ(events_.Last("Game_Start").ArgumentValue, "continue");
}

TEST_F(GameManagerTest, AWinOnTargetEarnsAStarOpensTheNextLevelAndShowsWhatItEarned) {
  Start(0);
  Win();
  EXPECT_FALSE(manager_->IsPlaying());
  EXPECT_EQ(currencies_->GetAmount("stars"), 1);
  EXPECT_TRUE(manager_->HasEarnedStar(Level(0)));
  EXPECT_FALSE(manager_->IsLevelLocked(Level(1)));
  // The score is 2 for a win with the star; a win without it is reported as 1 in the next test.
  EXPECT_EQ(events_.Last("Game_End").Payload.At("score"), "2");
  ASSERT_TRUE(Popup("level_complete").IsShowing());
  // The popup takes its arguments by position, so the count is checked before single places are
  // read by index.
  ASSERT_EQ(Popup("level_complete").shownWith.size(), 10u);
  EXPECT_TRUE(Shown<bool>("level_complete", 0));  // first
  EXPECT_TRUE(Shown<bool>("level_complete", 2));  // star now
  EXPECT_EQ(Shown<int>("level_complete", 5), 1);  // after
  EXPECT_EQ(Shown<int>("level_complete", 6), 5);  // levels for a gift
  EXPECT_EQ(Shown<int>("level_complete", 8), 2);  // solution moves
  // The star reached the Stars pack's price: "next_level" offers that pack instead.
  EXPECT_EQ(manager_->UnlockedPack(), &Pack(1));
  EXPECT_FALSE(manager_->IsPackLocked(Pack(1)));
  Popup("level_complete").HideWithAction("next_level");
  RunFrames();
  EXPECT_TRUE(Popup("new_pack_unlocked").IsShowing());
  // The popup gets the pack by pointer, so this must be the manager's own entry and not a copy.
  EXPECT_EQ(Shown<PackInfo*>("new_pack_unlocked", 0), &Pack(1));
}

TEST_F(GameManagerTest, NextLevelAndReplayStartFreshSaves) {
  Start(0);
  // Three moves against a solution of two: the level is completed, but no star is earned.
  Win(1);
  EXPECT_EQ(currencies_->GetAmount("stars"), 0);
  EXPECT_EQ(events_.Last("Game_End").Payload.At("score"), "1");
  Popup("level_complete").HideWithAction("replay");
  RunFrames(2);
  EXPECT_EQ(manager_->ActiveLevelData(), &Level(0));
  // A completed level leaves no save behind, so the replay begins at 0 moves and not at the 3 of
  // the win.
  EXPECT_EQ(manager_->ActiveLevelSaveData()->movesMade, 0);
  Win(1);
  Popup("level_complete").HideWithAction("next_level");
  RunFrames(2);
  // No pack was opened this time, so the action leads to the next level and not to the offer of a
  // pack.
  EXPECT_EQ(manager_->ActiveLevelData(), &Level(1));
  EXPECT_EQ(events_.Last("Game_Start").ScreenName, GameManager::WinScreen);
}

TEST_F(GameManagerTest, AHintIsBoughtOnceALevelAndACoinsPackWithStars) {
  Start(0);
  EXPECT_TRUE(manager_->TryUseHint());
  // The only hint went to the first call, and the second is refused without the amount falling
  // below zero.
  EXPECT_FALSE(manager_->TryUseHint());
  EXPECT_EQ(currencies_->GetAmount("hints"), 0);
  Start(1);
  // Another level would allow a hint again, but none is left, so the player is told so in a popup.
  EXPECT_FALSE(manager_->TryUseHint());
  EXPECT_TRUE(Popup("not_enough_coins").IsShowing());

  EXPECT_TRUE(manager_->IsPackLocked(Pack(2)));
  // With no star the purchase fails and the pack stays locked. After one is given the purchase
  // succeeds and spends it, unlike a Stars pack, which only needs the stars to be there.
  EXPECT_FALSE(manager_->TryUnlockPackWithCoins(Pack(2)));
  currencies_->Give("stars", 1);
  EXPECT_TRUE(manager_->TryUnlockPackWithCoins(Pack(2)));
  EXPECT_FALSE(manager_->IsPackLocked(Pack(2)));
  EXPECT_EQ(currencies_->GetAmount("stars"), 0);
}

class GameManagerRemoteTest : public GameManagerTest {
 protected:
  // The values go through the base constructor because the manager is built there; setting them in
  // this body would be too late.
  GameManagerRemoteTest()
      : GameManagerTest(R"({"block_escape_config": {"levels_for_gift": 0, "pack_prices": {"s": 0, "p": 3}}})") {}
};

TEST_F(GameManagerRemoteTest, APartialRecordFromTheServerGivesNoGiftAtAPeriodOfZeroAndSetsItsPrices) {
  EXPECT_EQ(manager_->NumLevelsForReward(), 0);
  EXPECT_EQ(manager_->NumHintsRewarded(), 1);  // from the shipped record
  // A price of 0 opens the Stars pack for a player with no star at all.
  EXPECT_FALSE(manager_->IsPackLocked(Pack(1)));
  // Pack "p" was made free of any lock, and the served price of 3 alone locks it.
  EXPECT_TRUE(manager_->IsPackLocked(Pack(0)));
  for (int index = 0; index < 2; ++index) {
    Start(index);
    Win();
    EXPECT_EQ(Shown<int>("level_complete", 6), 0);
    // Hidden without an action, so that neither a replay nor a next level starts by itself between
    // the rounds.
    Popup("level_complete").Hide(true);
    RunFrames();
  }
  // The count goes on, and nothing divides by the period.
  EXPECT_EQ(manager_->Progress().numLevelsCompleted, 2);
}

}  // namespace
}  // namespace zen::block_escape
