/*
 * Free functions that carry a level from its start to the visible game screen and keep no state of
 * their own. They reach the shell, the screens and the popups through singletons, and each step
 * that needs one is skipped while it is absent. The calls are separate, so their order is the
 * caller's to keep: `OpenGameScreen` belongs in or after the callback of
 * `StartBehindInterstitial`, or the level would open before the ad.
 */
#include "games/levelpack/packs/level_flow.h"

#include "ads/manager/ad_manager.h"
#include "engine/core/clock.h"
#include "engine/core/runtime.h"
#include "games/levelpack/kit/currency_manager.h"
#include "games/levelpack/kit/kit_popups.h"
#include "games/levelpack/kit/popup_manager.h"
#include "games/levelpack/kit/screen_manager.h"
#include "platform/analytics/analytics.h"
#include "platform/core/prefs_ex.h"
#include "platform/core/sdk.h"
#include "shell/lobby_shell.h"
#include "shell/shell.h"
#include "shell/single_screen_tutorial_controller.h"
#include "shell/storage/zentile_prefs.h"

namespace zen::levelpack {

Payload BasePayload(int levelIndex, const std::string& packId) {
  // Index 0 of pack "p" gives {"game_subtype": "1", "difficulty": "p"}.
  return {{"game_subtype", std::to_string(levelIndex + 1)}, {"difficulty", packId}};
}

int CurrencyAmount(const std::string& id) {
  const CurrencyManager* currencies = CurrencyManager::Instance();
  return currencies ? currencies->GetAmount(id) : 0;
}

void LogLevelEvent(const std::string& name, const Payload& payload) { SDK::Analytics().LogEvent(name, payload); }

void ReportGameStart(GameStartType type, const std::string& screen, const Payload& payload) {
  // A count at its largest stays there.
  PrefsEx::Increment(ZentilePrefs::GetFullKey(kGameCountOverall));
  ZentilePrefs::Save();
  SDK::Analytics().LogGameStart(type, screen, payload);
  // A continued level has been counted and logged above like any other; only the shell's report is
  // left out.
  if (type == GameStartType::Continue) return;
  if (const Ref<Shell> shell = Shell::Instance()) shell->ReportGameStart();
}

void StartBehindInterstitial(const std::string& placement, const Object& owner, std::function<void()> started) {
  SDK::Ads().ShowInterstitial(placement, Tied(owner, std::move(started)));
}

void OpenGameScreen() {
  if (ScreenManager* screens = ScreenManager::Instance()) screens->Show(ScreenIds::kGame);
  const Ref<Shell> shell = Shell::Instance();
  if (!shell || !shell->CurrentSubgameName) return;
  // 1 rather than 0, because the start under way is already in the count.
  if (LobbyShell::GetGamesStarted(*shell->CurrentSubgameName) != 1) return;
  if (!SingleScreenTutorialController::ShowTutorial()) return;
  if (PopupManager* popups = PopupManager::Instance()) popups->Show(PopupIds::kTutorial, {std::string("START GAME")});
}

// Meant for one call a frame: a second would add the same frame time again.
void AdvancePlayClock(float& seconds) { seconds += static_cast<float>(Slot<Clock>().FrameTime().count()); }

}  // namespace zen::levelpack
