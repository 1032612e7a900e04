#pragma once

#include <string>

#include "platform/analytics/game_events.h"

namespace zen::rolling_balls {

/// The game's starts and ends as analytics sees them. The start type and screen of the next start made from a level
/// start are kept here, single per runtime, and set by the game manager.
struct TumblewellEvents {
  static constexpr char kLobby[] = "Lobby";
  static constexpr char kGameSelectPopup[] = "GameSelectPopup";
  static constexpr char kGameScreen[] = "Game_Screen";
  static constexpr char kGameEnd[] = "Game_End";

  zen::GameStartType GameStartType = zen::GameStartType::New;
  std::string Screen = kLobby;

  static TumblewellEvents& Context();

  /// "game_subtype": "{level number}_{object number}", both 1-based.
  static void GameStartEvent(zen::GameStartType type, const std::string& screen);
  /// "game_subtype" as at the start, the object counted one further for a player who leaves it; "score" and
  /// "gameLength", the seconds of the level.
  static void GameEndEvent(GameEndReason reason, const std::string& screen);
};

}  // namespace zen::rolling_balls
