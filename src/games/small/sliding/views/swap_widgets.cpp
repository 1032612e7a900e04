#include "games/small/sliding/views/swap_widgets.h"

#include <string>
#include <utility>

#include "engine/canvas/fitters.h"
#include "games/small/sliding/views/board_view.h"
#include "ui/style/style.h"

namespace zen::SlidingPuzzle {
namespace {

using style::Dp;
using style::Tone;

constexpr float kFrameWidth = Dp(4);

Node& AddDisc(Node& parent, std::string name, std::string icon, Tone fill, Tone ink, float iconSize) {
  Node& disc = parent.AddChild(std::move(name));
  style::Fill(disc, fill, Box::kPill);
  style::Symbol(disc, std::move(icon), ink, iconSize);
  return disc;
}

Node& AddFrame(Node& board) {
  Node& frame = board.AddChild("swap frame");
  frame.Stretch(Insets::All(-kFrameWidth));
  frame.Add<Box>(kTransparent, BoardView::kRadius + kFrameWidth)
      .SetBorder({kFrameWidth, style::PaletteAt(board).highlight});

  auto& words = style::Badge(frame, "Tap two tiles to swap them");
  words.SetFontSize(Dp(13));
  words.GetNode().SetName("swap tooltip");
  Node& tooltip = *words.GetNode().Parent();
  tooltip.SetAnchors(Anchor::kBottom, Anchor::kBottom).SetPosition({0, kFrameWidth / 2});
  tooltip.Add<ContentFitter>();
  return frame;
}

}  // namespace

SwapWidgets::SwapWidgets(Node& actions, Node& board, style::Action onClick) : frame_(AddFrame(board)) {
  const auto button = style::IconButton(actions, "swap", "swap_horiz", std::move(onClick));
  button_ = button.node;
  modeIcon_ = AddDisc(button.node, "swap mode", "close", Tone::Highlight, Tone::OnHighlight, style::kIconSize);
  adIcon_ = AddDisc(button.node, "watch an ad", "play_arrow", Tone::Accent, Tone::OnAccent, Dp(16));
  adIcon_->Pin(Anchor::kTopRight, Vec2{Dp(22)}, Vec2{Dp(8)});
  count_ = style::CornerBadge(button, "");
  count_->GetNode().SetName("swaps");
}

void SwapWidgets::Refresh(int availableSwaps, InputMode mode) const {
  count_->SetText(std::to_string(availableSwaps));
  count_->GetNode().Parent()->SetActive(availableSwaps > 0);
  adIcon_->SetActive(availableSwaps == 0);
  modeIcon_->SetActive(mode == InputMode::Swap);
  frame_->SetActive(mode == InputMode::Swap);
}

void SwapWidgets::ShowRefusal() const { Tween::Shake(*button_, {Dp(5), 0}, 300ms); }

}  // namespace zen::SlidingPuzzle
