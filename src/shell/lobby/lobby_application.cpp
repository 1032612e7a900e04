/*
 * Starts the lobby's scene: it installs the ad manager, registers the managed popups and chooses
 * the first screen.
 */
#include "shell/lobby/lobby_application.h"

#include "ads/popups/popup_manager.h"
#include "platform/core/sdk.h"
#include "shell/lobby/lobby_screen.h"
#include "shell/lobby/lobby_splash_screen.h"
#include "shell/popups/lobby_gdpr_popup.h"
#include "shell/popups/lobby_rate_us.h"
#include "shell/zentile_ad_manager.h"

namespace zen {
namespace {

constexpr auto kColdStart = 5s;

}  // namespace

void LobbyApplication::OnCreate() {
  // Must precede the base's `OnCreate`, which starts the SDK.
  AdManager::Install<ZentileAdManager>();
  BaseApplication::OnCreate();
}

void LobbyApplication::AppStart() {
  // Finds `Navigation`, which the lines below need.
  BaseApplication::AppStart();
  auto& popups = Vantor::Popups::PopupManager::Instance();
  popups.RegisterStandardPopups();
  popups.RegisterPopup(std::make_shared<ManagedGDPRPopup>(Navigation));
  popups.RegisterPopup(std::make_shared<ManagedRateUsPopup>());

  // Game time of 2 s brings the splash; coming back from a game at 40 s leads straight to the
  // lobby.
  if (Slot<Clock>().GameTime() < kColdStart) {
    Navigation->Push<LobbySplashScreen>();
  } else {
    Navigation->Push<LobbyScreen>();
  }
  SDK::Ads().HideBanner();
}

void LobbyApplication::OpenGDPRPopup() const { Navigation->Push<LobbyGDPRPopup>(); }

}  // namespace zen
