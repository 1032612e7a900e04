/*
 * Takes the record of a half-played level through New, Save, Load and Fits. Load judges only
 * whether the JSON reads; Fits then compares the record with its level, so a record can load and
 * still be refused.
 */
#include "games/levelpack/dot_connect/rules/level_save_data.h"

#include <gtest/gtest.h>

#include "engine/core/json.h"
#include "support/engine/engine_test.h"

namespace zen::dot_connect {
namespace {

// Two lines over a 2 × 3 grid: the top row and the bottom row.
const LevelData& Example() {
  // Built on the first call and shared by the tests after that, which is sound because the level
  // is const.
  static const LevelData level = LevelData::FromText(
      "two\n{\"rows\": 2, \"cols\": 3, \"cells\": [[0,0,0],[0,0,0]], "
      "\"line_coords\": [[0,0, 0,1, 0,2], [1,0, 1,1, 1,2]]}",
      "p", 0);
  return level;
}

using DotLevelSaveDataTest = EngineTest;

TEST_F(DotLevelSaveDataTest, ANewRecordHoldsEachLinesDotsAndReadsBackAsWritten) {
  LevelSaveData save = LevelSaveData::New(Example());
  // A new line holds its first and last cell only; the middle cell (0, 1) of the solution is not
  // given away.
  EXPECT_EQ(save.Save().dump(), R"({"placed_line_segments":[[0,0,0,2],[1,0,1,2]],"num_moves":0,"hints":[]})");

  (*save.placedLineSegments)[1] = {{1, 2}, {1, 1}, {1, 0}};
  save.hintLineIndices = {1};
  save.numMoves = 4;
  save.time = 30;
  Json saved = save.Save();
  // A stored record has its level's id beside the keys that Save writes, and Load has to accept
  // it.
  saved["id"] = "two";
  const auto loaded = LevelSaveData::Load(saved);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->placedLineSegments, save.placedLineSegments);
  EXPECT_EQ(loaded->hintLineIndices, save.hintLineIndices);
  EXPECT_EQ(loaded->numMoves, 4);
  // The 30 set above is not written, so the time starts again at 0.
  EXPECT_EQ(loaded->time, 0);
  EXPECT_TRUE(loaded->Fits(Example()));

  // A record the grid has not filled yet.
  const LevelSaveData unfilled;
  EXPECT_EQ(unfilled.Save()["placed_line_segments"], Json::array());
  const auto reread = LevelSaveData::Load(unfilled.Save());
  ASSERT_TRUE(reread);
  // The empty array reads back as no value, not as a list of zero lines, which Fits would refuse
  // for its number of lines.
  EXPECT_FALSE(reread->placedLineSegments);
  EXPECT_TRUE(reread->Fits(Example()));
}

TEST_F(DotLevelSaveDataTest, ARecordThatDoesNotReadOrFitIsRefusedWithALine) {
  for (const char* text :
       {R"("text")", R"({"placed_line_segments": 3})", R"({"placed_line_segments": [[0,0,1]]})",
        R"({"placed_line_segments": [[0,"a"]]})", R"({"hints": [0.5]})", R"({"num_moves": "many"})"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(LevelSaveData::Load(Json::parse(text)));
  }
  EXPECT_EQ(CountLogged("[GameManager] A level save does not read"), 6);

  const auto with = [](std::vector<Line> lines, std::vector<int> hints = {}) {
    LevelSaveData save;
    save.placedLineSegments = std::move(lines);
    save.hintLineIndices = std::move(hints);
    return save;
  };
  // A line of just its two dots counts as not drawn yet, so it fits although the dots are not
  // neighbours. The jump rule applies once there are cells between them.
  const Line top{{0, 0}, {0, 2}}, bottom{{1, 0}, {1, 2}};
  const std::pair<LevelSaveData, const char*> misfits[] = {
      {with({top}), "another number of lines"},
      {with({top, {{1, 0}, {1, 1}}}), "line 1 does not run between its dots"},
      {with({top, {}}), "line 1 does not run between its dots"},
      {with({{{0, 0}, {0, 3}, {0, 2}}, bottom}), "line 0 leaves the open cells"},
      {with({top, {{1, 0}, {0, 0}, {1, 2}}}), "line 1 crosses another"},
      {with({{{0, 0}, {1, 1}, {0, 2}}, bottom}), "line 0 jumps between cells"},
      {with({top, bottom}, {2}), "a hint of line 2"},
  };
  for (const auto& [save, why] : misfits) {
    SCOPED_TRACE(why);
    EXPECT_FALSE(save.Fits(Example()));
    EXPECT_TRUE(Logged(std::string("[GameManager] The save of level two does not fit it: ") + why));
  }
}

}  // namespace
}  // namespace zen::dot_connect
