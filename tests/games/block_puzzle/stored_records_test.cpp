#include "games/block_puzzle/rules/stored_records.h"

#include <filesystem>
#include <fstream>

#include "engine/system/files.h"
#include "games/block_puzzle/block_puzzle_test.h"

namespace zen::BlockPuzzle {
namespace {

using CachedValueObservedStatic::ChangeValue;

class StoredRecordsTest : public BlockPuzzleTest {
 protected:
  static FilePath File(std::string_view key) {
    return DataPath() / "ZentileSimpleStorage/block_puzzle" / (std::string(key) + ".json");
  }
};

TEST_F(StoredRecordsTest, TheRecordsLieUnderTheirKeysAndComeBackAtTheNextStart) {
  {
    SavesManager saves;
    SettingsManager settings;
    EXPECT_EQ(saves.UserInfo.Key(), "user_UserData");
    EXPECT_EQ(saves.CurrentGameState.Key(), "game_GameStateBlocks");
    EXPECT_EQ(saves.StatsInfo.Key(), "stats_UserStats");
    EXPECT_EQ(settings.GameOptions.Key(), "data_Data");
    EXPECT_TRUE(settings.GameOptions.Value()->SoundsEnable);
    ChangeValue(saves.UserInfo, [](UserData& user) { user.MaxScore = 120; }, true);
    ChangeValue(
        saves.CurrentGameState,
        [](GameStateBlocks& state) {
          state.field = "01";
          state.figures = {FigureItem{.Name = "duo", .Value = "11", .Rotation = 90}};
          state.Marks = {MarkPoint{.x = 1, .y = 0, .info = {.Value = 0, .GemType = 2}}};
          state.Custom.Mode = GameLogic::Mode::StarCollect;
        },
        true);
    ChangeValue(settings.GameOptions, [](GameOptionsData& options) { options.MusicEnable = false; }, true);
  }
  const std::string game = Slot<Files>().Read(File("game_GameStateBlocks"));
  EXPECT_THAT(game, testing::HasSubstr(R"("figures":[{"Name":"duo","Value":"11","Rotation":90.0,"Marks":[],)"));
  EXPECT_THAT(game, testing::HasSubstr(R"("Marks":[{"x":1,"y":0,"info":{"Value":0,"GemType":2}}])"));
  EXPECT_THAT(game, testing::HasSubstr(R"("Custom":{"Mode":1,"value1":0})"));
  Restart();
  ZentileSimpleStorage::Instance().SetPrefix("block_puzzle");
  SavesManager saves;
  SettingsManager settings;
  EXPECT_EQ(saves.UserInfo.Value()->MaxScore, 120);
  EXPECT_EQ(saves.CurrentGameState.Value()->figures.at(0).Rotation, 90);
  EXPECT_EQ(saves.CurrentGameState.Value()->Marks.at(0).info.GemType, 2);
  EXPECT_FALSE(settings.GameOptions.Value()->MusicEnable);
}

TEST_F(StoredRecordsTest, AStateReadsItsFieldWithoutLineFeeds) {
  GameStateBlocks state;
  state.field = "10\n01\n";
  EXPECT_EQ(state.GetField(), (std::vector<int>{1, 0, 0, 1}));
  state.SetField({1, 2, 0});
  EXPECT_EQ(state.field, "100");
  EXPECT_TRUE(state.IsActiveState());
  EXPECT_FALSE(GameStateBlocks(GameLogic::Mode::StarCollect).IsActiveState());
}

}  // namespace
}  // namespace zen::BlockPuzzle
