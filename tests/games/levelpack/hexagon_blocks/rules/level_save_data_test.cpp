/*
 * Checks the saved state of one level: where each shape lies, which hints were used, the time and
 * the moves. New makes an empty record for a level, Save and Load turn it into JSON and back, and
 * Fits compares it with the level it is meant for. Load judges only the form of the record, so a
 * loaded record still needs Fits before its positions can be relied on.
 */
#include "games/levelpack/hexagon_blocks/rules/level_save_data.h"

#include <gtest/gtest.h>

#include "engine/core/json.h"
#include "support/engine/engine_test.h"

namespace zen::hexagon_blocks {
namespace {

// Three rows of three: shape 0 the top row, shape 1 the rest; an extra shape 2 on the left column of the bottom two.
const LevelData& Example() {
  // The first nine codes fill the 3 by 3 grid, the last nine add the extra shape. The level is
  // built once and shared, so tests must not depend on changing it.
  static const LevelData level = LevelData::FromText("ts,0,False,3,3,2,2,2,3,3,3,3,3,3,0,0,0,4,0,0,4,0,0", "p", 0);
  return level;
}

using HexLevelSaveDataTest = EngineTest;

TEST_F(HexLevelSaveDataTest, ARecordWritesItsPlacementsAsOneTextAndReadsBack) {
  LevelSaveData save = LevelSaveData::New(Example());
  EXPECT_EQ(save.timestamp, "ts");
  EXPECT_EQ(save.placedCellPositions.size(), 3u);
  // Each shape takes an x and a y, with -1,-1 for one that is not placed, so three shapes give six
  // numbers.
  EXPECT_EQ(save.Save()["placed_cell_positions"], "-1,-1,-1,-1,-1,-1");

  save.placedCellPositions = {CellPos{0, 0}, std::nullopt, CellPos{0, 1}};
  save.hintsPlaced = {1};
  save.time = 12.5f;
  save.moves = 3;
  const Json saved = save.Save();
  // Moves are written as a decimal number, 3.0, and still read back as 3.
  EXPECT_EQ(saved.dump(),
            R"({"timestamp":"ts","placed_cell_positions":"0,0,-1,-1,0,1","hints_placed":[1],"time":12.5,"moves":3.0})");
  const auto loaded = LevelSaveData::Load(saved);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->placedCellPositions, save.placedCellPositions);
  EXPECT_EQ(loaded->hintsPlaced, save.hintsPlaced);
  EXPECT_EQ(loaded->time, 12.5f);
  EXPECT_EQ(loaded->moves, 3);
  EXPECT_TRUE(loaded->Fits(Example()));

  // An empty text means no placements and not an error, and time falls back to 0 when left out.
  const auto bare = LevelSaveData::Load(Json::parse(R"({"timestamp": "ts", "placed_cell_positions": ""})"));
  ASSERT_TRUE(bare);
  EXPECT_TRUE(bare->placedCellPositions.empty());
  EXPECT_EQ(bare->time, 0);
}

TEST_F(HexLevelSaveDataTest, ARecordThatDoesNotReadIsRefusedWithALine) {
  // In turn: not an object, no timestamp, an odd count of coordinates, a letter for a number, a
  // fractional hint and a time given as text. Each one logs one line, hence the six below.
  for (const char* text : {
           R"([])",
           R"({"placed_cell_positions": ""})",
           R"({"timestamp": "ts", "placed_cell_positions": "1,2,3"})",
           R"({"timestamp": "ts", "placed_cell_positions": "1,a"})",
           R"({"timestamp": "ts", "placed_cell_positions": "", "hints_placed": [0.5]})",
           R"({"timestamp": "ts", "placed_cell_positions": "", "time": "long"})",
       }) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(LevelSaveData::Load(Json::parse(text)));
  }
  EXPECT_EQ(CountLogged("[GameManager] A level save does not read"), 6);
}

TEST_F(HexLevelSaveDataTest, ARecordThatDoesNotFitItsLevelIsRefused) {
  const LevelSaveData fresh = LevelSaveData::New(Example());
  // Starts from a fresh record with the right timestamp, so that only the placements or hints can
  // be the reason for a refusal.
  const auto with = [&fresh](std::vector<std::optional<CellPos>> placed, std::vector<int> hints = {}) {
    LevelSaveData save = fresh;
    save.placedCellPositions = std::move(placed);
    save.hintsPlaced = std::move(hints);
    return save;
  };
  // Shape 0 is three cells wide, so from x = 1 it would reach past the last column. Shapes 1 and 2
  // both cover (0, 1), and the later one is named. Hint 3 is beyond the last index, and shape 2 is
  // an extra shape that the solution does not need.
  const std::pair<LevelSaveData, const char*> misfits[] = {
      {with({std::nullopt, std::nullopt}), "another number of shapes"},
      {with({CellPos{1, 0}, std::nullopt, std::nullopt}), "shape 0 lies off the free cells"},
      {with({CellPos{-4, 0}, std::nullopt, std::nullopt}), "shape 0 lies off the free cells"},
      {with({std::nullopt, CellPos{0, 1}, CellPos{0, 1}}), "shape 2 lies on another"},
      {with({std::nullopt, std::nullopt, std::nullopt}, {3}), "a hint of shape 3"},
      {with({std::nullopt, std::nullopt, std::nullopt}, {2}), "a hint of shape 2"},
  };
  for (const auto& [save, why] : misfits) {
    SCOPED_TRACE(why);
    EXPECT_FALSE(save.Fits(Example()));
    EXPECT_TRUE(Logged(std::string("[GameManager] The save of level p_0 does not fit it: ") + why));
  }
  // An extra shape may lie on free cells that the solution needs for shape 1, as long as shape 1
  // is not placed there too.
  EXPECT_TRUE(with({CellPos{0, 0}, std::nullopt, CellPos{0, 1}}, {0, 1}).Fits(Example()));
}

}  // namespace
}  // namespace zen::hexagon_blocks
