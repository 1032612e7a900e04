/*
 * Draws one tile as a face inside a node, and lets the two move apart: the node reaches its cell
 * quickly and decides when the tile takes taps, while the face may trail behind for the eye. What
 * the face shows is settled once, in Build. After that SlideTo changes the place and the position,
 * and Lift and SetDown handle the hover and its mark.
 */
#include "games/small/sliding/views/tile_controller.h"

#include <algorithm>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "ui/style/cards.h"
#include "ui/style/motion.h"

namespace zen::SlidingPuzzle {
namespace {

using style::Dp;

// Of a cell's edge.
constexpr float kHoverShare = 0.1f, kNumberShare = 0.4f, kRadiusShare = 0.18f;
constexpr float kPieceRadius = Dp(5), kLargestRadius = Dp(14);
constexpr float kMarkWidth = Dp(4);

}  // namespace

// The place is where the state has the tile now. The solved cell settles the piece or the colour,
// which therefore stays the same wherever the tile goes.
TileController::TileController(int number, const FieldState& state, const Small::BoardGeometry& geometry,
                               BoardLook look)
    : PuzzleTile(state.GetTilePosition(number).value(), geometry),
      number_(number),
      solvedCell_(state.SolvedCell(number)),
      look_(std::move(look)) {}

void TileController::Build(Node& root) {
  root.SetName(fmt::format("Number_{}", number_));
  Node& face = BuildFace(root);
  face_ = face;
  // The hole gets a face and a mark like any tile, but no piece or number, so the other methods
  // need no special case for it.
  if (number_ != kHole) look_.picture ? DrawPiece(face) : DrawNumber(face);

  mark_ = face.AddChild("mark");
  mark_->Add<Box>(kTransparent, Radius()).SetBorder({kMarkWidth, style::PaletteAt(face).highlight});
  mark_->SetActive(false);
}

void TileController::DrawPiece(Node& face) const {
  const Vec2 piece = 1.0f / Vec2(Geometry().grid);
  auto& image = face.Add<Image>(look_.picture, ImageFit::Stretch);
  // The window counts its rows from the opposite edge to the cells. On a 3 by 3 grid, solved cell
  // (0, 0) gives row 3 - 1 - 0 = 2, so its window starts at (0, 2/3) and is a third of the picture
  // wide and high.
  image.SetWindow(Rect::At(Vec2(solvedCell_.x, Geometry().grid.y - 1 - solvedCell_.y) * piece, piece));
  image.SetRadius(Radius());
}

void TileController::DrawNumber(Node& face) const {
  auto& box = style::Raise(face, style::Tone::Card, Radius());
  const bool colored = !look_.rowColors.empty();
  if (colored) box.SetColor(look_.rowColors.at(solvedCell_.y));
  style::Text(face, std::to_string(number_), style::Type::Title, colored ? style::Tone::OnAccent : style::Tone::Ink)
      .SetFontSize(Geometry().tileSize * kNumberShare);
}

float TileController::Radius() const {
  // A number tile of 50 dp gets a radius of 9 dp; one of 100 dp would get 18 and is held to 14.
  return look_.picture ? kPieceRadius : std::min(Geometry().tileSize * kRadiusShare, kLargestRadius);
}

void TileController::SlideTo(Cell cell, Seconds duration) {
  // Both are read before the tweens are killed and the shift is cleared, so a face that is still
  // gliding starts its next glide from where it is seen and not from its tile.
  const Vec2 from = GetNode().LocalPosition(), seenFrom = from + face_->Shift();
  // The place has to change first, as RestingPosition is asked for the new cell below.
  SetPlace(cell);
  slide_.Kill();
  glide_.Kill();
  // A killed glide leaves its last shift behind, which would keep the face off its tile.
  face_->SetShift(Vec2{0});
  if (duration <= 0s) {
    GetNode().SetLocalPosition(RestingPosition());
    return;
  }
  const Vec2 to = RestingPosition();
  slide_ = Tween::MoveLocal(GetNode(), to, duration).Ease(Ease::Linear);
  if (duration >= style::Motion::kPieceMove) return;
  // The tile arrives within a few frames, and is ready for the next tap; its face takes as long as the eye needs to
  // follow it, and eases out. Both are reckoned from the same start, whichever of the two steps first.
  const double share = duration / style::Motion::kPieceMove;
  glide_ = Tween::Run(*this, style::Motion::kPieceMove, [this, from, seenFrom, to, share](float progress) {
             // With a duration of half a piece's move, share is 0.5: at progress 0.25 the tile is
             // half way, and from 0.5 on the min holds it at its target. The shift is then what
             // the face still has to go.
             const Vec2 tile = glm::mix(from, to, std::min(1.0f, static_cast<float>(progress / share)));
             const Vec2 seen = glm::mix(seenFrom, to, Eased(style::Motion::kPieceEase, progress));
             face_->SetShift(seen - tile);
           }).Ease(Ease::Linear);
}

// The mark stays until SetDown hides it. The lift is a tenth of the tile's size, so 8 dp for a
// tile of 80 dp.
Tween TileController::Lift() {
  mark_->SetActive(true);
  return Tween::MoveLocal(GetNode(), RestingPosition() + Vec2{0, Geometry().tileSize * kHoverShare}, kHoverTime);
}

}  // namespace zen::SlidingPuzzle
