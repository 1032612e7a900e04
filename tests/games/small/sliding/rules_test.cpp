/*
 * Tests the sliding puzzle's rules on plain field states: slides, shuffles, the save format and
 * the colour gradients. Shuffles are judged by IsSolvable, which works from parity alone and so
 * does not depend on the code that mixes. Loops over seeds and board sizes stand in for chance,
 * and the seed is printed on failure so that a case can be repeated.
 */
#include <algorithm>
#include <limits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/json.h"
#include "games/small/sliding/rules/color_gradient_pair.h"
#include "games/small/sliding/rules/shuffle.h"

namespace zen::SlidingPuzzle {
namespace {

using testing::ElementsAre;

/// Each slide of one cell changes both the parity of the permutation and that of the hole's distance from its corner.
bool IsSolvable(const FieldState& state) {
  auto order = state.field;
  // The hole counts as the largest number, so a solved board has no inversions and a distance of
  // 0, which is even. Swapping 14 and 15 there adds one inversion without moving the hole, so the
  // sum turns odd.
  std::ranges::replace(order, kHole, state.size * state.size);
  std::ptrdiff_t inversions = 0;
  for (auto tile = order.begin(); tile != order.end(); ++tile) {
    inversions += std::count_if(tile, order.end(), [&](int later) { return later < *tile; });
  }
  const Cell distance = Cell{state.size - 1} - state.GetTilePosition(kHole).value();
  return (inversions + distance.x + distance.y) % 2 == 0;
}

TEST(SlidingRules, ATileInLineWithTheHoleTakesThoseBetweenAlong) {
  const std::vector start{0, 1, 2, 3, 4, 5, 6, 7, 8};
  // From a hole in the corner, 2 pulls 1 along the row and 6 pulls 3 up the column. The 4 lies on
  // the diagonal, and 9 is not on a board of three by three; like the hole itself, they must leave
  // the field untouched and return false.
  const std::pair<int, std::vector<int>> cases[] = {{1, {1, 0, 2, 3, 4, 5, 6, 7, 8}},
                                                    {2, {1, 2, 0, 3, 4, 5, 6, 7, 8}},
                                                    {6, {3, 1, 2, 6, 4, 5, 0, 7, 8}},
                                                    {4, start},
                                                    {kHole, start},
                                                    {9, start}};
  for (const auto& [number, expected] : cases) {
    FieldState state{.field = start, .size = 3};
    EXPECT_EQ(state.TryMoveTile(number), expected != start) << number;
    EXPECT_EQ(state.field, expected) << number;
  }

  auto state = FieldState::Solved(3);
  // Column 3 lies outside a board of size 3, so the move has to be refused.
  EXPECT_FALSE(state.MoveIfPossible({2, 1}, {3, 1}));
  // The 7 takes 8 along to the right, which brings the hole under 1 and 4; the 1 then pushes 4
  // down. Both go the opposite way to the cases above.
  state.TryMoveTile(7);
  state.TryMoveTile(1);
  EXPECT_THAT(state.field, ElementsAre(0, 2, 3, 1, 5, 6, 4, 7, 8));
}

TEST(SlidingRules, EveryShuffleEndsSolvableAndUnsolved) {
  auto swapped = FieldState::Solved(4);
  swapped.Swap(14, 15);
  ASSERT_FALSE(IsSolvable(swapped));

  for (int size = kSmallestSize; size <= kLargestSize; ++size) {
    for (int seed = 0; seed < 300; ++seed) {
      Random random(seed);
      auto state = FieldState::Solved(size);
      // Runs from 1 to 60 steps, so very short mixes are covered as well as long ones that might
      // wander back to the solved order.
      Mix(state, 1 + seed % 60, random);
      ASSERT_TRUE(state.IsValid() && IsSolvable(state) && !state.IsSolved()) << size << " with seed " << seed;
    }
  }
}

TEST(SlidingRules, AShuffleAlternatesBetweenRowsAndColumns) {
  Random random(1);
  auto state = FieldState::Solved(4);
  std::vector holes{state.GetTilePosition(kHole).value()};
  auto mixed = state;
  // Mix changes the board and returns the numbers it tapped. Replaying them on a second board must
  // end in the same state, since the shown shuffle depends on that list.
  for (const int number : Mix(mixed, 40, random)) {
    state.TryMoveTile(number);
    holes.push_back(state.GetTilePosition(kHole).value());
  }
  EXPECT_EQ(state, mixed);
  ASSERT_EQ(holes.size(), 41u);
  for (std::size_t step = 2; step < holes.size(); ++step) {
    // An unchanged x means that the hole moved along its column. Two neighbouring steps must
    // differ in this; two along the same line would amount to one slide or to none.
    EXPECT_NE(holes[step].x == holes[step - 1].x, holes[step - 1].x == holes[step - 2].x) << step;
  }
}

TEST(SlidingRules, AnyMultiplierGivesAUsableNumberOfSteps) {
  // 2.1 × 4 is 8.4, which is rounded up to 9. The largest float overflows when multiplied and has
  // to be capped before it becomes an int.
  EXPECT_EQ(ShuffleSteps(2.1f, 4), 9);
  EXPECT_EQ(ShuffleSteps(1e-30f, 4), 1);
  EXPECT_EQ(ShuffleSteps(std::numeric_limits<float>::max(), 4), kMostShuffleSteps);
  // NaN compares false with everything, so a plain test for zero or less would let it through.
  for (const float multiplier : {0.0f, -3.0f, std::numeric_limits<float>::quiet_NaN()}) {
    EXPECT_EQ(ShuffleSteps(multiplier, 4), ShuffleSteps(kFallbackShuffleMultiplier, 4));
  }
}

TEST(SlidingRules, ASaveKeepsItsFormAndIsCheckedWhole) {
  const Json good =
      ParseJson(R"({"field":[1,2,3,4,5,6,7,0,8],"size":3,"difficulty":0,"currentMoves":4,"currentTime":1.5})");
  EXPECT_TRUE(FromJson<FieldState>(good).IsValid());
  EXPECT_EQ(ToJson(FromJson<FieldState>(good)), good);

  // Each patch replaces only the keys it names. The size of 4 comes with its matching difficulty,
  // so the nine cells are what is wrong there, and a size of 0 with an empty field is refused
  // although the two agree.
  for (const char* damage : {R"({"field":[]})", R"({"field":[1,2,3,4,5,6,7,8,8]})", R"({"field":[1,2,3,4,5,6,7,8,9]})",
                             R"({"size":4,"difficulty":1})", R"({"size":2147483647})", R"({"size":0,"field":[]})",
                             R"({"difficulty":2})", R"({"currentMoves":2147483647})", R"({"currentTime":-1})"}) {
    Json save = good;
    save.update(ParseJson(damage));
    EXPECT_FALSE(FromJson<FieldState>(save).IsValid()) << damage;
  }
}

TEST(SlidingRules, GradientsRunFromTheFirstRowToTheLastAndHuesNeverWrap) {
  const auto near = [](Color color) {
    const auto channel = [](float value) { return testing::FloatNear(value, 1e-4f); };
    return testing::FieldsAre(channel(color.r), channel(color.g), channel(color.b), channel(color.a));
  };
  // The hues 0.9 and 0.1.
  const ColorGradientPair pair{.From = {1, 0, 0.6f, 0}, .To = {1, 0.6f, 0, 1}};
  EXPECT_THAT(CalculateColorGradients(pair, GradientMode::RGB, 3),
              ElementsAre(near(pair.From), near({1, 0.3f, 0.3f, 0.5f}), near(pair.To)));
  // Halfway between the hues 0.9 and 0.1 lies 0.5, which is cyan; the short way round would have
  // given red. This mode also makes the colours opaque, hence the first one with its alpha raised
  // from 0 to 1.
  EXPECT_THAT(CalculateColorGradients(pair, GradientMode::HSV, 3),
              ElementsAre(near(pair.From.WithAlpha(1)), near({0, 1, 1}), near(pair.To)));
}

}  // namespace
}  // namespace zen::SlidingPuzzle
