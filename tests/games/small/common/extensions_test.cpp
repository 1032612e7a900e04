/*
 * Pins down the edge cases of the time texts and the lenient integer parsing.
 */
#include "games/small/common/extensions.h"

#include <gtest/gtest.h>

namespace zen::Extensions {
namespace {

TEST(SmallGameExtensions, TimesAreTruncatedAndMinutesAreNotCapped) {
  EXPECT_EQ(ToTimeString(0), "00:00");
  EXPECT_EQ(ToTimeString(125.9f), "02:05");
  EXPECT_EQ(ToTimeString(3600), "60:00");
  EXPECT_EQ(ToTimeString(6059.5f), "100:59");
  EXPECT_EQ(ToTimeStringMonospaced(68, 42.5f), "<mspace=42.5>01</mspace>:<mspace=42.5>08</mspace>");
}

TEST(SmallGameExtensions, WhatIsNoIntegerCountsAsZero) {
  EXPECT_EQ(ToInt("-42"), -42);
  // 2147483648 is one more than a 32-bit int holds, and reads as 0 instead of wrapping or stopping
  // at the limit.
  for (const auto* text : {"", "4x", "2147483648"}) EXPECT_EQ(ToInt(text), 0) << text;
}

}  // namespace
}  // namespace zen::Extensions
