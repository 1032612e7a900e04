/*
 * Builds a block's face with its shadow, shine and hidden hint arrow, which the other methods then
 * colour, turn and show. Setup also hides the arrow, so a view that is set up again carries no old
 * hint.
 */
#include "games/levelpack/block_escape/views/block.h"

#include "engine/canvas/icon.h"
#include "ui/style/style.h"

namespace zen::block_escape {

void Block::Build(Node& root) {
  // Anchors and pivot share the bottom left corner, so a position is the offset of the block's own
  // bottom left corner from its parent's.
  root.SetAnchors(Anchor::kBottomLeft, Anchor::kBottomLeft).SetPivot(Anchor::kBottomLeft);
  root.Add<BoardTouch>();
  Node& face = root.AddChild("face");
  auto& box = face.Add<Box>(BoxStyle{.fill = kWhite, .corners = Corners::All(style::Dp(10))});
  box.SetShadow({.color = Color::Hex(0x22293A, 0.22f), .offset = {0, -style::Dp(2)}, .blur = style::Dp(4)});
  bkgImage_ = box;
  // A lighter band along the top edge gives the block some body.
  Node& shine = face.AddChild("shine");
  shine.SetAnchors(Anchor::kTopLeft, Anchor::kTopRight).SetPivot(Anchor::kTop);
  shine.SetOffsets({.left = style::Dp(5), .top = style::Dp(4), .right = style::Dp(5)}).SetHeight(style::Dp(12));
  shine.Add<Box>(Color::Hex(0xFFFFFF, 0.18f), style::Dp(6));
  Node& arrow = face.AddChild("hint arrow");
  arrow.Pin(Anchor::kCenter, Vec2{style::Dp(32)});
  arrow.Add<Icon>("arrow_forward", style::Dp(30), kWhite);
  hintDirArrow_ = arrow;
  arrow.SetActive(false);
}

void Block::Setup(Color color) {
  if (bkgImage_) bkgImage_->SetColor(color);
  HideHintArrow();
}

void Block::ShowHintArrow(int direction) {
  if (!hintDirArrow_) return;
  // The icon points right unrotated, so direction 1 turns it 90 degrees to up and 3 turns it 270
  // degrees to down.
  hintDirArrow_->SetRotation(static_cast<float>(direction) * 90.0f);
  hintDirArrow_->SetActive(true);
}

void Block::HideHintArrow() {
  if (hintDirArrow_) hintDirArrow_->SetActive(false);
}

}  // namespace zen::block_escape
