/*
 * Plays levels through the GameManager on the kit's managers and checks what is recorded, paid
 * out, shown and stored. StartLevel sets the active level, each drop goes through SetShapePlaced,
 * and the drop that fills the grid ends the level, pays the star and any gift and opens the
 * completion popup, whose action decides where the player goes next. Frames are run after these
 * steps, before their results on screens and popups are read. A derived fixture starts the same
 * managers from a stored document instead of an empty one.
 */
#include "games/levelpack/hexagon_blocks/game_manager.h"

#include <gtest/gtest.h>

#include "engine/canvas/canvas.h"
#include "engine/system/device.h"
#include "games/levelpack/hexagon_blocks/game_events.h"
#include "games/levelpack/kit/currency_manager.h"
#include "games/levelpack/kit/kit_scene.h"
#include "games/levelpack/kit/popup_manager.h"
#include "games/levelpack/kit/screen_manager.h"
#include "games/levelpack/packs/pack_manager_test.h"
#include "shell/shell.h"
#include "shell/storage/zentile_prefs.h"

namespace zen::hexagon_blocks {
namespace {

using levelpack::PackUnlockType;
using levelpack::PopupData;
using levelpack::TestPopup;

/// One row of two cells, each the cell of a shape: shape 0 at (0, 0), shape 1 at (1, 0).
constexpr char kTwoCells[] = "t1,0,False,1,2,2,3";

// The levels of a pack share one text, so they differ only by index. The lambda copies the text
// and so does not depend on this function's parameter after it returns.
PackInfo MakePack(std::string id, PackUnlockType type, int amount, int levels, std::string text = kTwoCells) {
  return levelpack::MakeTestPack<LevelData>(std::move(id), type, amount, levels, [text](int) { return text; });
}

/// The manager over the kit's managers and test screens and popups, with two bundles: the square one, whose first
/// pack has 26 levels and whose second opens at 1 star, and a triangle one with a pack that also opens at 1 star.
class HexGameManagerTest : public levelpack::PackManagerTest<GameEventManager> {
 protected:
  explicit HexGameManagerTest(std::string_view saved = {}) {
    const levelpack::KitPolicy& policy = levelpack::KitPolicy::HexBlocks();
    // The document has to be in the store before the managers are built, because they take their
    // state from it.
    if (!saved.empty()) Store(policy, saved);
    BuildMenus(policy, {"level_complete", "new_pack_unlocked", "not_enough_hints", "no_connection", "tutorial"});
    levelpack::CurrencySettings hints{.showNotEnoughCurrencyPopup = true,
                                      .notEnoughCurrencyPopupId = "not_enough_hints"};
    // The player starts with no stars and 1 hint. When hints run short, the settings name the
    // popup that says so.
    currencies_ = &managers_->Add<levelpack::CurrencyManager>(
        policy, std::vector<levelpack::CurrencyInfo>{{"stars", 0}, {"hints", 1, hints}});
    Catalogue catalogue(2);
    catalogue[0].packInfos = {MakePack("p", PackUnlockType::None, 0, 26), MakePack("s", PackUnlockType::Stars, 1, 2)};
    // The game mode sets this bundle apart: its pack costs the same 1 star as "s", but a star won
    // in the square bundle does not announce it.
    catalogue[1].gameMode = 1;
    catalogue[1].packInfos = {MakePack("t", PackUnlockType::Stars, 1, 2)};
    manager_ = &Scene().AddChild("game").Add<GameManager>(std::move(catalogue));
    RunFrames();
  }

