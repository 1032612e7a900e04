/*
 * Starts the game: the base application first, then ad banners at the top, then the main screen.
 */
#include "games/small/twenty48/game_application.h"

#include "ads/manager/ad_manager.h"
#include "ads/manager/ads_config.h"
#include "games/small/twenty48/screens/main_screen.h"

namespace zen::Twenty48 {

void GameApplication::AppStart() {
  BaseApplication::AppStart();
  SDK::Ads().Config().BannerPosition = BannerPosition::Top;
  Navigation->Push<MainScreen>();
}

}  // namespace zen::Twenty48
