#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/object.h"
#include "games/levelpack/packs/level_text.h"
#include "platform/analytics/game_events.h"
#include "platform/analytics/payload.h"

// The way into a level that the pack games share: the start is counted and reported, an interstitial may come
// between, and then the game screen shows, with the tutorial on the sub-game's first game.
namespace zen::levelpack {

/// The preference, in the sub-game's store, that counts every level started.
inline constexpr char kGameCountOverall[] = "GameCountOverall";

/// "game_subtype": the 1-based level number as text; "difficulty": the pack id.
Payload BasePayload(int levelIndex, const std::string& packId);
template <class Level>
Payload BasePayload(const Level& level) {
  return BasePayload(level.LevelIndex(), level.PackId());
}

/// The amount of the game's currency `id`; 0 without a store of currencies.
int CurrencyAmount(const std::string& id);

/// What `progress.StartLevel(level)` gives, the level's save and how the game starts; none when the level's text does
/// not parse, which its parser has logged, so that the player stays where they are.
template <class Progress, class Level>
auto TryStartLevel(Progress& progress, Level& level) -> std::optional<decltype(progress.StartLevel(level))> {
  try {
    return progress.StartLevel(level);
  } catch (const LevelDataError&) {
    return std::nullopt;
  }
}

/// Logs the analytics event `name` with `payload`.
void LogLevelEvent(const std::string& name, const Payload& payload);

/// Counts the start in "GameCountOverall" and flushes it, logs it, and tells the shell unless the level continues.
void ReportGameStart(GameStartType type, const std::string& screen, const Payload& payload);

/// Runs `started` once, after the interstitial at `placement` or at once when none shows; not once `owner` is gone.
void StartBehindInterstitial(const std::string& placement, const Object& owner, std::function<void()> started);

/// Shows the game screen and, during the sub-game's first game when the lobby allows it, the tutorial popup, with the
/// text of its button, "START GAME", as its data.
void OpenGameScreen();

/// Adds the frame's time to a level's clock.
void AdvancePlayClock(float& seconds);

}  // namespace zen::levelpack
