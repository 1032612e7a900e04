#pragma once

/// Where a game was started or ended, as analytics knows it.
namespace zen::Small::ScreenName {

inline constexpr char kLobby[] = "Lobby";
inline constexpr char kGameSelectPopup[] = "GameSelectPopup";
inline constexpr char kMain[] = "Main";
inline constexpr char kTutorial[] = "Tutorial";
inline constexpr char kWin[] = "Win";
inline constexpr char kLose[] = "Lose";
inline constexpr char kGameOver[] = "GameOver";

}  // namespace zen::Small::ScreenName
