#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "datakit/cached_value_observed.h"
#include "datakit/prefs_value.h"
#include "games/block_puzzle/rules/daily_challenge_rules.h"
#include "platform/analytics/payload.h"
#include "platform/core/manager_singleton.h"

namespace zen::BlockPuzzle {

/// The advertising-identifier consent step: asked once, when the remote test option says so.
class IDFAManager : public ManagerSingleton<IDFAManager> {
 public:
  PrefsValue<bool> IDFAPermissionWasAsked{"IDFA_permission_was_asked", false};
  PrefsValue<bool> IDFAUserAgreedToProvideAccess{"IDFA_user_agreed_to_provide_access", false};

  bool AskForPermission() const;
  void SaveUserDecision(bool isAgree);
  /// What the consent events carry.
  static Payload TrackingPayload();
};

/// The levels of a progression event, shipped as the resource "ProgressionEvent".
class ProgressionEventManager {
 public:
  static constexpr std::string_view kResource = "block_puzzle/ProgressionEvent";

  ProgressionEventManager();

  std::optional<ProgressionEventData> ProgressionEventData_;
  int CurrentLevel = 0;

  const ProgressionEventLevel* GetLevelInfo(int level) const;
  const ProgressionEventLevel* GetCurrentLevelInfo() const { return GetLevelInfo(CurrentLevel); }
  /// Reads the resource again.
  static std::vector<int> GetLevelsIndexes();
  /// Makes the level the current one, and gives the game that plays it; none for an unknown level.
  std::optional<GameIntent> OpenGame(int level);
  /// The stored game of a level.
  static std::shared_ptr<CachedValueObserved<GameStateBlocks>> GameState(const std::string& id, int level);

 private:
  static std::optional<ProgressionEventData> Read();
};

/// When the rate-us question may be asked: not once answered yes, not in the first 22 hours, and only once.
class RateUsManager : public ManagerSingleton<RateUsManager> {
 public:
  static constexpr std::string_view SuccessPrefsKey = "RateUsSuccess";
  static constexpr std::string_view RateUsLastSessionShowed = "RateUsLastSessionShowed";

  static bool IsRated();
  static bool CheckCanShow();
  /// The first number in a system's version text, such as 14.2 in "iOS 14.2.1".
  static std::optional<float> GetVersionNumber(std::string_view systemVersion);
};

/// The block puzzle's own rules for interstitials.
namespace KerrowaAdRules {

enum class Placements { None = 0, OnSettingsRestart = 1, OnGameEndAnimation = 2, OnNewGame = 3 };

inline constexpr std::string_view Variant = "default";
bool IsNeedToShowAd(Placements placement);
/// Not in the first run's cool-down after the install.
bool IsNeedToShowAdCommon();
/// Shows an interstitial before the action when the placement and the cool-down allow it; else runs the action.
bool ShowAdForPlacement(Placements placement, std::function<void()> action, bool skipAd);
bool ShowAdCommon(std::function<void()> action, bool show);

}  // namespace KerrowaAdRules
}  // namespace zen::BlockPuzzle
