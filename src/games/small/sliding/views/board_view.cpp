/*
 * Shows a board as a set of tile views on a tray, with an image of the whole picture above them.
 * Show makes the views from a state; Follow then moves those same views to match a later state,
 * without making new ones. Whether they have arrived is asked of the views themselves, so the
 * board keeps no state of its own about motion.
 */
#include "games/small/sliding/views/board_view.h"

#include <algorithm>

#include "games/small/common/fitted_board.h"
#include "ui/style/cards.h"

namespace zen::SlidingPuzzle {
namespace {

constexpr float kRim = style::Dp(7);
// The rim is taken off on both sides, so that the cells divide just the room inside it.
constexpr float kAreaWidth = Small::kBoardWidth - 2 * kRim;

}  // namespace

BoardView& BoardView::In(Node& room) { return Small::FittedBoard(room, "board").Add<BoardView>(); }

void BoardView::Build(Node& root) {
  style::Fill(root, style::Tone::Line, kRadius);
  Node& area = root.AddChild("tiles");
  area.Stretch(Insets::All(kRim));
  SetArea(area);
  // Added after the tiles, so that it lies on top of them.
  Node& preview = root.AddChild("whole picture");
  preview.Stretch(Insets::All(kRim));
  preview_ = preview.Add<Image>();
  preview_->SetRadius(style::Dp(5));
  HidePreviewImage();
}

void BoardView::Show(const FieldState& state, const BoardLook& look) {
  ClearTiles();
  // Plain white sets the hole off from light and dark pictures alike.
  style::Paint(GetNode().Require<Box>(), look.picture ? style::Tone::Card : style::Tone::Line);
  preview_->SetPicture(look.picture);
  const Small::BoardGeometry geometry{Cell{state.size}, kAreaWidth / static_cast<float>(state.size), look.tilePadding};
  // The hole is an entry of the field too and gets a view of its own, so a 4 by 4 board has 16
  // views.
  for (const int number : state.field) AddTile(number, state, geometry, look);
}

void BoardView::ShowStill(const FieldState& state, const BoardLook& look) {
  Show(state, look);
  for (const auto& view : Tiles()) view->SetEnabled(false);
}

// The state must hold the same numbers as the one last shown, because each view looks up its own.
// When tile 5 trades places with the hole, just those two views slide and the others are left
// alone.
void BoardView::Follow(const FieldState& state, Seconds duration) const {
  for (const auto& view : Tiles()) {
    const Cell cell = state.GetTilePosition(view->Number()).value();
    if (cell != view->Place()) view->SlideTo(cell, duration);
  }
}

bool BoardView::IsMoving() const {
  return std::ranges::any_of(Tiles(), [](const auto& view) { return view->IsSliding() || view->IsHover(); });
}

bool BoardView::IsAtRest() const {
  return !IsMoving() && std::ranges::none_of(Tiles(), [](const auto& view) { return view->IsGliding(); });
}

void BoardView::ShowPreviewImage() const { preview_->GetNode().SetActive(true); }

void BoardView::HidePreviewImage() const { preview_->GetNode().SetActive(false); }

}  // namespace zen::SlidingPuzzle
