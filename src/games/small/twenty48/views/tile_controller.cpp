/*
 * Draws one tile and animates it. Slides and changes of scale are held apart, so a tile can do
 * both at once. In a merge the moving tile slides beneath the others, destroys itself and passes
 * the new value to its target, which changes its figure only then.
 */
#include "games/small/twenty48/views/tile_controller.h"

#include "games/small/twenty48/views/tile_colors.h"
#include "games/small/twenty48/views/tray.h"
#include "ui/style/cards.h"

namespace zen::Twenty48 {
namespace {

constexpr float kPunch = 0.2f;

}  // namespace

void TileController::Build(Node& root) {
  background_ = style::Raise(root, style::Tone::Card, style::kTileRadius);
  Node& number = root.AddChild("number");
  number.Stretch(Insets::All(style::kSmallGap));
  text_ = number.Add<Label>("", style::StyleOf(style::Type::Title));
  ShowScore();
}

void TileController::ShowScore() {
  text_->SetText(std::to_string(score_));
  ChangeColorByScore(score_);
}

void TileController::ChangeColorByScore(int score) {
  const TileLevelColors colors = ColorsOf(score);
  background_->SetColor(colors.backgroundColor);
  text_->SetColor(colors.textColor);
}

void TileController::Appear(Seconds delay) {
  // At scale 0 the tile stays hidden through the delay.
  GetNode().SetScale(0);
  swell_ = Tween::Scale(GetNode(), 1, kSpeed).Delay(delay);
}

void TileController::MoveTo(Cell cell) { slide_ = Tween::MoveLocal(GetNode(), CenterOf(cell), kSpeed).Snap(); }

void TileController::DeleteMergeTile(Cell cell, Ref<TileController> target, int value, const TileLayers& layers) {
  // A punch still under way would end by putting this tile back on the middle layer, so it is
  // finished before the move to the lower one.
  swell_.Complete();
  GetNode().SetParent(*layers.lowerTileGrid);
  MoveTo(cell);
  // The layers are captured by value, because this runs long after the caller's reference may have
  // ended.
  slide_.OnComplete([this, target, value, layers] {
    GetNode().Destroy();
    if (target) target->Absorb(value, layers);
  });
}

void TileController::Absorb(int value, const TileLayers& layers) {
  score_ = value;
  ShowScore();
  // A punch returns to the scale at which it began, and a new tile may still be growing.
  swell_.Complete();
  // The tile swells above its neighbours, then returns to the middle layer.
  GetNode().SetParent(*layers.upperTileGrid);
  swell_ = Tween::Punch(GetNode(), kPunch, kSpeed).OnComplete([this, layers] {
    GetNode().SetParent(*layers.middleTileGrid);
  });
}

}  // namespace zen::Twenty48
