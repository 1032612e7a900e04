#include "games/small/sliding/views/tile_controller.h"

#include <algorithm>
#include <string>

#include "games/small/common/fitted_board.h"
#include "ui/style/cards.h"

namespace zen::SlidingPuzzle {
namespace {

using style::Dp;

constexpr Seconds kHoverTime = 200ms;
// As shares of a cell.
constexpr float kTouchShare = 0.9f, kHoverShare = 0.1f, kNumberShare = 0.4f, kRadiusShare = 0.18f;
constexpr float kPieceRadius = Dp(5);
constexpr float kMarkWidth = Dp(4);

void AddPiece(Node& face, const Picture& picture, Cell home, int boardSize) {
  const Vec2 piece{1 / static_cast<float>(boardSize)};
  auto& image = face.Add<Image>(picture, ImageFit::Stretch);
  image.SetWindow(Rect::At(Vec2(home.x, boardSize - 1 - home.y) * piece, piece));
  image.SetRadius(kPieceRadius);
}

}  // namespace

void TileController::Dress(const FieldState& state, const BoardLook& look) {
  cell_ = state.GetTilePosition(number_).value();
  GetNode().Pin(Anchor::kCenter, Vec2{tileSize_ * kTouchShare}, RestingPosition());
  Node& face = GetNode().AddChild("face");
  face.Pin(Anchor::kCenter, tileSize_ - look.tilePadding);
  const float radius = look.picture ? kPieceRadius : std::min(tileSize_ * kRadiusShare, Dp(14));

  if (number_ != kHole && look.picture) {
    AddPiece(face, look.picture, state.SolvedCell(number_), boardSize_);
  } else if (number_ != kHole) {
    auto& box = style::Raise(face, style::Tone::Card, radius);
    const bool colored = !look.rowColors.empty();
    if (colored) box.SetColor(look.rowColors.at(state.SolvedCell(number_).y));
    style::Text(face, std::to_string(number_), style::Type::Title, colored ? style::Tone::OnAccent : style::Tone::Ink)
        .SetFontSize(tileSize_ * kNumberShare);
  }

  mark_ = face.AddChild("mark");
  mark_->Add<Box>(kTransparent, radius).SetBorder({kMarkWidth, style::PaletteAt(face).highlight});
  mark_->SetActive(false);
}

void TileController::SlideTo(Cell cell, Seconds duration) {
  cell_ = cell;
  slide_.Kill();
  if (duration > 0s) {
    slide_ = Tween::MoveLocal(GetNode(), RestingPosition(), duration).Ease(Ease::Linear);
  } else {
    GetNode().SetLocalPosition(RestingPosition());
  }
}

void TileController::StartHover() {
  mark_->SetActive(true);
  GetNode().BringToFront();
  HoverTo(RestingPosition() + Vec2{0, tileSize_ * kHoverShare});
}

void TileController::EndHover(Cell cell) {
  mark_->SetActive(false);
  cell_ = cell;
  GetNode().BringToFront();
  HoverTo(RestingPosition());
}

void TileController::HoverTo(Vec2 position) {
  hover_.Kill();
  hover_ = Tween::MoveLocal(GetNode(), position, kHoverTime);
}

Vec2 TileController::RestingPosition() const { return Small::CellCenter(cell_, Cell{boardSize_}, tileSize_); }

}  // namespace zen::SlidingPuzzle
