/*
 * Checks how the text of a level file becomes wall counts and tables of opened sections, and how
 * unusable files are refused. ParseLevelFile works on a text directly, LevelData calls a text
 * source on the first look at a member and keeps the result, and MakeLevelInfos numbers the levels
 * and names their objects. A table is a list of lists of flags whose sizes follow from the level's
 * counts, with true for a section that is open.
 */
#include "games/levelpack/rolling_balls/rules/level_data.h"

#include <gtest/gtest.h>

#include "games/levelpack/packs/test_packs.h"
#include "support/engine/engine_test.h"

namespace zen::rolling_balls {
namespace {

using RollingLevelDataTest = EngineTest;

// Used beside lookups of single entries: if the count equals the entries looked up, nothing else
// was opened by mistake.
int OpenCount(const RemovalTable& table) {
  int open = 0;
  for (const auto& list : table) open += static_cast<int>(std::count(list.begin(), list.end(), true));
  return open;
}

TEST_F(RollingLevelDataTest, AFileIsParsedOnTheFirstLookAndOnce) {
  int reads = 0;
  const LevelData level(
      [&reads] {
        // Counts the calls of the source, which shows both that construction reads nothing and
        // that later looks reuse the parsed level.
        ++reads;
        return std::string(R"({"levelType": 0, "numInnerRings": 2, "numStraightWalls": 6,
                               "removedCircleSections": "1_0", "removedStraightSections": "0_5_2_1"})");
      },
      "circle");
  EXPECT_FALSE(level.IsLoaded());
  EXPECT_EQ(reads, 0);
  EXPECT_EQ(level.LevelType(), LevelData::Type::Circle);
  EXPECT_TRUE(level.IsLoaded());
  EXPECT_EQ(level.NumInnerRings(), 2);
  EXPECT_EQ(level.NumStraightWalls(), 6);
  // Two inner rings plus the innermost and the outermost make 4 rings, with 3 gaps between them
  // for radial walls. Each list has 6 entries, one per straight wall.
  ASSERT_EQ(level.RemovedCircleWalls().size(), 4u);
  ASSERT_EQ(level.RemovedStraightWalls().size(), 3u);
  EXPECT_EQ(level.RemovedCircleWalls()[0].size(), 6u);
  EXPECT_TRUE(level.RemovedCircleWalls()[1][0]);
  EXPECT_EQ(OpenCount(level.RemovedCircleWalls()), 1);
  // The text "0_5_2_1" is read in pairs, as 0_5 and 2_1.
  EXPECT_TRUE(level.RemovedStraightWalls()[0][5]);
  EXPECT_TRUE(level.RemovedStraightWalls()[2][1]);
  EXPECT_EQ(OpenCount(level.RemovedStraightWalls()), 2);
  EXPECT_EQ(reads, 1);
  // The other types' members keep their defaults.
  EXPECT_EQ(level.GridMiddleSize(), 0);
  EXPECT_TRUE(level.RemovedLeftWalls().empty());
}

TEST_F(RollingLevelDataTest, EachTypeHasItsTablesSizes) {
  const ParsedLevel none = ParseLevelFile(R"({"levelType": 0, "numStraightWalls": 0})");
  // The two rings remain even with no inner rings between them, but without straight walls they
  // have no sections.
  EXPECT_EQ(none.removedCircleWalls.size(), 2u);
  EXPECT_TRUE(none.removedCircleWalls[0].empty());

  const ParsedLevel square = ParseLevelFile(
      R"({"levelType": 1, "gridMiddleSize": 2, "gridOuterSize": 1, "removedVertSections": "4_4", "removedHorSections": ""})");
  EXPECT_EQ(square.levelType, ParsedLevel::Type::Square);
  // The grid is 2 + 2 * 1 = 4 cells wide, which takes 5 lines, so 4_4 is the last valid entry.
  ASSERT_EQ(square.removedVerticalWalls.size(), 5u);
  EXPECT_EQ(square.removedVerticalWalls[4].size(), 5u);
  EXPECT_EQ(square.removedHorizontalWalls.size(), 5u);
  EXPECT_TRUE(square.removedVerticalWalls[4][4]);
  EXPECT_EQ(OpenCount(square.removedHorizontalWalls), 0);

  const ParsedLevel triangle = ParseLevelFile(
      R"({"levelType": 2, "innerTriangleSize": 3, "numOuterTriangles": 1, "removedBottomWalls": "5_5_0_2"})");
  for (const RemovalTable* table :
       {&triangle.removedLeftWalls, &triangle.removedRightWalls, &triangle.removedBottomWalls}) {
    // The triangle has 3 + 3 * 1 = 6 rows, and each of its three tables is 6 by 6.
    ASSERT_EQ(table->size(), 6u);
    EXPECT_EQ(table->back().size(), 6u);
  }
  EXPECT_EQ(OpenCount(triangle.removedBottomWalls), 2);
  EXPECT_TRUE(triangle.removedBottomWalls[0][2]);

  // Another kind of object has no walls at all.
  const ParsedLevel other = ParseLevelFile(R"({"levelType": 7, "numStraightWalls": 4})");
  EXPECT_NE(other.levelType, ParsedLevel::Type::Circle);
  EXPECT_TRUE(other.removedCircleWalls.empty());
  // The count given in the file is ignored for a type that has no walls.
  EXPECT_EQ(other.numStraightWalls, 0);
}

TEST_F(RollingLevelDataTest, AFileThatCannotBePlayedSaysWhy) {
  // Each entry pairs a file with a part of the message it must give. The sizes are derived: 30 + 2
  // * 2 = 34 cells, and 1 + 3 * 11 = 34 rows. In a 2 by 4 table the indices end at 1_3, so 2_4 is
  // outside; two rings have a single gap, so 1_0 names no radial wall.
  const levelpack::RefusedText broken[] = {
      {R"({"levelType": )", "does not read"},
      {"[0]", "no object"},
      {R"({"levelType": "1"})", "\"levelType\" is no whole number"},
      {R"({"levelType": 0, "numStraightWalls": -1})", "\"numStraightWalls\" is -1, outside 0 to 64"},
      {R"({"levelType": 0, "numInnerRings": 2.5})", "\"numInnerRings\" is no whole number"},
      {R"({"levelType": 1, "gridMiddleSize": 30, "gridOuterSize": 2})", "34 cells wide"},
      {R"({"levelType": 2, "innerTriangleSize": 1, "numOuterTriangles": 11})", "34 rows"},
      {R"({"levelType": 0, "numStraightWalls": 4, "removedCircleSections": "0_1_2"})", "odd count"},
      {R"({"levelType": 0, "numStraightWalls": 4, "removedCircleSections": "0_x"})", "\"x\", which is no whole"},
      {R"({"levelType": 0, "numStraightWalls": 4, "removedCircleSections": "0__1"})", "\"\", which is no whole"},
      {R"({"levelType": 0, "numStraightWalls": 4, "removedCircleSections": "2_4"})", "names 2_4, outside its 2 by 4"},
      {R"({"levelType": 0, "numStraightWalls": 4, "removedStraightSections": "1_0"})", "names 1_0"},
      {R"({"levelType": 1, "gridMiddleSize": 1, "removedVertSections": "0_-1"})", "names 0_-1"},
      {R"({"levelType": 2, "innerTriangleSize": 1, "removedLeftWalls": [0, 0]})", "\"removedLeftWalls\" is no text"},
  };
  levelpack::ExpectRefused(ParseLevelFile, broken);

  const LevelData level = LevelData::FromText(R"({"levelType": 1, "gridMiddleSize": 1, "removedHorSections": "9_0"})",
                                              "Object 2 of level 4");
  // Building the object from a bad text succeeds; the error comes only when a member is asked for.
  EXPECT_THROW(level.LevelType(), LevelDataError);
  EXPECT_TRUE(Logged("[LevelData] Object 2 of level 4 cannot be played: \"removedHorSections\" names 9_0"));
  EXPECT_THROW(level.GridMiddleSize(), LevelDataError) << "at every look";
}

TEST_F(RollingLevelDataTest, LevelsAreNumberedInOrderWithTheirObjects) {
  // Returns a function that holds its type by value, so it can be called after text() has
  // returned.
  const auto text = [](int type) { return [type] { return "{\"levelType\": " + std::to_string(type) + "}"; }; };
  const std::vector<LevelInfo> levels = MakeLevelInfos({{text(0)}, {text(1), text(2), text(0)}});
  ASSERT_EQ(levels.size(), 2u);
  // Numbers count from 1 while the lists count from 0: index 1 is level 2, and its object at index
  // 2 is named "Object 3".
  EXPECT_EQ(levels[1].LevelNumber, 2);
  ASSERT_EQ(levels[1].ObjectCount(), 3);
  EXPECT_FALSE(levels[1].LevelDatas[1].IsLoaded());
  EXPECT_EQ(levels[1].LevelDatas[1].LevelType(), LevelData::Type::Triangle);
  EXPECT_EQ(levels[1].LevelDatas[2].Name(), "Object 3 of level 2");
}

}  // namespace
}  // namespace zen::rolling_balls
