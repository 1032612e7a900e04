/*
 * Checks the ends of the ranges, the shuffling, seeding and skipping of Random, and that new Guids
 * stay apart from its draws. Tests of ranges and orders use a fixed seed, so they give the same
 * result on each run.
 */
#include "engine/core/random.h"

#include <set>

#include "engine/core/guid.h"
#include "support/engine/engine_test.h"

namespace zen {
namespace {

using RandomTest = EngineTest;

TEST_F(RandomTest, RangesHaveTheirStatedEnds) {
  Random random(5);
  std::set<int> drawn;
  for (int i = 0; i < 200; ++i) {
    // The upper end is left out for integers: only -1, 0 and 1 can come.
    drawn.insert(random.Range(-1, 2));
    ASSERT_THAT(random.Range(2.0f, 3.0f), testing::AllOf(testing::Ge(2), testing::Le(3)));
    // The ends lie 2^32 - 1 apart, a distance that an int cannot hold.
    ASSERT_LT(random.Range(INT32_MIN, INT32_MAX), INT32_MAX);
  }
  EXPECT_THAT(drawn, testing::ElementsAre(-1, 0, 1));
  EXPECT_EQ(random.Range(4, 4), 4);
  EXPECT_THROW(random.Pick(std::vector<int>{}), std::out_of_range);
}

TEST_F(RandomTest, ShufflingReachesEveryOrder) {
  Random random(5);
  std::set<std::string> orders;
  for (int i = 0; i < 100; ++i) {
    std::string letters = "abc";
    random.Shuffle(letters);
    orders.insert(letters);
  }
  EXPECT_THAT(orders, testing::ElementsAre("abc", "acb", "bac", "bca", "cab", "cba"));
}

TEST_F(RandomTest, ASeedRepeatsTheDrawsButNoIdentifier) {
  Slot<Random>().Seed(9);
  // Made between seeding and drawing. The draw after the second seeding has no Guid before it, so
  // equal values show that New takes nothing from this generator.
  const Guid first = Guid::New();
  const float value = Slot<Random>().Value();
  Slot<Random>().Seed(9);
  EXPECT_EQ(Slot<Random>().Value(), value);
  EXPECT_NE(Guid::New(), first);
  EXPECT_THAT(first.ToString(),
              testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
  EXPECT_EQ(Guid::Parse(first.ToString()), first);
}

TEST_F(RandomTest, SkippingDrawsGoesOnAsDrawingThemWould) {
  Random drawn(5), skipped(5);
  for (int draw = 0; draw < 1000; ++draw) drawn.Bits();
  skipped.Skip(1000);
  EXPECT_EQ(skipped.Bits(), drawn.Bits());
}

}  // namespace
}  // namespace zen
