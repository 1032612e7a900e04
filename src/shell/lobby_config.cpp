/*
 * Reads the lobby's remote tables, in which each game has an entry under its name.
 */
#include "shell/lobby_config.h"

#include "engine/core/log.h"
#include "platform/core/sdk.h"
#include "platform/remoteconfig/remote_config.h"

namespace zen::LobbyConfig {
namespace {

// The value is fetched when the object is made, and the slot keeps that object for later calls.
struct InstallCooldown {
  float seconds = SDK::RemoteConfig().GetFloat("ads_interstitial_cooldown_after_install");
};

template <class Entry>
std::optional<Entry> EntryOf(std::string_view table, const std::string& subgame) {
  const auto entries = SDK::RemoteConfig().GetObject<Json>(table);
  // Tested first, because `at` throws for a missing name.
  if (!entries || !entries->contains(subgame)) return std::nullopt;
  try {
    return FromJson<std::optional<Entry>>(entries->at(subgame));
  } catch (const JsonError& error) {
    Log::Error("The entry \"{}\" of \"{}\" is unreadable: {}", subgame, table, error.what());
    return std::nullopt;
  }
}

}  // namespace

std::optional<AdsCapConfiguration> AdsCaps(const std::string& subgame) {
  // Called for its effect: it fixes the cooldown's value now, before anyone asks for it.
  Slot<InstallCooldown>();
  return EntryOf<AdsCapConfiguration>("ads_config", subgame);
}

std::optional<SingleScreenTutorialConfiguration> SingleScreenTutorial(const std::string& subgame) {
  return EntryOf<SingleScreenTutorialConfiguration>("single_screen_tutorial_config", subgame);
}

float InterstitialCooldownAfterInstall() { return Slot<InstallCooldown>().seconds; }

}  // namespace zen::LobbyConfig
