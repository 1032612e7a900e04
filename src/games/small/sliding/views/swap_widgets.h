#pragma once

#include "ui/style/buttons.h"

namespace zen::SlidingPuzzle {

/// What a tap on a tile does: it slides the tile, or picks it for a swap.
enum class InputMode { Swipe, Swap };

/// The button `swap` with its badges, and the frame and the tooltip that the board has in swap mode.
class SwapWidgets {
 public:
  /// The room that the frame and the tooltip need above and below the board.
  static constexpr Insets kOverhang{.top = style::Dp(2), .bottom = style::Dp(8)};

  SwapWidgets(Node& actions, Node& board, style::Action onClick);

  void Refresh(int availableSwaps, InputMode mode) const;
  /// Shakes the button: there was no video, or it was not watched out.
  void ShowRefusal() const;

 private:
  Ref<Label> count_;
  Ref<Node> button_, adIcon_, modeIcon_, frame_;
};

}  // namespace zen::SlidingPuzzle
