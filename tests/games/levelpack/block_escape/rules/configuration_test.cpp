/*
 * Checks how the game's settings are put together from two records: the one served remotely and,
 * for each member that it leaves out, the one shipped with the app. It also covers periods below 1
 * and the case with neither record.
 */
#include "games/levelpack/block_escape/rules/configuration.h"

#include <gtest/gtest.h>

#include "engine/core/json.h"
#include "support/platform/platform_test.h"

namespace zen::block_escape {
namespace {

using ConfigurationTest = PlatformTest;

TEST_F(ConfigurationTest, TheShippedRecordHoldsTheGamesDefaults) {
  const BlockEscapeSettings settings = BlockEscapeRemoteConfig::Configuration();
  EXPECT_EQ(settings.levelsForGift, 5);
  EXPECT_EQ(settings.startHints, 5);
  EXPECT_EQ(settings.giftedHints, 1);
  EXPECT_EQ(settings.rewardedVideoHints, 1);
  // The shipped prices are there but empty, which is not the same as having no prices at all.
  EXPECT_EQ(settings.packPrices, (std::map<std::string, int>{}));
  EXPECT_TRUE(settings.GivesGifts());
}

TEST_F(ConfigurationTest, WhatTheServerLeavesOutComesFromTheShippedRecord) {
  SetRemote(R"({"block_escape_config": {"levels_for_gift": 0, "gifted_hints": 3}})");
  const BlockEscapeSettings settings = BlockEscapeRemoteConfig::Configuration();
  EXPECT_EQ(settings.levelsForGift, 0);
  EXPECT_FALSE(settings.GivesGifts());
  EXPECT_EQ(settings.giftedHints, 3);
  // Only two members were served, so the starting hints still come from the shipped record.
  EXPECT_EQ(settings.startHints, 5);

  SetRemote(R"({"block_escape_config": {"levels_for_gift": -2, "pack_prices": {"a": 4}}})");
  // A negative period turns gifts off just as 0 does.
  EXPECT_FALSE(BlockEscapeRemoteConfig::Configuration().GivesGifts());
  EXPECT_EQ(BlockEscapeRemoteConfig::Configuration().packPrices, (std::map<std::string, int>{{"a", 4}}));
}

TEST(BlockEscapeSettingsTest, WithoutAnyRecordNothingIsGivenAndThePricesStand) {
  const BlockEscapeSettings settings = BlockEscapeSettings::From(std::nullopt, std::nullopt);
  EXPECT_FALSE(settings.GivesGifts());
  EXPECT_EQ(settings.startHints, 0);
  // Unset, not an empty map, so a reader can tell that no record spoke of prices.
  EXPECT_FALSE(settings.packPrices);
}

}  // namespace
}  // namespace zen::block_escape
