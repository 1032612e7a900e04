/*
 * Ties the ad banner to the navigation stack and to the shape of the screen. Enable connects free
 * functions to the stack's signals: the game screen shows the banner when it is pushed or resumed
 * and hides it when it is suspended, and a pushed lobby hides it too. A change of the screen
 * itself goes to OnScreenChanged, which places the banner anew. Both paths meet in ShowBanner,
 * which picks the edge. OnCreate must come before Enable, since it finds the stack that Enable
 * connects to.
 */
#include "games/sudoku/widgets/banner_controller.h"

#include "ads/manager/ad_manager.h"
#include "ads/manager/ads_config.h"
#include "games/sudoku/screens/sudoku_lobby_screen.h"
#include "games/sudoku/screens/sudoku_main_screen.h"
#include "platform/core/logs.h"
#include "platform/core/sdk.h"
#include "ui/geometry/screen_manager.h"

namespace zen::Sudoku {
namespace {

using Vantor::UI::ScreenManager;

// A null pointer gives false here, so OnScreenChanged can pass on whatever Top() holds without a
// check of its own.
bool IsGame(const UIScreenWithoutIntent* screen) { return dynamic_cast<const SudokuMainScreen*>(screen) != nullptr; }

void ShowBanner() {
  const bool portrait = ScreenManager::Instance()->IsPortraitOrientation();
  // Portrait puts the banner at the top, landscape at the bottom. The configuration has to be
  // written before the call to ShowBanner, which would otherwise go by the old edge.
  const auto position = portrait ? BannerPosition::Top : BannerPosition::Bottom;
  // The ad manager's own controller goes by the configuration, whatever position it is asked for.
  SDK::Ads().Config().BannerPosition = position;
  SDK::Ads().ShowBanner(position);
}

void OnScreenResumed(const UIScreenWithoutIntent& screen) {
  if (!IsGame(&screen)) return;
  Logs::Info("Show Banner: we are going to main screen.");
  ShowBanner();
}

void OnScreenSuspended(const UIScreenWithoutIntent& screen) {
  if (!IsGame(&screen)) return;
  Logs::Info("Hide Banner: we are going out from main screen.");
  SDK::Ads().HideBanner();
}

// A push counts as a resume first, which shows the banner for the game screen and does nothing for
// others. The cast is on a pointer, so a screen that is not the lobby yields null instead of an
// exception.
void OnScreenPushed(const UIScreenWithoutIntent& screen) {
  OnScreenResumed(screen);
  if (!dynamic_cast<const SudokuLobbyScreen*>(&screen)) return;
  Logs::Info("Hide Banner: we are going to Lobby screen.");
  SDK::Ads().HideBanner();
}

}  // namespace

void BannerController::OnCreate() {
  RegisterInstance();
  navigation_ = GetNode().Require<NavigationScreen>();
  if (enabledOnStart_) Enable();
}

void BannerController::Enable() {
  // The exchange sets the flag and returns its old value, so a second Enable leaves before it
  // connects anything twice. Disable mirrors this and does nothing unless watching was on.
  if (std::exchange(watching_, true)) return;
  ScreenManager::Instance()->ScreenChanged.Connect(*this, &BannerController::OnScreenChanged);
  navigation_->ScreenSuspended.Connect(*this, OnScreenSuspended);
  navigation_->ScreenResumed.Connect(*this, OnScreenResumed);
  navigation_->ScreenPushed.Connect(*this, OnScreenPushed);
}

void BannerController::Disable() {
  if (!std::exchange(watching_, false)) return;
  // The screen manager may have no instance by the time OnDisable leads here, hence the check.
  if (const auto screen = ScreenManager::Instance()) screen->ScreenChanged.Disconnect(*this);
  navigation_->ScreenSuspended.Disconnect(*this);
  navigation_->ScreenResumed.Disconnect(*this);
  navigation_->ScreenPushed.Disconnect(*this);
  // The configuration outlives the scene, and the other games keep room for the banner at the top.
  SDK::Ads().Config().BannerPosition = BannerPosition::Top;
}

// Hiding first lets ShowBanner place the banner afresh: after a turn from portrait to landscape it
// moves from the top to the bottom.
void BannerController::OnScreenChanged() const {
  if (!IsGame(navigation_->Top().Get())) return;
  SDK::Ads().HideBanner();
  ShowBanner();
}

}  // namespace zen::Sudoku
