/*
 * Decides when the rescue game is offered and which level comes next, from a few stored values.
 * ClassicGameFinished opens the time window, CompleteLevel closes the offer by marking the win,
 * and the availability checks combine the two with the number of levels left. CompletedLevels
 * doubles as the index of the next level.
 */
#include "games/block_puzzle/meta/minigame/hyper_casual_manager.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/rounding.h"
#include "games/block_puzzle/meta/kerrowa_analytics.h"
#include "games/block_puzzle/meta/shipped_records.h"
#include "games/block_puzzle/rules/kerrowa_analytic_events.h"
#include "games/block_puzzle/rules/kerrowa_config.h"

namespace zen::BlockPuzzle {

HyperCasualPlayableSettings HyperCasualPlayableSettings::Load() {
  return ReadShippedRecord<HyperCasualPlayableSettings>("The rescue game's levels");
}

HyperCasualManager::HyperCasualManager(HyperCasualPlayableSettings settings)
    : ClassicGameData("classic_game_data", DateTime::Now().AddDays(-2)), settings_(std::move(settings)) {}

bool HyperCasualManager::IsMinigameAvailableByCount() const {
  return CompletedLevels.Value() < static_cast<int>(settings_.Levels.size());
}

bool HyperCasualManager::IsMinigameAvailableByDate() const {
  const auto minutes = std::chrono::duration<double, std::ratio<60>>(DateTime::UtcNow() - ClassicGameData.Value());
  // With a setting of 60, a game that ended 59 minutes ago still keeps the offer open, and one
  // that ended 60 minutes ago does not.
  return minutes.count() < KerrowaConfig::SaveTheDayAvailability();
}

bool HyperCasualManager::IsMinigameAvailable() const {
  return IsMinigameAvailableByCount() && IsMinigameAvailableByDate() && !IsMinigameWinToday.Value();
}

bool HyperCasualManager::ShowMinigameButtonOnLobbyScreen() const {
  // A win makes IsMinigameAvailable false, so the second test keeps the button in view.
  return IsMinigameAvailable() || IsMinigameWinToday.Value();
}

std::optional<HyperCasualFieldSetup> HyperCasualManager::GetNextLevelWithoutDiagonalShapes() {
  const auto& levels = settings_.Levels;
  int index = std::max(CompletedLevels.Value(), 0);
  while (index < static_cast<int>(levels.size()) && levels[index].HasDiagonalShapes()) {
    // Skipped levels are stored as completed: from 3, with diagonal figures at indexes 3 and 4,
    // the counter moves to 5 and the shown number to 6.
    CompletedLevels.SetValue(++index);
  }
  if (index >= static_cast<int>(levels.size())) return std::nullopt;
  return levels[index];
}

void HyperCasualManager::CompleteLevel() {
  CompletedLevels.SetValue(AddClamped(CompletedLevels.Value(), 1));
  IsMinigameWinToday.SetValue(true);
}

void HyperCasualManager::ClassicGameFinished() {
  // The flag has to be read before the next line sets it, or the event would never go out.
  if (!IsClassicGameWasPlayed.Value()) KerrowaAnalytics::LogEvent(KerrowaAnalyticEvents::MinigameUnlocked);
  IsClassicGameWasPlayed.SetValue(true);
  ClassicGameData.SetValue(DateTime::UtcNow());
}

}  // namespace zen::BlockPuzzle
