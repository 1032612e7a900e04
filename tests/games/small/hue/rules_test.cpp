/*
 * Checks the rules of the hue puzzle without a scene: boards made from seeds, gradients worked out
 * by hand, and saves read from JSON. Generated boards go through HasMirroredPins, and the pin
 * counts gathered over many seeds show that the generator reaches its whole range. The save test
 * spoils one thing at a time in a sound state, so each failure points to one check in IsValid.
 */
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/json.h"
#include "games/small/hue/color_presets.h"
#include "games/small/hue/rules/new_puzzle.h"
#include "games/small/hue/rules/square_color_gradient.h"

namespace zen::HuePuzzle {
namespace {

// Pins must come in fours, mirrored left to right and top to bottom. The diagonal partner needs no
// test of its own, as it is the mirror of a mirrored cell that the loop also visits. A pin on a
// middle row or column would be its own mirror and break the four, so it fails.
bool HasMirroredPins(const FieldState& state) {
  for (int row = 0; row < state.sizeY; ++row) {
    for (int column = 0; column < state.sizeX; ++column) {
      const int farColumn = state.sizeX - 1 - column, farRow = state.sizeY - 1 - row;
      if (!state.HomeOf(column, row).isPinned) continue;
      if (column == farColumn || row == farRow) return false;
      if (!state.HomeOf(farColumn, row).isPinned || !state.HomeOf(column, farRow).isPinned) return false;
    }
  }
  return state.HomeOf(0, 0).isPinned;
}

TEST(HueRules, NoSizeHangsOrStartsSolvedAndEveryCountOfPinsOccurs) {
  const std::pair<GridSize, int> cases[] = {
      {FieldSize::Small, 6}, {FieldSize::Medium, 11}, {FieldSize::Large, 19}, {FieldSize::XLarge, 30}};
  for (const auto& [size, mostGroups] : cases) {
    std::set<std::ptrdiff_t> pinCounts;
    for (int seed = 0; seed < 600; ++seed) {
      Random random(seed);
      const FieldState state = NewPuzzle(size, std::vector<Color>(size.x * size.y), random);
      ASSERT_TRUE(state.IsValid() && !state.IsSolved() && HasMirroredPins(state)) << size.x << " wide, seed " << seed;
      pinCounts.insert(std::ranges::count_if(state.field, &Cell::isPinned));
    }
    // Counts are multiples of four and at least four, since the corner is pinned. Six different
    // counts with a largest of 24 can therefore only be 4, 8, 12, 16, 20 and 24, with no gap.
    EXPECT_THAT(pinCounts, testing::SizeIs(mostGroups));
    EXPECT_EQ(*pinCounts.rbegin(), 4 * mostGroups);
  }
}

TEST(HueRules, TheGradientRunsBetweenTheCorners) {
  const SquareColorGradient gradient{"test", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 1}};
  EXPECT_THAT(gradient.CalculateGradient(3, 2),
              testing::ElementsAre(gradient.UpLeft, Color{0.5f, 0, 0}, gradient.UpRight, gradient.LowerLeft,
                                   Color{0.5f, 1, 0.5f}, gradient.LowerRight));
}

TEST(HueRules, NoPresetHasTwoTilesAlikeOnTheLargestBoard) {
  for (const auto& preset : ColorPresets()) {
    const auto colors = preset.CalculateGradient(FieldSize::XLarge.x, FieldSize::XLarge.y);
    float nearest = 1;
    for (auto a = colors.begin(); a != colors.end(); ++a) {
      for (auto b = colors.begin(); b != a; ++b) {
        // The inner loop stops at a, so a pair is measured once and a colour never against itself.
        nearest = std::min(nearest, std::hypot(a->r - b->r, a->g - b->g, a->b - b->b));
      }
    }
    EXPECT_GT(nearest * 255, 11) << preset.name;
  }
}

TEST(HueRules, ASaveIsCheckedWhole) {
  const auto sound = FromJsonText<FieldState>(R"({"field": [{"index": 0, "isPinned": true, "colorR": 1},
      {"index": 2}, {"index": 1}, {"index": 3}], "sizeX": 2, "sizeY": 2, "currentMoves": 3, "currentTime": 1.5})");
  EXPECT_TRUE(sound.IsValid());
  // The sound save has the indices 0, 2, 1, 3. Sizes of -2 by -2 still multiply to the right four
  // cells, and INT_MAX by 2 overflows an int, so comparing the product with the cell count is not
  // enough.
  const std::function<void(FieldState&)> damages[] = {
      [](auto& state) { state.field.pop_back(); },
      [](auto& state) { state.sizeX = state.sizeY = -2; },
      [](auto& state) { state.sizeX = INT_MAX; },
      [](auto& state) { state.field[1].index = 1; },
      [](auto& state) { state.field[3].index = 4; },
      [](auto& state) { state.field[1].isPinned = true; },
      [](auto& state) { state.field[1].colorG = INFINITY; },
      [](auto& state) { state.currentMoves = INT_MAX; },
      [](auto& state) { state.currentTime = -1; },
  };
  for (const auto& damage : damages) {
    FieldState state = sound;
    damage(state);
    EXPECT_FALSE(state.IsValid()) << &damage - damages;
  }
}

}  // namespace
}  // namespace zen::HuePuzzle
