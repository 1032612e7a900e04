/*
 * Starts either sliding game: after the base application's own start it places ad banners at the
 * top and pushes the game screen.
 */
#include "games/small/sliding/sliding_puzzle_application.h"

#include "ads/manager/ad_manager.h"
#include "ads/manager/ads_config.h"
#include "games/small/sliding/screens/game_screen.h"

namespace zen {

void SlidingPuzzleApplication::AppStart() {
  BaseApplication::AppStart();
  SDK::Ads().Config().BannerPosition = BannerPosition::Top;
  Navigation->Push<SlidingPuzzle::GameScreen>();
}

}  // namespace zen
