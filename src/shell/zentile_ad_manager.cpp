/*
 * Decides whether an interstitial may show while a game is open, and remembers the last one that
 * did. Opening a game fills two lists of conditions, closing it empties them, and ShowInterstitial
 * tests both at the moment of the request. When an ad is shown, its time and the game's round are
 * saved, and the caps measure from these marks.
 */
#include "shell/zentile_ad_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "platform/core/sdk_stats.h"
#include "shell/lobby_config.h"
#include "shell/lobby_shell.h"
#include "shell/storage/zentile_prefs.h"

namespace zen {
namespace {

std::optional<std::string> OpenGame() {
  return Shell::Instance() ? Shell::Instance()->CurrentSubgameName : std::nullopt;
}

std::int64_t GamesStarted() { return LobbyShell::GetGamesStarted(OpenGame().value_or("")); }

Seconds Since(DateTime moment) { return DateTime::UtcNow() - moment; }

// The count has to reach 2, so counts of 0 and 1 both hold ads back.
bool HasPassedFirstStart() { return GamesStarted() > 1; }

bool HasInitialDelayFinished() {
  return Since(SDK::Stats().InstallDate()).count() > LobbyConfig::InterstitialCooldownAfterInstall();
}

}  // namespace

// An empty list passes in both modes. all_of is true for it by definition, but any_of is false,
// hence the check for emptiness.
bool ZentileAdManager::AreConditionsMetOrEmpty(const std::vector<AdsCondition>& conditions, LogicMode mode) {
  const auto holds = [](const AdsCondition& condition) { return condition(); };
  if (mode == LogicMode::And) return std::ranges::all_of(conditions, holds);
  return conditions.empty() || std::ranges::any_of(conditions, holds);
}

AdShowResult ZentileAdManager::ShowInterstitial(const std::string& placement, Completed completed,
                                                SharedPayload customAnalyticsParams) {
  adShowingInProgress_ = true;
  // The flag drops before the caller's callback runs, so that callback sees no ad in progress and
  // may ask for the next one.
  const auto onCompleted = Tied(*this, [this, completed = std::move(completed)] {
    adShowingInProgress_ = false;
    if (completed) completed();
  });
  if (AreConditionsMetOrEmpty(commonConditions_, LogicMode::And) && AreConditionsMetOrEmpty(caps_, logicMode_)) {
    return AdManager::ShowInterstitial(placement, onCompleted, std::move(customAnalyticsParams));
  }
  Log::Info("Show Interstitial skipped: Frequency exceeded");
  // A skipped ad still completes, here before the function returns, so a caller that waits to open
  // a game is not left hanging.
  onCompleted();
  return {};
}

void ZentileAdManager::AdProvider_InterstitialAdShown(const AdInfo& adInfo) {
  AdManager::AdProvider_InterstitialAdShown(adInfo);
  // An ad shown with no game open leaves the saved marks as they were.
  if (!OpenGame()) return;
  ZentilePrefs::SetDateTime(TimestampSaveKey, DateTime::UtcNow());
  ZentilePrefs::SetInt(GameSaveKey, LobbyShell::GetGamesStarted(*OpenGame()));
  ZentilePrefs::Save();
}

DateTime ZentileAdManager::SubgameInterstitialShownTime() const {
  return ZentilePrefs::GetDateTime(TimestampSaveKey, InterstitialShownTime());
}

int ZentileAdManager::SubgameInterstitialShownGame() { return ZentilePrefs::GetInt(GameSaveKey); }

void ZentileAdManager::OnInitialized() {
  const auto shell = LobbyShell::Instance();
  shell->SubgameOpened.Connect(*this, &ZentileAdManager::OnSubgameOpened);
  shell->SubgameClosed.Connect(*this, &ZentileAdManager::OnSubgameClosed);
  // A game may already be open by now, and its SubgameOpened would have gone by before the
  // connection, so its conditions are set up by hand.
  if (OpenGame()) OnSubgameOpened();
  AdManager::OnInitialized();
}

void ZentileAdManager::OnSubgameOpened() {
  commonConditions_ = {HasPassedFirstStart, HasInitialDelayFinished};
  FetchAdsConfig();
}

void ZentileAdManager::FetchAdsConfig() {
  const auto cap = LobbyConfig::AdsCaps(OpenGame().value_or("")).value_or(AdsCapConfiguration{});
  // The cap is copied when the game opens, but the time and rounds are read at each request. With
  // a LevelCap of 3 and the last ad in round 5, the second condition holds from round 8 on.
  const auto hasEnoughTimePassed = [this, cap] {
    return Since(SubgameInterstitialShownTime()).count() >= cap.FrequencyCap;
  };
  const auto haveEnoughGamesPassed = [cap] { return GamesStarted() - SubgameInterstitialShownGame() >= cap.LevelCap; };
  caps_ = {hasEnoughTimePassed, haveEnoughGamesPassed};
  // Any text but exactly "And" means Or, where one fulfilled cap is enough.
  logicMode_ = cap.LogicMode == "And" ? LogicMode::And : LogicMode::Or;
}

void ZentileAdManager::OnSubgameClosed() {
  commonConditions_.clear();
  caps_.clear();
  logicMode_ = LogicMode::Or;
}

}  // namespace zen
