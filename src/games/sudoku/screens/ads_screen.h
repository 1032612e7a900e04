#pragma once

#include <functional>

#include "games/sudoku/game_pause.h"
#include "ui/navigation/ui_screen.h"

namespace zen::Sudoku {

struct AdsScreenIntent {
  /// Told whether the video was watched to its end.
  std::function<void(bool)> actionOnComplete;
};

/// Covers the other screens while a rewarded video plays, so that nothing can be tapped.
class AdsScreen : public UIScreen<AdsScreenIntent>, public GamePause::Holder {
 public:
  static AdsScreen& BlockUI(std::function<void(bool)> onComplete);
  static AdsScreen& BlockUI(std::function<void()> onComplete);

  /// Closes the screen, and calls the intent's action unless it has been called before.
  void OnCompleteAd(bool result);

 private:
  void Build(Node& root) override;
  bool HoldsPause() const override { return !isActionOnCompleteCalled_; }

  bool isActionOnCompleteCalled_ = false;
};

}  // namespace zen::Sudoku
