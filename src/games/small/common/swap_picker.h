#pragma once

#include <concepts>
#include <utility>

#include "games/small/common/puzzle_tile.h"

namespace zen::Small {

/// The two taps of a swap, as the views show them: the first lifts a tile, and the second sets it down.
template <std::derived_from<PuzzleTile> Tile>
class SwapPicker {
 public:
  /// When this tap makes two tiles trade places, returns the other one.
  Ref<Tile> Pick(Tile& tile) {
    if (!swapOne_) {
      swapOne_ = tile;
      tile.StartHover();
      return nullptr;
    }
    if (swapOne_ == tile) {
      Cancel();
      return nullptr;
    }
    const auto secondPlace = tile.Place();
    tile.EndHover(swapOne_->Place());
    swapOne_->EndHover(secondPlace);
    return std::exchange(swapOne_, nullptr);
  }

  /// Puts the lifted tile back, if there is one.
  void Cancel() {
    if (const auto picked = std::exchange(swapOne_, nullptr)) picked->EndHover(picked->Place());
  }

 private:
  Ref<Tile> swapOne_;
};

}  // namespace zen::Small
