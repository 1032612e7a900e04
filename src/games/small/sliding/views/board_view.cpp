#include "games/small/sliding/views/board_view.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/canvas/pointer_handlers.h"
#include "games/small/common/fitted_board.h"
#include "ui/style/cards.h"

namespace zen::SlidingPuzzle {
namespace {

constexpr float kRim = style::Dp(7);
constexpr float kAreaWidth = Small::kBoardWidth - 2 * kRim;

}  // namespace

BoardView& BoardView::In(Node& room) { return Small::FittedBoard(room, "board").Add<BoardView>(); }

void BoardView::Build(Node& root) {
  style::Fill(root, style::Tone::Line, kRadius);
  area_ = root.AddChild("tiles");
  area_->Stretch(Insets::All(kRim));
  Node& preview = root.AddChild("whole picture");
  preview.Stretch(Insets::All(kRim));
  preview_ = preview.Add<Image>();
  preview_->SetRadius(style::Dp(5));
  HidePreviewImage();
}

void BoardView::Show(const FieldState& state, const BoardLook& look) {
  area_->DestroyChildren();
  tileControllers_.clear();
  // Plain white sets the hole off from light and dark pictures alike.
  style::Paint(GetNode().Require<Box>(), look.picture ? style::Tone::Card : style::Tone::Line);
  preview_->SetPicture(look.picture);
  for (const int number : state.field) AddTile(number, state, look);
}

void BoardView::AddTile(int number, const FieldState& state, const BoardLook& look) {
  Node& node = area_->AddChild(fmt::format("Number_{}", number));
  auto& view = node.Add<TileController>(number, state.size, kAreaWidth / static_cast<float>(state.size));
  view.Dress(state, look);
  tileControllers_.emplace_back(view);
  if (!onTap) return;
  node.Add<PressListener>().Released.Connect(view, [this, &view](const PointerEvent& event) {
    if (!event.cancelled && !view.GetNode().IsDoomed()) onTap(view);
  });
}

void BoardView::Follow(const FieldState& state, Seconds duration) const {
  for (const auto& view : tileControllers_) {
    const Cell cell = state.GetTilePosition(view->Number()).value();
    if (cell != view->Place()) view->SlideTo(cell, duration);
  }
}

bool BoardView::IsMoving() const {
  return std::ranges::any_of(tileControllers_, [](const auto& view) { return view->IsSliding() || view->IsHover(); });
}

void BoardView::ShowPreviewImage() const { preview_->GetNode().SetActive(true); }

void BoardView::HidePreviewImage() const { preview_->GetNode().SetActive(false); }

}  // namespace zen::SlidingPuzzle
