/*
 * Pins down conversions to int and sums and products that stop at the ends of their type instead
 * of overflowing. The tables hold exact halves, values just past a limit and NaN, which becomes 0.
 */
#include "engine/core/rounding.h"

#include <cstdint>
#include <limits>
#include <tuple>

#include <gtest/gtest.h>

namespace zen {
namespace {

TEST(RoundingTest, AHalfGoesToTheEvenNeighbourAndAllElseToTheNearest) {
  struct Case {
    double value;
    int rounded;
  };
  constexpr int kMost = std::numeric_limits<int>::max(), kLeast = std::numeric_limits<int>::min();
  for (const auto [value, rounded] :
       {Case{12.5, 12}, Case{7.5, 8}, Case{0.5, 0}, Case{1.5, 2}, Case{-2.5, -2}, Case{-3.5, -4}, Case{2.4999, 2},
        Case{2.5001, 3}, Case{-0.7, -1}, Case{8388609, 8388609}, Case{1e10, kMost}, Case{-1e10, kLeast},
        Case{std::numeric_limits<double>::quiet_NaN(), 0}}) {
    EXPECT_EQ(RoundToInt(value), rounded) << value;
    // Repeats the case in single precision where the value fits. At 8388609, which is 2^23 + 1,
    // floats are a whole unit apart, so adding a half before cutting would give 8388610. NaN fails
    // the comparison and is skipped.
    if (std::abs(value) < 1e7) EXPECT_EQ(RoundToInt(static_cast<float>(value)), rounded) << value << "f";
  }
  // As a level maker asks for its depth: 10 and 6 moves and a quarter more, in single precision.
  EXPECT_EQ(RoundToInt(10 * 1.25f), 12);
  // 6 * 1.25 is exactly 7.5, whose even neighbour is 8, while 12.5 above goes down to 12.
  EXPECT_EQ(RoundToInt(6 * 1.25f), 8);
  // Negative zero equals zero here, so the sign of the result is left open.
  EXPECT_EQ(RoundHalfToEven(-0.5), 0.0);
}

TEST(RoundingTest, ATruncatedValueGoesTowardZeroAndStopsAtTheEndsOfAnInt) {
  constexpr int kMost = std::numeric_limits<int>::max(), kLeast = std::numeric_limits<int>::min();
  // As a float the largest int becomes 2147483648, one too many for an int, and a plain cast of it
  // would be undefined. The least int is a power of two and converts exactly.
  for (const auto [value, whole] : {std::tuple{2.9f, 2},
                                    {-2.9f, -2},
                                    {0.5f, 0},
                                    {static_cast<float>(kMost), kMost},
                                    {static_cast<float>(kLeast), kLeast},
                                    {3e38f, kMost},
                                    {-3e38f, kLeast},
                                    {std::numeric_limits<float>::quiet_NaN(), 0}}) {
    EXPECT_EQ(TruncateToInt(value), whole) << value;
  }
}

TEST(RoundingTest, AClampedSumStopsAtTheEndsOfItsType) {
  constexpr int kMost = std::numeric_limits<int>::max(), kLeast = std::numeric_limits<int>::min();
  // Opposite signs cannot overflow: the least and the largest int add up to -1 with no clamping.
  for (const auto [value, added, sum] : {std::tuple{2, 3, 5},
                                         {kMost, 1, kMost},
                                         {kMost - 1, 1, kMost},
                                         {kMost, kMost, kMost},
                                         {kLeast, -1, kLeast},
                                         {kLeast, kMost, -1},
                                         {-4, 1, -3}}) {
    EXPECT_EQ(AddClamped(value, added), sum) << value << " + " << added;
  }
  // 2^62 twice is 2^63, one more than the type holds.
  EXPECT_EQ(AddClamped(std::int64_t{1} << 62, std::int64_t{1} << 62), std::numeric_limits<std::int64_t>::max());
}

TEST(RoundingTest, AClampedProductStopsAtTheEndOfItsTypeOnItsSide) {
  constexpr int kMost = std::numeric_limits<int>::max(), kLeast = std::numeric_limits<int>::min();
  // The sign of the true product picks the end. The least int times -1 would be 2^31, one past the
  // largest, so it stops there.
  for (const auto [value, factor, product] : {std::tuple{2, 3, 6},
                                              {-2, 3, -6},
                                              {kMost, 2, kMost},
                                              {kMost, -2, kLeast},
                                              {kLeast, -1, kMost},
                                              {kLeast, 1, kLeast},
                                              {-2, kLeast, kMost},
                                              {0, kLeast, 0}}) {
    EXPECT_EQ(MultiplyClamped(value, factor), product) << value << " * " << factor;
  }
}

}  // namespace
}  // namespace zen
