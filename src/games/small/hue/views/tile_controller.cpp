#include "games/small/hue/views/tile_controller.h"

#include <fmt/format.h>

#include "games/small/common/fitted_board.h"
#include "ui/style/palette.h"

namespace zen::HuePuzzle {
namespace {

constexpr auto kHoverTime = 200ms;
constexpr float kHoverScale = 0.9f;

// As shares of a cell's edge.
constexpr float kTouchArea = 0.9f;
constexpr float kPinSize = 0.17f;
constexpr float kHoverRadius = 0.16f;
constexpr float kHoverOutline = 0.07f;

Color MarkColorOn(Color tile) {
  const float lightness = 0.3f * tile.r + 0.59f * tile.g + 0.11f * tile.b;
  return lightness > 0.48f ? style::Palette{}.ink : kWhite;
}

}  // namespace

void TileController::Build(Node& root) {
  const float size = geometry_.tileSize;
  root.Pin(Anchor::kCenter, Vec2{size * kTouchArea}, Center());
  NameNode();

  Node& image = root.AddChild("image");
  image.Pin(Anchor::kCenter, size - geometry_.tilePadding);
  image_ = image.Add<Box>(cell_.GetColor());
  if (cell_.isPinned) {
    Node& pin = root.AddChild("pin");
    pin.Pin(Anchor::kCenter, Vec2{size * kPinSize});
    pin.Add<Box>(MarkColorOn(cell_.GetColor()), Box::kPill);
  }
}

void TileController::OnPointerUp(const PointerEvent& event) {
  if (!event.cancelled && IsInteractable()) Tapped.Raise();
}

void TileController::StartHover() {
  GetNode().BringToFront();
  image_->SetRadius(geometry_.tileSize * kHoverRadius);
  image_->SetBorder({geometry_.tileSize * kHoverOutline, MarkColorOn(cell_.GetColor())});
  hover_ = Tween::Scale(GetNode(), kHoverScale, kHoverTime);
}

void TileController::EndHover(int index) {
  cell_.index = index;
  NameNode();
  hover_.Kill();
  GetNode().BringToFront();
  GetNode().SetScale(1);
  image_->SetRadius(0);
  image_->SetBorder({});
  hover_ = Tween::MoveLocal(GetNode(), Center(), kHoverTime);
}

Vec2 TileController::Center() const {
  const int columns = geometry_.grid.x;
  return Small::CellCenter({cell_.index % columns, cell_.index / columns}, geometry_.grid, geometry_.tileSize);
}

void TileController::NameNode() const { GetNode().SetName(fmt::format("Index_{}", cell_.index)); }

}  // namespace zen::HuePuzzle
