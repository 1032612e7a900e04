#pragma once

#include <optional>
#include <string>

#include "platform/core/sdk.h"
#include "platform/remoteconfig/remote_config.h"

namespace zen::SlidingPuzzleRemoteConfig {

inline bool ShowShuffle() { return SDK::RemoteConfig().GetBool("sp_shuffle_animation"); }
/// Shuffle steps for each row of the board.
inline float ShuffleMultiplier() { return SDK::RemoteConfig().GetFloat("sp_shuffle_animation_multiplier"); }
inline float ShuffleMultiplierEasyGames() {
  return SDK::RemoteConfig().GetFloat("sp_shuffle_animation_easy_games_multiplier");
}
/// How many of a player's first games are easy.
inline int EasyGamesCount() { return SDK::RemoteConfig().GetInt("sp_shuffle_animation_easy_games_count"); }
/// "number" for plain tiles, until the player chooses.
inline std::optional<std::string> DefaultMode() { return SDK::RemoteConfig().GetString("sp_default_mode"); }

}  // namespace zen::SlidingPuzzleRemoteConfig
