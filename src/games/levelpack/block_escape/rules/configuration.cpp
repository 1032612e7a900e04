/*
 * Merges the served and the shipped remote records into the plain settings the game plays by. The
 * choice is made member by member, so a served record with gaps is filled from the shipped one
 * instead of being dropped.
 */
#include "games/levelpack/block_escape/rules/configuration.h"

#include "platform/core/sdk.h"
#include "platform/remoteconfig/remote_config.h"

namespace zen::block_escape {

BlockEscapeSettings BlockEscapeSettings::From(const std::optional<BlockEscapeConfiguration>& served,
                                              const std::optional<BlockEscapeConfiguration>& shipped) {
  // A served 0 counts as present and wins over a shipped 5; a missing member takes the 5. If
  // neither record has it, the result is an empty optional, which becomes 0 for the numbers and
  // stays empty for the prices.
  const auto pick = [&](auto member) {
    if (served && (*served).*member) return (*served).*member;
    return shipped ? (*shipped).*member : std::remove_cvref_t<decltype((*shipped).*member)>{};
  };
  return {
      .levelsForGift = pick(&BlockEscapeConfiguration::LevelsForGift).value_or(0),
      .startHints = pick(&BlockEscapeConfiguration::StartHints).value_or(0),
      .giftedHints = pick(&BlockEscapeConfiguration::GiftedHints).value_or(0),
      .rewardedVideoHints = pick(&BlockEscapeConfiguration::RewardedVideoHints).value_or(0),
      .packPrices = pick(&BlockEscapeConfiguration::PackPrices),
  };
}

BlockEscapeSettings BlockEscapeRemoteConfig::Configuration() {
  RemoteConfig& config = SDK::RemoteConfig();
  return BlockEscapeSettings::From(config.GetObject<BlockEscapeConfiguration>(BlockEscapeConfiguration::Key),
                                   config.GetShippedObject<BlockEscapeConfiguration>(BlockEscapeConfiguration::Key));
}

}  // namespace zen::block_escape