  PackInfo& Pack(int index = 0) { return manager_->BundleInfos()[0].packInfos[index]; }
  LevelData& Level(int index) { return Pack().LevelDatas()[index]; }
  // Needs a started level, since there is no active level data to take shapes from before that.
  const Shape& ShapeOf(int index) { return manager_->ActiveLevelData()->Shapes()[index]; }
  void Start(int index) {
    manager_->StartLevel(Pack(), Level(index), "LevelSelect");
    RunFrames(2);
  }
  /// Both shapes at their places: the grid is full.
  void Win() {
    manager_->SetShapePlaced(ShapeOf(0), CellPos{0, 0});
    // This drop fills the grid, and the level completes with no further call.
    manager_->SetShapePlaced(ShapeOf(1), CellPos{1, 0});
    RunFrames();
  }
  void CloseCompletion(std::string action) {
    Popup("level_complete").HideWithAction(std::move(action));
    RunFrames(2);
  }

  GameManager* manager_ = nullptr;
  levelpack::CurrencyManager* currencies_ = nullptr;
};

TEST_F(HexGameManagerTest, DropsAreRecordedAndTheLastFreeCellCompletesTheLevel) {
  OpenLevelList();
  Start(0);
  EXPECT_TRUE(manager_->IsPlaying());
  ExpectFirstLevelShown();

  // Shape 1 goes on the cell of shape 0, which is allowed and counts as a move although it is not
  // the solution.
  manager_->SetShapePlaced(ShapeOf(1), CellPos{0, 0});
  manager_->SetShapePlaced(ShapeOf(1), std::nullopt);  // back to the tray: no move
  EXPECT_EQ(manager_->ActiveLevelSaveData()->moves, 1);
  EXPECT_FALSE(manager_->ActiveLevelSaveData()->placedCellPositions[1]);
  manager_->SetShapePlaced(ShapeOf(0), CellPos{0, 0});
  // Cell (1, 0) is still free, so the level goes on.
  EXPECT_FALSE(Popup("level_complete").IsShowing());
  manager_->SetShapePlaced(ShapeOf(1), CellPos{1, 0});
  RunFrames();
  EXPECT_FALSE(manager_->IsPlaying());
  // Three drops count: shape 1 on the wrong cell, shape 0, and shape 1 again. Taking shape 1 back
  // does not.
  EXPECT_EQ(events_.Last("Game_End").Payload.At("move_count"), "3");
  EXPECT_EQ(currencies_->GetAmount("stars"), 1);
  ASSERT_TRUE(Popup("level_complete").IsShowing());
  ASSERT_EQ(Popup("level_complete").shownWith.size(), 7u);
  EXPECT_FALSE(Shown<bool>("level_complete", 0));  // not the last level
  EXPECT_TRUE(Shown<bool>("level_complete", 1));   // new
  EXPECT_FALSE(Shown<bool>("level_complete", 2));  // no gift
  EXPECT_EQ(Shown<int>("level_complete", 3), 0);
  EXPECT_EQ(Shown<int>("level_complete", 4), 1);
  // A completed level keeps no save, so playing it again starts from an empty grid.
  EXPECT_TRUE(manager_->Progress().levelSaveDatas.empty());
  // The star reached the price of the square bundle's Stars pack, not the triangle one's.
  EXPECT_EQ(manager_->UnlockedPack(), &Pack(1));
  // A newly opened pack takes precedence: its popup shows in place of the next level.
  CloseCompletion("next_level");
  EXPECT_TRUE(Popup("new_pack_unlocked").IsShowing());
  EXPECT_EQ(Shown<PackInfo*>("new_pack_unlocked", 0), &Pack(1));
}

TEST_F(HexGameManagerTest, EveryDropIsStoredAtOnce) {
  const levelpack::KitPolicy& policy = levelpack::KitPolicy::HexBlocks();
  Start(0);
  manager_->SetShapePlaced(ShapeOf(1), CellPos{1, 0});
  // Read with no frame run in between, so the write must happen inside SetShapePlaced. Each shape
  // has a pair of numbers, -1,-1 while in the tray: here shape 0 is in the tray and shape 1 at (1,
  // 0).
  EXPECT_NE(StoredText(policy).find(R"("placed_cell_positions":"-1,-1,1,0")"), std::string::npos) << StoredText(policy);
  manager_->SetShapePlaced(ShapeOf(1), std::nullopt);
  // Taking a shape back is stored too, although it is not counted as a move.
  EXPECT_NE(StoredText(policy).find(R"("placed_cell_positions":"-1,-1,-1,-1")"), std::string::npos);
}

TEST_F(HexGameManagerTest, TheTwentyFifthNewLevelGivesAGiftAndARepeatGivesNothing) {
  // Indices 0 to 24 are levels 1 to 25. Each gives one star, and level 25 alone adds 3 hints to
  // the starting 1.
  for (int index = 0; index < 25; ++index) {
    Start(index);
    Win();
    Popup("level_complete").Hide(true);
    RunFrames();
  }
  EXPECT_EQ(currencies_->GetAmount("stars"), 25);
  EXPECT_EQ(currencies_->GetAmount("hints"), 1 + 3);
  // The level's number still closes the gift period, but it is no longer new, so neither stars nor
  // hints change.
  Start(24);
  Win();
  EXPECT_FALSE(Shown<bool>("level_complete", 1));
  EXPECT_FALSE(Shown<bool>("level_complete", 2));
  EXPECT_EQ(currencies_->GetAmount("stars"), 25);
  EXPECT_EQ(currencies_->GetAmount("hints"), 4);
  // Not the pack's last level: "next_level" starts the 26th, whose "next_level" then has nowhere to go.
  CloseCompletion("next_level");
  EXPECT_EQ(manager_->ActiveLevelData(), &Level(25));
  Win();
  EXPECT_TRUE(Shown<bool>("level_complete", 0));
  CloseCompletion("next_level");
  // The finished level stays the active one after it ends, so IsPlaying, not ActiveLevelData,
  // tells whether a level is running.
  EXPECT_EQ(manager_->ActiveLevelData(), &Level(25));
  EXPECT_FALSE(manager_->IsPlaying());
}

TEST_F(HexGameManagerTest, AGiftPeriodOfZeroGivesNoGiftAndDividesByNothing) {
  // Level 1 modulo a period of 0 would be an integer division by zero, so the period has to be
  // tested before the division. The popup is still given the 0 as its period.
  manager_->numLevelsForGift = 0;
  Start(0);
  Win();
  EXPECT_FALSE(Shown<bool>("level_complete", 2));
  EXPECT_EQ(Shown<int>("level_complete", 5), 0);
  EXPECT_EQ(currencies_->GetAmount("hints"), 1);
}

TEST_F(HexGameManagerTest, WithoutALevelEveryStepLogsAndChangesNothing) {
  // Made by hand, because without an active level there are no shapes to borrow.
  const Shape shape{.index = 0, .cellPositions = {{0, 0}}};
  manager_->SetShapePlaced(shape, CellPos{0, 0});
  EXPECT_FALSE(manager_->TryUseHint());
  manager_->ResetActiveLevel();
  manager_->GameEndEvent(GameEndReason::Discontinue, "Main");
  for (const char* step : {"SetShapePlaced", "TryUseHint", "ResetActiveLevel", "GameEndEvent"}) {
    EXPECT_TRUE(Logged(std::string("[GameManager] ") + step + " | Level data is null")) << step;
  }
  Start(0);
  // The level has shapes 0 and 1 only. An index outside them must be refused before it is used on
  // the placed positions, and the refused drop counts as no move.
  manager_->SetShapePlaced(Shape{.index = 7, .cellPositions = {{0, 0}}}, CellPos{0, 0});
  EXPECT_TRUE(Logged("[GameManager] SetShapePlaced | The level has no shape 7"));
  EXPECT_EQ(manager_->ActiveLevelSaveData()->moves, 0);
}

TEST_F(HexGameManagerTest, HintsGoToNeededShapesNotInPlaceAndResetKeepsThem) {
  Start(0);
  manager_->SetShapePlaced(ShapeOf(0), CellPos{0, 0});  // at its solution place
  // Shape 0 already stands where the solution has it, so the hint goes to shape 1, whose index is
  // returned.
  EXPECT_EQ(manager_->TryUseHint(), 1);
  EXPECT_EQ(currencies_->GetAmount("hints"), 0);
  // Both needed shapes are in place or hinted: nothing to hint, nothing spent, no popup.
  EXPECT_EQ(manager_->TryUseHint(), std::nullopt);
  EXPECT_FALSE(Popup("not_enough_hints").IsShowing());

  manager_->ResetActiveLevel();
  // The reset empties the placements but keeps the hint that was paid for and the move already
  // made.
  const LevelSaveData& save = *manager_->ActiveLevelSaveData();
  EXPECT_FALSE(save.placedCellPositions[0]);
  EXPECT_EQ(save.hintsPlaced, std::vector<int>{1});
  EXPECT_EQ(save.moves, 1);
}

TEST_F(HexGameManagerTest, WithoutHintsOfflineTellsOfTheConnectionAndOnlineOffersTheVideo) {
  Start(0);
  // Spends the single starting hint, so both attempts below find none.
  currencies_->TrySpend("hints", 1);
  Slot<Device>().forcedReachability = false;
  EXPECT_EQ(manager_->TryUseHint(), std::nullopt);
  RunFrames();
  EXPECT_TRUE(Popup("no_connection").IsShowing());
  EXPECT_FALSE(Popup("not_enough_hints").IsShowing());
  // The first popup is closed so that the second attempt is judged on its own.
  Popup("no_connection").Hide(true);
  RunFrames();

  Slot<Device>().forcedReachability = true;
  EXPECT_EQ(manager_->TryUseHint(), std::nullopt);
  RunFrames();
  EXPECT_TRUE(Popup("not_enough_hints").IsShowing());
  // Neither attempt may leave a hint in the record, since none was paid for.
  EXPECT_TRUE(manager_->ActiveLevelSaveData()->hintsPlaced.empty());
}

TEST_F(HexGameManagerTest, LocksFollowTheLastCompletedLevelAndTheStarCount) {
  EXPECT_FALSE(manager_->IsLevelLocked(Level(0)));
  EXPECT_FALSE(manager_->IsLevelLocked(Level(1)) && !manager_->IsLevelLocked(Level(2)));
  EXPECT_TRUE(manager_->IsLevelLocked(Level(1)));
  EXPECT_TRUE(manager_->IsPackLocked(Pack(1)));
  Start(0);
  Win();
  // The last completed index is now 0, which opens index 1 and nothing beyond it. The same win
  // brought the 1 star that pack "s" costs.
  EXPECT_FALSE(manager_->IsLevelLocked(Level(1)));
  EXPECT_TRUE(manager_->IsLevelLocked(Level(2)));
  EXPECT_FALSE(manager_->IsPackLocked(Pack(1)));
  EXPECT_EQ(manager_->GetNumCompletedLevels(Pack()), 1);
  EXPECT_FLOAT_EQ(manager_->GetPackProgress(Pack()), 1.0f / 26);
  // The switch overrides the order of levels: index 9 is far past the last completed one and still
  // opens.
  manager_->unlockAllLevels = true;
  EXPECT_FALSE(manager_->IsLevelLocked(Level(9)));
}

TEST_F(HexGameManagerTest, TheCompletionPopupsActionsLeadBackOrNowhere) {
  // The level list has to be open first, so that closing the popup has a list to go back to.
  OpenLevelList();
  Start(0);
  Win();
  // Closed without an action, the popup leads back to the level list, even though this win also
  // opened a pack.
  Popup("level_complete").Hide(false, {});
  RunFrames(2);
  EXPECT_EQ(screenManager_->CurrentScreenId(), levelpack::ScreenIds::kPackLevels);
  Start(1);
  Win();
  // A replay stays on the game screen with the same level active.
  CloseCompletion("replay");
  EXPECT_EQ(screenManager_->CurrentScreenId(), levelpack::ScreenIds::kGame);
  EXPECT_EQ(manager_->ActiveLevelData(), &Level(1));
  Start(2);
  Win();
  CloseCompletion("back_to_bundle_list");
  EXPECT_EQ(screenManager_->CurrentScreenId(), levelpack::ScreenIds::kBundles);
}

// Runs the base fixture on a stored document. In it level 0 is the last completed, which opens
// level 1, and pack "s" is already unlocked with 1 star and no hints in hand. Records are found by
// pack id and level index, as in "p_1"; "p_4" has no data and is passed over.
class HexGameManagerSavedTest : public HexGameManagerTest {
 protected:
  // Level 1 of pack "p" is half filled; level 2's save is of an older version of the level, level 3's does not fit.
  HexGameManagerSavedTest()
      : HexGameManagerTest(R"({"game": {"unlocked_packs": ["s"],
          "last_completed": [{"pack_id": "p", "last_completed_level": 0}],
          "level_save_datas": [
            {"id": "p_1", "data": {"timestamp": "t1", "placed_cell_positions": "-1,-1,1,0", "hints_placed": [0],
                                   "time": 12.5, "moves": 2}},
            {"id": "p_2", "data": {"timestamp": "t0", "placed_cell_positions": "-1,-1,1,0", "hints_placed": [],
                                   "time": 3, "moves": 1}},
            {"id": "p_3", "data": {"timestamp": "t1", "placed_cell_positions": "0,0,0,0", "hints_placed": [],
                                   "time": 3, "moves": 1}},
            {"id": "p_4"}]},
          "currency_manager": {"amounts": {"stars": 1, "hints": 0}}})") {}
};

