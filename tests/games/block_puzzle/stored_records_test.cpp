/*
 * Checks that the block puzzle's saved records and shipped records read back as the game expects.
 * The first test writes through the managers, looks at the stored JSON, restarts the app and reads
 * the same values through new managers. The others work on one record at a time: the text form of
 * the playing field, and the shipped options and figure catalogue, including one that cannot be
 * read.
 */
#include "games/block_puzzle/rules/stored_records.h"

#include <filesystem>
#include <fstream>

#include "engine/system/files.h"
#include "engine/system/resources.h"
#include "games/block_puzzle/block_puzzle_test.h"
#include "games/block_puzzle/meta/shipped_records.h"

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
    // These managers live only inside this block, so the file is read and the app restarted after
    // they are gone.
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
  // Reads the raw file, so that a renamed member or a changed order of members fails here even if
  // the code could still read its own output.
  const std::string game = Slot<Files>().Read(File("game_GameStateBlocks"));
  EXPECT_THAT(game, testing::HasSubstr(R"("figures":[{"Name":"duo","Value":"11","Rotation":90.0,"Marks":[],)"));
  EXPECT_THAT(game, testing::HasSubstr(R"("Marks":[{"x":1,"y":0,"info":{"Value":0,"GemType":2}}])"));
  EXPECT_THAT(game, testing::HasSubstr(R"("Custom":{"Mode":1,"value1":0})"));
  Restart();
  // The prefix is set before the managers are built, because they read their records under it;
  // File names the same block_puzzle folder.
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
  // The line feeds are skipped and the rows join up: "10" and "01" become 1, 0, 0, 1.
  EXPECT_EQ(state.GetField(), (std::vector<int>{1, 0, 0, 1}));
  state.SetField({1, 2, 0});
  // Only a 1 is written as a brick here; the 2 becomes a 0.
  EXPECT_EQ(state.field, "100");
  EXPECT_TRUE(state.IsActiveState());
  // A state that has been given a mode but no field does not count as a game to continue.
  EXPECT_FALSE(GameStateBlocks(GameLogic::Mode::StarCollect).IsActiveState());
}

TEST_F(StoredRecordsTest, TheShippedRecordsGiveTheDefaultsAndAMissingOneIsLoggedAndFresh) {
  const SettingsManager settings(ReadShippedRecord<GameOptionsConfig>("The default options"),
                                 ReadShippedRecord<FiguresConfig>("The figure catalogue"));
  const auto& catalogue = settings.Logic.Value().FiguresSets;
  ASSERT_FALSE(catalogue.empty());
  EXPECT_EQ(catalogue.front().From, 0);
  for (const auto& level : catalogue) {
    EXPECT_TRUE(std::ranges::all_of(level.Set.Figures, [](const auto& figure) { return HasBrick(figure.Value); }));
  }
  EXPECT_TRUE(settings.GameOptions.Value()->SoundsEnable);
  EXPECT_TRUE(settings.GameOptions.Value()->NotificationsEnable);

  // The record's defaults are the server keys' offline values.
  const GameConfig config;
  EXPECT_EQ(config.Scoring.RewardByPlacing, KerrowaConfig::RewardByPlacing());
  EXPECT_EQ(config.Scoring.RewardByClearing, KerrowaConfig::RewardByClearing());
  EXPECT_EQ(config.Scoring.RewardByCombo, KerrowaConfig::RewardByCombo());
  EXPECT_EQ(config.Scoring.RewardByStreak, KerrowaConfig::RewardByStreak());
  EXPECT_EQ(config.OneValidMoveRule, KerrowaConfig::OneValidMoveRule());
  EXPECT_EQ(config.NudgeDelay, KerrowaConfig::NudgeDelay());
  EXPECT_EQ(config.AdNewUserCooldown, KerrowaConfig::AdNewUserCooldown());

  // A number where the list belongs makes the record unreadable: the caller gets an empty
  // catalogue, and the log names it by the text passed in.
  Slot<Resources>().OverrideJson(FiguresConfig::kResource, "{\"FiguresSets\": 7}");
  EXPECT_TRUE(ReadShippedRecord<FiguresConfig>("The figure catalogue").FiguresSets.empty());
  EXPECT_TRUE(Logged("The figure catalogue cannot be read"));
}

}  // namespace
}  // namespace zen::BlockPuzzle
