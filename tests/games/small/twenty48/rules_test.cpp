/*
 * Checks the tile rules on hand-made fields: slides and merges, the odds of new tiles, the end of
 * the game and the soundness of a save. The tests write tile values straight into a field, so its
 * counters start at zero and show just what the call under test added. Expected lines are written
 * once, toward the swipe, and turned for each direction. Random draws use a fixed seed, so a run
 * repeats.
 */
#include <map>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/json.h"
#include "games/small/twenty48/fields.h"
#include "games/small/twenty48/rules/moves.h"

namespace zen::Twenty48 {
namespace {

using Line = std::array<int, kSide>;

/// A field with one line, which reads in the direction of the swipe.
FieldState FieldAlong(Direction direction, const Line& line) {
  const bool horizontal = direction == Direction::Right || direction == Direction::Left;
  const bool forward = direction == Direction::Right || direction == Direction::Down;
  FieldState field;
  // The last entry of the line lies at the edge the tiles move to. For Left, {2, 2, 4, 0} is laid
  // out as 0, 4, 2, 2 from x = 0 up.
  for (int i = 0; i < kSide; ++i)
    field.At(horizontal ? Cell{i, 1} : Cell{2, i}).value = line[forward ? i : kSide - 1 - i];
  return field;
}

// The pair nearest the far edge merges first, so {2, 2, 2, 0} ends in 2, 4 and not 4, 2. A merged
// tile does not merge again: {2, 2, 4, 0} stops at 4, 4.
TEST(Twenty48Rules, ASwipeSlidesEveryTileAndMergesEachAtMostOnce) {
  const struct {
    Line before, after;
    int score, highest;
  } cases[] = {
      {{2, 2, 2, 2}, {0, 0, 4, 4}, 8, 4},   {{2, 2, 4, 0}, {0, 0, 4, 4}, 4, 4}, {{4, 2, 2, 0}, {0, 0, 4, 4}, 4, 4},
      {{4, 4, 8, 0}, {0, 0, 8, 8}, 8, 8},   {{2, 0, 0, 2}, {0, 0, 0, 4}, 4, 4}, {{2, 2, 2, 0}, {0, 0, 2, 4}, 4, 4},
      {{2, 64, 2, 0}, {0, 2, 64, 2}, 0, 0}, {{0, 2, 4, 8}, {0, 2, 4, 8}, 0, 0},
  };
  for (const auto direction : {Direction::Right, Direction::Left, Direction::Up, Direction::Down}) {
    for (const auto& [before, after, score, highest] : cases) {
      SCOPED_TRACE(testing::PrintToString(before) + " toward " + std::to_string(static_cast<int>(direction)));
      FieldState field = FieldAlong(direction, before);
      EXPECT_EQ(Swipe(field, direction).empty(), before == after);
      EXPECT_EQ(ValuesOf(field), ValuesOf(FieldAlong(direction, after)));
      EXPECT_EQ(field.gameScore, score);
      // Merges alone raise this: {2, 64, 2, 0} slides without one and leaves it at 0.
      EXPECT_EQ(field.highestTileValue, highest);
      EXPECT_EQ(field.movesCount, before == after ? 0 : 1);
    }
  }
}

// A score equal to the threshold already counts, and the 5 percent for eights is taken from the
// twos. A threshold of 0 turns eights off, whatever the score.
TEST(Twenty48Rules, EightsSpawnOnlyFromTheThresholdOn) {
  const struct {
    int threshold, score, twos, fours, eights;
  } cases[] = {{100, 99, 90, 10, 0}, {100, 100, 85, 10, 5}, {0, 5000, 90, 10, 0}};
  Random random(1);
  for (const auto& [threshold, score, twos, fours, eights] : cases) {
    std::map<int, double> percent;
    for (int draw = 0; draw < 10'000; ++draw) {
      FieldState field;
      field.gameScore = score;
      percent[AddTile(field, threshold, random).value().value] += 0.01;
    }
    EXPECT_NEAR(percent[2], twos, 0.9);
    EXPECT_NEAR(percent[4], fours, 0.9);
    EXPECT_NEAR(percent[8], eights, eights == 0 ? 0 : 0.9);
  }
}

TEST(Twenty48Rules, TheGameIsOverWhenTheBoardIsFullWithoutAPair) {
  const FieldState stuck = FieldOf({2, 4, 2, 4, 4, 2, 4, 2, 2, 4, 8, 16, 4, 2, 32, 2});
  EXPECT_TRUE(stuck.IsGameOver());
  // The corner's neighbours hold 16 and 32, so either value makes a pair on a full board, while 0
  // leaves a free cell, the one case where AddTile finds room.
  for (const int corner : {0, 16, 32}) {
    FieldState field = stuck;
    field.At({3, 3}).value = corner;
    EXPECT_FALSE(field.IsGameOver()) << corner;
    Random random(1);
    EXPECT_EQ(AddTile(field, 0, random).has_value(), corner == 0);
  }
}

TEST(Twenty48Rules, ASaveKeepsItsFormAndIsCheckedWhole) {
  const FieldState sound = FieldOf({2, 131072});
  EXPECT_TRUE(sound.IsValid());
  EXPECT_THAT(ToJsonText(sound), testing::HasSubstr(R"("gameScore":0,"highestTileValue":0,"Tiles":[[)"
                                                    R"({"x":0,"y":0,"value":2,"isBlocked":false},{"x":1,"y":0,)"));
  // Each entry breaks one rule of a sound field; 1 << 30 is a power of two but too large, and an
  // entirely empty board is refused as well.
  const std::function<void(FieldState&)> damages[] = {
      [](auto& field) { field.At({0, 0}).value = 3; },
      [](auto& field) { field.At({0, 0}).value = 1 << 30; },
      [](auto& field) { field.At({0, 0}).x = 9; },
      [](auto& field) { field.gameScore = INT_MAX; },
      [](auto& field) { field.movesCount = -1; },
      [](auto& field) { field.gameTime = NAN; },
      [](auto& field) { field = {}; },
  };
  for (const auto& damage : damages) {
    FieldState field = sound;
    damage(field);
    EXPECT_FALSE(field.IsValid()) << &damage - damages;
  }
}

}  // namespace
}  // namespace zen::Twenty48
