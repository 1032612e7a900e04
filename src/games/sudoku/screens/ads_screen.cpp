/*
 * Lays a transparent screen over the game during a rewarded video and passes the result on when it
 * ends. BlockUI pushes the screen with the caller's action, and OnCompleteAd later closes it and
 * runs that action. Until then HoldsPause is true.
 */
#include "games/sudoku/screens/ads_screen.h"

#include <utility>

#include "engine/canvas/pointer_handlers.h"
#include "games/sudoku/sudoku_application.h"
#include "platform/core/logs.h"
#include "ui/style/cards.h"

namespace zen::Sudoku {

AdsScreen& AdsScreen::BlockUI(std::function<void(bool)> onComplete) {
  return SudokuApplication::Navigation()->Push<AdsScreen>({std::move(onComplete)}, Animated::No);
}

AdsScreen& AdsScreen::BlockUI(std::function<void()> onComplete) {
  return BlockUI([onComplete = std::move(onComplete)](bool) {
    if (onComplete) onComplete();
  });
}

void AdsScreen::Build(Node& root) {
  Transparent = true;
  AndroidBackClosesScreen = false;
  style::Fill(root, style::Tone::Scrim);
  root.Add<Blocker>();
}

void AdsScreen::OnCompleteAd(bool result) {
  if (Navigation->Top().Get() == this) {
    Close();
  } else {
    Logs::Error(
        "!!! AdsScreen::OnCompleteAd AdsScreen not on the top of the stack -- make sure you don't show new screens "
        "after the call ShowRewardedAd()");
    // The player will come upon it again, and must be able to get past it.
    AndroidBackClosesScreen = true;
  }
  // The flag is set before the action runs, so a second result, even one arriving from within the
  // action, does nothing.
  if (!std::exchange(isActionOnCompleteCalled_, true) && Intent().actionOnComplete) Intent().actionOnComplete(result);
}

}  // namespace zen::Sudoku
