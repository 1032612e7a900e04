/*
 * Asks the ads SDK for interstitials and rewarded videos and passes the outcome to the caller's
 * completion. The methods for set moments go through ShowInterstitialIf, where a remote switch
 * decides. If they return false, nothing was asked for and the completion is dropped uncalled, so
 * the caller must go on by itself.
 */
#include "games/sudoku/services/sudoku_ad_manager.h"

#include <utility>

#include "games/sudoku/screens/ads_screen.h"
#include "games/sudoku/services/sudoku_remote_config.h"
#include "shell/zentile_ad_manager.h"

namespace zen::Sudoku {

bool SudokuAdManager::HasCachedRewardedVideo() const { return SDK::Ads().HasCachedRewardedVideo(); }

bool SudokuAdManager::AdShowingInProgress() const {
  // The manager may be absent; then the count of pending videos decides alone.
  const auto manager = ZentileAdManager::Instance();
  return pendingVideos_ > 0 || (manager && manager->AdShowingInProgress());
}

void SudokuAdManager::ShowInterstitial(Completion onComplete, Payload customAnalyticsParams) {
  // Callers may leave the completion out, and calling an empty std::function would throw.
  const auto complete = [onComplete = std::move(onComplete)] {
    if (onComplete) onComplete();
  };
  SDK::Ads().ShowInterstitial(kPlacement, Tied(*this, complete), std::move(customAnalyticsParams));
}

bool SudokuAdManager::ShowInterstitialBeforeWinScreen(Completion completed) {
  return ShowInterstitialIf(SudokuRemoteConfig::ShowInterstitialBeforeWinScreen(), std::move(completed));
}

bool SudokuAdManager::ShowInterstitialAfterWinScreen(Completion completed) {
  return ShowInterstitialAfterNewGameAnimation(std::move(completed));
}

bool SudokuAdManager::ShowInterstitialBeforeNewGameAnimation(Completion completed) {
  return ShowInterstitialIf(SudokuRemoteConfig::ShowInterstitialBeforeNewGameAnimation(), std::move(completed));
}

bool SudokuAdManager::ShowInterstitialAfterNewGameAnimation(Completion completed) {
  // The reverse of the switch that the method for the moment before the animation uses, so for a
  // given setting just one of the two moments gets an ad.
  return ShowInterstitialIf(!SudokuRemoteConfig::ShowInterstitialBeforeNewGameAnimation(), std::move(completed));
}

bool SudokuAdManager::ShowInterstitialIf(bool due, Completion completed) {
  if (due) ShowInterstitial(std::move(completed));
  return due;
}

void SudokuAdManager::ShowRewardedVideo(std::function<void(bool)> onComplete, Payload customAnalyticsParams) {
  // The covering screen opens here, before the request. It may be gone when the answer comes, so
  // the Ref is tested, but the count goes down either way.
  const auto complete = [this, screen = Ref(AdsScreen::BlockUI(std::move(onComplete)))](bool earned) {
    --pendingVideos_;
    if (screen) screen->OnCompleteAd(earned);
  };
  // Raised before the request, so that even an answer from within the call takes the count from 1
  // back to 0.
  ++pendingVideos_;
  SDK::Ads().ShowRewardedVideo(kPlacement, Tied(*this, complete), std::move(customAnalyticsParams));
}

}  // namespace zen::Sudoku
