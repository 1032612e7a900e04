/*
 * Runs waves of flashes over the board by starting a tween on one group of cells, waiting a moment
 * and going on to the next. The waits only space out the starts, so flashes outlast the step that
 * began them and a wave's last ones go on after its routine ends. AnimateBlock is the one place
 * that touches a cell's overlay.
 */
#include "games/sudoku/views/sudoku_field_animations.h"

#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/core/waits.h"
#include "games/sudoku/rules/moves.h"
#include "games/sudoku/themes/theme_manager.h"
#include "ui/style/metrics.h"

namespace zen::Sudoku {
namespace {

constexpr auto kRowStep = 25ms, kRingStep = 50ms;
// No cell lies more than eight rows or columns from another.
constexpr int kOutermostRing = 8;
constexpr float kShakeReach = style::Dp(10);
constexpr auto kShakeTime = 420ms;
constexpr int kShakeSwings = 4;

}  // namespace

Routine SudokuFieldAnimations::PlayNewGameAnimation() {
  for (int row = 0; row < 9; ++row) {
    for (int column = 0; column < 9; ++column) AnimateBlock(row * 9 + column, Flash::Opaque);
    // Nine steps of 25 ms make 225 ms, while each flash lasts 400 ms, so many rows glow at once.
    co_await Delay(kRowStep);
  }
}

void SudokuFieldAnimations::CheckAndAnimateLinesAndRegions(const DataGame& board, int center) {
  if (auto cells = CompletedPeers(board, center); !cells.empty()) Ripple(center, std::move(cells));
}

// The cells are taken by value because the routine still needs them after its caller has returned.
// Ring 0 is left out, so the centre itself does not flash.
Routine SudokuFieldAnimations::Ripple(int center, std::vector<int> cells) {
  for (int ring = 1; ring <= kOutermostRing; ++ring) {
    for (const int index : SudokuFieldMask::GetRingBlocksIndexes(center, ring)) {
      if (std::ranges::count(cells, index) == 0) continue;
      AnimateBlock(index, Flash::Translucent);
      grid_->GetBlock(index).AnimateWave();
    }
    co_await Delay(kRingStep);
  }
}

Routine SudokuFieldAnimations::PlayEndGameAnimation(std::optional<int> center, bool won) {
  // Without a centre nothing plays, not even the shake of a lost game.
  if (!center) co_return Log::Info("Can't Play End Game Animation because CurrentSelectedBlock == null.");
  if (!won) {
    Tween::Shake(GetNode(), {kShakeReach, 0}, kShakeTime, kShakeSwings);
    grid_->FlashFrame(CurrentTheme().warningColor);
  }
  for (int ring = 0; ring <= kOutermostRing; ++ring) {
    for (const int index : SudokuFieldMask::GetRingBlocksIndexes(*center, ring)) {
      AnimateBlock(index, Flash::Opaque);
      if (won && ring > 0) grid_->GetBlock(index).AnimateWave();
    }
    co_await Delay(kRingStep);
  }
}

void SudokuFieldAnimations::AnimateBlock(int index, Flash flash) const {
  const Theme& theme = CurrentTheme();
  Graphic& overlay = grid_->GetBlock(index).Overlay();
  // An older tween would go on writing its colour, and its completion would clear the new flash
  // too early.
  Tween::KillAll(overlay);
  const auto clear = [&overlay] { overlay.SetColor(kTransparent); };
  if (flash == Flash::Translucent) {
    overlay.SetColor(theme.darkColor.WithAlpha(0.65f));
    // By its alpha alone: on a way to transparent black it would turn grey.
    Tween::Fade(overlay, 0, 800ms).OnComplete(clear);
  } else {
    overlay.SetColor(theme.darkColor);
    // This tween ends on the background colour, so the overlay has to be cleared afterwards to
    // leave the cell uncovered.
    Tween::Tint(overlay, theme.mainBackgroundColor, 400ms).OnComplete(clear);
  }
}

}  // namespace zen::Sudoku
