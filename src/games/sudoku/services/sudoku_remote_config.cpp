/*
 * Reads the tunable values from the remote configuration, each under its own key and with its
 * default beside it. The two helpers only pass key and default on. Nothing is cached here, so two
 * calls in a row can differ if the configuration changes between them.
 */
#include "games/sudoku/services/sudoku_remote_config.h"

#include <algorithm>
#include <string_view>

#include "games/sudoku/rules/session_record.h"
#include "platform/core/sdk.h"
#include "platform/remoteconfig/remote_config.h"

namespace zen::Sudoku::SudokuRemoteConfig {
namespace {

int Number(std::string_view key, int usual) { return SDK::RemoteConfig().GetIntWithExplicitDefaultValue(key, usual); }

bool Switch(std::string_view key, bool usual) {
  return SDK::RemoteConfig().GetBoolWithExplicitDefaultValue(key, usual);
}

}  // namespace

Seconds BackToLobbyTimer() { return Seconds(Number("back_to_lobby_timer", 3600)); }

// A configured -2 becomes 0, and a value above kLargestCount becomes kLargestCount.
int MistakeLimitCount() { return std::clamp(Number("mistake_limit_count", 3), 0, kLargestCount); }

bool MistakeLimitEnabledByDefault() { return Switch("mistake_limit_enabled_by_default", true); }

// Passed on without a clamp. SudokuApplication::Hints applies the range when it reads the stored
// count.
int StartingHintCount() { return Number("starting_hint_count", 1); }

bool FreeHints() { return Switch("free_hints", false); }

std::optional<std::string> PushNotificationsGroupName() {
  return SDK::RemoteConfig().GetStringWithExplicitDefaultValue("push_notifications_group_name", "GROUP");
}

std::optional<std::string> PushNotificationsTags() {
  return SDK::RemoteConfig().GetStringWithExplicitDefaultValue("push_notifications_tags", "A;B;C;D;E;F;G;H;I;J;K;L");
}

bool ShowInterstitialBeforeWinScreen() { return Switch("show_interstitial_before_win_screen", true); }

bool ShowInterstitialBeforeNewGameAnimation() { return Switch("show_interstitial_before_new_game_animation", true); }

}  // namespace zen::Sudoku::SudokuRemoteConfig
