#pragma once

#include <map>
#include <optional>
#include <string>

namespace zen::block_escape {

/// The remote record "block_escape_config", as the server or the shipped defaults give it: any member may be missing.
struct BlockEscapeConfiguration {
  static constexpr char Key[] = "block_escape_config";

  std::optional<int> LevelsForGift;
  std::optional<int> StartHints;
  std::optional<int> GiftedHints;
  std::optional<int> RewardedVideoHints;
  /// Star prices by pack id, over those of the catalogue.
  std::optional<std::map<std::string, int>> PackPrices;

  void Fields(auto& field) {
    field("levels_for_gift", LevelsForGift);
    field("start_hints", StartHints);
    field("gifted_hints", GiftedHints);
    field("rewarded_video_hints", RewardedVideoHints);
    field("pack_prices", PackPrices);
  }
};

/// What the game plays by: each member from the served record, else from the shipped one, else 0.
struct BlockEscapeSettings {
  int levelsForGift = 0;
  int startHints = 0;
  int giftedHints = 0;
  int rewardedVideoHints = 0;
  /// None: the catalogue's prices stand.
  std::optional<std::map<std::string, int>> packPrices;

  /// A period below 1 gives no gift at all.
  bool GivesGifts() const { return levelsForGift >= 1; }

  static BlockEscapeSettings From(const std::optional<BlockEscapeConfiguration>& served,
                                  const std::optional<BlockEscapeConfiguration>& shipped);
};

namespace BlockEscapeRemoteConfig {

/// Read anew at each call, from the platform's remote configuration.
BlockEscapeSettings Configuration();

}  // namespace BlockEscapeRemoteConfig

}  // namespace zen::block_escape