TEST_F(HexGameManagerSavedTest, AMatchingSaveContinuesAndAnOlderOrUnfittingOneStartsNew) {
  EXPECT_FALSE(manager_->IsLevelLocked(Level(1)));
  Start(1);
  EXPECT_EQ(events_.Last("Game_Start").ArgumentValue, "continue");
  const LevelSaveData& save = *manager_->ActiveLevelSaveData();
  EXPECT_EQ(save.placedCellPositions[1], (CellPos{1, 0}));
  EXPECT_EQ(save.hintsPlaced, std::vector<int>{0});
  // The tolerance leaves room for time that passes during the frames Start runs.
  EXPECT_NEAR(save.time, 12.5f, 0.1f);
  // Level 2's save has another timestamp than the level's text, and level 3's puts both shapes on
  // cell (0, 0). Both saves place shape 1, so an empty position shows that nothing of them was
  // taken over.
  for (const int index : {2, 3}) {
    Start(index);
    EXPECT_EQ(events_.Last("Game_Start").ArgumentValue, "new") << index;
    EXPECT_FALSE(manager_->ActiveLevelSaveData()->placedCellPositions[1]) << index;
  }
  // Continued and new starts count alike: levels 1, 2 and 3 make 3.
  EXPECT_EQ(ZentilePrefs::GetInt("GameCountOverall"), 3);
  EXPECT_TRUE(Logged("Passing over a saved level without its id or data"));

  // What the player did is written back with the packs that were saved.
  Start(1);
  // Shape 1 is still at (1, 0) from the save, so this one drop fills the grid and completes level
  // 1. That moves the last completed index from 0 to 1.
  manager_->SetShapePlaced(ShapeOf(0), CellPos{0, 0});
  RunFrames();
  const Json saved = manager_->Save();
  EXPECT_EQ(saved.at("unlocked_packs"), Json::array({"s"}));
  EXPECT_EQ(saved.at("last_completed").at(0).at("last_completed_level"), 1);
}

}  // namespace
}  // namespace zen::hexagon_blocks
