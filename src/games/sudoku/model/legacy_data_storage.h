#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "games/sudoku/model/game_session.h"
#include "games/sudoku/rules/daily_challenges_progress_data.h"
#include "games/sudoku/rules/game_settings_data.h"
#include "games/sudoku/rules/stats_container.h"

namespace zen {
class ZentileSimpleStorage;
}

/// Reads what earlier versions kept, mostly in the preferences, as today's records. It writes nothing, and what it
/// cannot read is logged and counts as absent.
namespace zen::Sudoku::LegacyDataStorage {

inline constexpr char kStatsKey[] = "GameStats";

/// Ended or not; null when there is none.
std::shared_ptr<GameSession> GetLastSimpleSession();
/// On a fresh install these two give the defaults. The settings name no theme.
GameSettingsData GetGameSettings();
std::string GetThemeName();
std::optional<StatsContainer> GetStats();
/// The older record had the same key as today's, and another shape.
DailyChallengesProgressData GetDailyChallengesProgress(const ZentileSimpleStorage& storage, std::string_view key);

}  // namespace zen::Sudoku::LegacyDataStorage
