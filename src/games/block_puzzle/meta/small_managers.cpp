/*
 * Holds four independent sets of rules: tracking consent, the levels of a progression event, the
 * rate-us question and interstitials. Their answers come from the remote configuration, stored
 * preferences, a shipped resource and the time since install. The ad functions form a chain, from
 * placement to cool-down to the ad or the plain action. The progression manager loads its data
 * once when constructed and looks levels up in that copy.
 */
#include "games/block_puzzle/meta/small_managers.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "ads/manager/ad_manager.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/system/languages.h"
#include "engine/system/preferences.h"
#include "engine/system/resources.h"
#include "games/block_puzzle/meta/kerrowa_analytics.h"
#include "games/block_puzzle/rules/kerrowa_analytic_events.h"
#include "games/block_puzzle/rules/kerrowa_config.h"
#include "platform/core/sdk.h"
#include "platform/core/sdk_stats.h"

namespace zen::BlockPuzzle {

bool IDFAManager::AskForPermission() const {
  return KerrowaConfig::GetConfigIdfaTestOptions() && !IDFAPermissionWasAsked.Value();
}

void IDFAManager::SaveUserDecision(bool isAgree) {
  // Set for a refusal as well as for consent, since this flag is what stops AskForPermission from
  // asking again.
  IDFAPermissionWasAsked.SetValue(true);
  IDFAUserAgreedToProvideAccess.SetValue(isAgree);
  KerrowaAnalytics::LogEvent(
      isAgree ? KerrowaAnalyticEvents::TrackingNativeYes : KerrowaAnalyticEvents::TrackingNativeNo, TrackingPayload());
}

Payload IDFAManager::TrackingPayload() {
  return {{"test_variant", KerrowaConfig::IdfaTestOption()},
          {"revision_number", Slot<Languages>().Translate("revision_number")}};
}

ProgressionEventManager::ProgressionEventManager() : ProgressionEventData_(Read()) {}

std::optional<ProgressionEventData> ProgressionEventManager::Read() {
  try {
    if (const auto text = Slot<Resources>().ReadJson(kResource)) return FromJsonText<ProgressionEventData>(*text);
    Log::Error("There is no progression event to read");
  } catch (const JsonError& error) {
    Log::Error("The progression event cannot be read: {}", error.what());
  }
  return std::nullopt;
}

// The pointer leads into ProgressionEventData_, so it must not be kept after that member is
// replaced. It is null when the data could not be read or no level matches; of duplicate levels,
// the first is found.
const ProgressionEventLevel* ProgressionEventManager::GetLevelInfo(int level) const {
  if (!ProgressionEventData_) return nullptr;
  const auto& levels = ProgressionEventData_->Levels;
  const auto found = std::ranges::find(levels, level, &ProgressionEventLevel::Level);
  return found == levels.end() ? nullptr : &*found;
}

std::optional<GameIntent> ProgressionEventManager::OpenGame(int level) {
  // Must come before the lookup, because GetCurrentLevelInfo reads CurrentLevel. The new value
  // stays even when the level turns out to be unknown and no game is returned.
  CurrentLevel = level;
  const ProgressionEventLevel* info = GetCurrentLevelInfo();
  // A level that exists but has no rules configuration is refused too, as the intent below
  // dereferences it for the mode.
  if (!info || !info->GameRules.Config) {
    Log::Error("There is no progression level {}", level);
    return std::nullopt;
  }
  return GameIntent{
      .State = GameState("1", CurrentLevel),
      .Info = {.Mode = info->GameRules.Config->GameMode(), .GameLogicComponentsProvider = info->GameRules.Config},
      .ScreenName = "Map"};
}

std::vector<int> ProgressionEventManager::GetLevelsIndexes() {
  std::vector<int> indexes;
  if (const auto data = Read()) {
    for (const ProgressionEventLevel& level : data->Levels) indexes.push_back(level.Level);
  }
  return indexes;
}

std::shared_ptr<CachedValueObserved<GameStateBlocks>> ProgressionEventManager::GameState(const std::string& id,
                                                                                         int level) {
  // Id and level together make the storage key, so each level keeps its own game: OpenGame(3) uses
  // "progressEvent_1_3".
  return std::make_shared<CachedValueObserved<GameStateBlocks>>(std::make_shared<GameStateBlocks>(),
                                                                fmt::format("progressEvent_{}_{}", id, level), true);
}

bool RateUsManager::IsRated() { return Slot<Preferences>().HasKey(SuccessPrefsKey); }

bool RateUsManager::CheckCanShow() {
  if (IsRated()) return false;
  if (DateTime::UtcNow() - SDK::Stats().InstallDate() < std::chrono::hours{22}) return false;
  // A missing value reads as -1 and lets the question through; a stored value of 0 or more rules
  // it out.
  return Slot<Preferences>().GetInt(RateUsLastSessionShowed, -1) < 0;
}

std::optional<float> RateUsManager::GetVersionNumber(std::string_view systemVersion) {
  try {
    // The first number in it, such as "14" or "14.2" of "Android 14.2.1".
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const auto start = std::ranges::find_if(systemVersion, isDigit);
    // Thrown to reach the handler below, which also takes what std::stof throws for a number out
    // of range. Callers get nullopt in both cases.
    if (start == systemVersion.end()) throw std::invalid_argument("no number in it");
    auto end = std::find_if_not(start, systemVersion.end(), isDigit);
    // The dot is taken only when a digit follows, so "14." reads as 14. The end test comes before
    // end[1], which would otherwise be read past the text. A second dot stops the scan: "14.2.1"
    // gives 14.2.
    if (end != systemVersion.end() && *end == '.' && end + 1 != systemVersion.end() && isDigit(end[1])) {
      end = std::find_if_not(end + 1, systemVersion.end(), isDigit);
    }
    return std::stof(std::string(start, end));
  } catch (const std::exception& error) {
    Log::Error("Error in Rate Us: systemVersion: {}. {}", systemVersion, error.what());
    return std::nullopt;
  }
}

namespace KerrowaAdRules {

bool IsNeedToShowAd(Placements placement) {
  return placement == Placements::OnSettingsRestart || placement == Placements::OnGameEndAnimation;
}

bool IsNeedToShowAdCommon() {
  const auto& stats = SDK::Stats();
  // Minutes as a double, so part of a minute counts when compared with the cool-down.
  const auto age = std::chrono::duration<double, std::ratio<60>>(DateTime::UtcNow() - stats.InstallDate());
  // The cool-down binds only during the first startup; a later run passes however recent the
  // install. An age equal to the limit is still blocked.
  if (stats.FirstStartup() && age.count() <= KerrowaConfig::AdNewUserCooldown()) {
    KerrowaAnalytics::LogEvent(KerrowaAnalyticEvents::AdCallCoolDownBlock);
    return false;
  }
  return true;
}

bool ShowAdForPlacement(Placements placement, std::function<void()> action, bool skipAd) {
  return ShowAdCommon(std::move(action), IsNeedToShowAd(placement) && !skipAd);
}

bool ShowAdCommon(std::function<void()> action, bool show) {
  // The order matters: the cool-down check logs an analytics event when it blocks, so it runs only
  // when an ad is otherwise wanted.
  if (show && IsNeedToShowAdCommon()) {
    // From here the action belongs to the ad call. The true result says that an interstitial was
    // requested, not that the action has run.
    SDK::Ads().ShowInterstitial("interstitial", std::move(action));
    return true;
  }
  // Without an ad the action runs before this function returns, and an empty one is allowed.
  if (action) action();
  return false;
}

}  // namespace KerrowaAdRules
}  // namespace zen::BlockPuzzle
