/*
 * Builds the swap button with its badges, and the frame and notes on the board, and shows the
 * state that its owner passes in. Nothing here counts swaps or changes the mode: a tap goes to
 * onClick, and the outcome comes back through Refresh or ShowRefusal. The constructor sets no
 * state, so the owner has to call Refresh once before the widgets are seen.
 */
#include "games/small/sliding/views/swap_widgets.h"

#include <memory>
#include <string>
#include <utility>

#include "ads/manager/ad_manager.h"
#include "engine/canvas/fitters.h"
#include "games/small/sliding/views/board_view.h"
#include "platform/core/sdk.h"
#include "ui/style/style.h"

namespace zen::SlidingPuzzle {
namespace {

using style::Dp;
using style::Tone;

constexpr float kFrameWidth = Dp(4);
constexpr Seconds kNoteShown = 2s, kNoteFading = 300ms;

Node& AddDisc(Node& parent, std::string name, std::string icon, Tone fill, Tone ink, float iconSize) {
  Node& disc = parent.AddChild(std::move(name));
  style::Fill(disc, fill, Box::kPill);
  style::Symbol(disc, std::move(icon), ink, iconSize);
  return disc;
}

/// A note on the middle of the lower edge of `parent`.
Node& Tooltip(Node& parent, std::string name, const style::Words& words) {
  auto& label = style::Badge(parent, words);
  label.SetFontSize(Dp(13));
  label.GetNode().SetName(std::move(name));
  Node& tooltip = *label.GetNode().Parent();
  tooltip.SetAnchors(Anchor::kBottom, Anchor::kBottom).SetPosition({0, kFrameWidth / 2});
  tooltip.Add<ContentFitter>();
  return tooltip;
}

Node& AddFrame(Node& board) {
  Node& frame = board.AddChild("swap frame");
  // Negative insets put the frame outside the board by its own width. Its radius grows by the same
  // amount, 16 + 4 = 20 dp, which keeps its corners parallel to the board's.
  frame.Stretch(Insets::All(-kFrameWidth));
  frame.Add<Box>(kTransparent, BoardView::kRadius + kFrameWidth)
      .SetBorder({kFrameWidth, style::PaletteAt(board).highlight});
  Tooltip(frame, "swap tooltip", "Tap two tiles to swap them");
  return frame;
}

/// For a while, under the board.
void ShowVideoComing(Node& board) {
  constexpr const char* kName = "video note";
  // A second tap replaces the note instead of stacking another. The name is on the label, so it is
  // the label's parent, the whole note, that has to go.
  if (Node* shown = board.Find(kName)) shown->Parent()->Destroy();
  Node& note = Tooltip(board, kName, "The video is on its way: try again in a moment");
  // The note stays for 2 s and then fades for 300 ms. The Ref is checked because a later tap may
  // have destroyed the note by then.
  Tween::Fade(note, 0, kNoteFading).Delay(kNoteShown).OnComplete([note = Ref(note)] {
    if (note) note->Destroy();
  });
}

}  // namespace

SwapWidgets::SwapWidgets(Node& actions, Node& board, style::Action onClick) : frame_(AddFrame(board)) {
  // A tap that asks for a video which is not there yet says so at once, whatever the answer then is.
  auto offersVideo = std::make_shared<Ref<Node>>();
  // The button needs this action before the ad badge can exist, as the badge is a child of the
  // button. The shared Ref bridges that: it is empty here and filled once the badge is made.
  const auto click = [board = Ref(board), offersVideo, onClick = std::move(onClick)] {
    // Refresh shows the ad badge only at zero swaps, so a tap with swaps in stock brings no note.
    if (*offersVideo && (*offersVideo)->IsActive() && !SDK::Ads().HasCachedRewardedVideo()) ShowVideoComing(*board);
    onClick();
  };
  const auto button = style::IconButton(actions, "swap", "swap_horiz", click);
  button_ = button.node;
  modeIcon_ = AddDisc(button.node, "swap mode", "close", Tone::Highlight, Tone::OnHighlight, style::kIconSize);
  adIcon_ = AddDisc(button.node, "watch an ad", "play_arrow", Tone::Accent, Tone::OnAccent, Dp(16));
  adIcon_->Pin(Anchor::kTopRight, Vec2{Dp(22)}, Vec2{Dp(8)});
  *offersVideo = adIcon_;
  count_ = style::CornerBadge(button, "");
  count_->GetNode().SetName("swaps");
}

// With 3 swaps the count reads 3 and the ad badge is hidden; with 0 the ad badge shows instead.
// The label's parent is the badge around the count, so that is what gets hidden.
void SwapWidgets::Refresh(int availableSwaps, InputMode mode) const {
  count_->SetText(std::to_string(availableSwaps));
  count_->GetNode().Parent()->SetActive(availableSwaps > 0);
  adIcon_->SetActive(availableSwaps == 0);
  modeIcon_->SetActive(mode == InputMode::Swap);
  frame_->SetActive(mode == InputMode::Swap);
}

void SwapWidgets::ShowRefusal() const { Tween::Shake(*button_, {Dp(5), 0}, 300ms); }

}  // namespace zen::SlidingPuzzle
