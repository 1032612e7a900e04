#pragma once

#include <optional>
#include <string>

#include "engine/core/clock.h"

/// What the server can tune in sudoku. Each value is read afresh.
namespace zen::Sudoku::SudokuRemoteConfig {

/// After a longer stay in the background the player finds sudoku's home screen.
Seconds BackToLobbyTimer();
/// Never negative.
int MistakeLimitCount();
bool MistakeLimitEnabledByDefault();
int StartingHintCount();
bool FreeHints();
std::optional<std::string> PushNotificationsGroupName();
std::optional<std::string> PushNotificationsTags();
bool ShowInterstitialBeforeWinScreen();
bool ShowInterstitialBeforeNewGameAnimation();

}  // namespace zen::Sudoku::SudokuRemoteConfig
