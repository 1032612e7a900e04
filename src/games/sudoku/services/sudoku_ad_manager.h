#pragma once

#include <functional>

#include "platform/analytics/payload.h"
#include "platform/core/manager_singleton.h"

namespace zen::Sudoku {

/// Shows ads at sudoku's placement. A completion is called once, also when no ad was shown, unless the scene has gone
/// by then; tie it to whatever shorter-lived it uses.
class SudokuAdManager : public ManagerSingleton<SudokuAdManager> {
 public:
  using Completion = std::function<void()>;

  static constexpr char kPlacement[] = "sudoku";

  bool HasCachedRewardedVideo() const;
  /// From the request for an interstitial or a rewarded video until its completion.
  bool AdShowingInProgress() const;

  void ShowInterstitial(Completion onComplete = {}, Payload customAnalyticsParams = {});
  /// Each asks for an interstitial only when the remote switches put one at that moment, and says whether it did.
  bool ShowInterstitialBeforeWinScreen(Completion completed = {});
  bool ShowInterstitialAfterWinScreen(Completion completed = {});
  bool ShowInterstitialBeforeNewGameAnimation(Completion completed = {});
  bool ShowInterstitialAfterNewGameAnimation(Completion completed = {});

  /// Covers the screens with an `AdsScreen` meanwhile. The completion hears whether the reward was earned.
  void ShowRewardedVideo(std::function<void(bool)> onComplete, Payload customAnalyticsParams = {});

 private:
  bool ShowInterstitialIf(bool due, Completion completed);

  int pendingVideos_ = 0;
};

}  // namespace zen::Sudoku
