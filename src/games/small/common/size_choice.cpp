/*
 * Draws the choice of board sizes and the invitation that stands in for a board before a game
 * exists. Both show a size as a small picture of its grid, painted by the same graphic. Each
 * button carries its size's number, and a tap hands that number to the caller, which decides what
 * it means.
 */
#include "games/small/common/size_choice.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/canvas/canvas.h"
#include "engine/graphics/draw_list.h"
#include "games/small/common/fitted_board.h"
#include "ui/style/style.h"

namespace zen::Small {
namespace {

using style::Dp;

constexpr float kPictureHeight = Dp(72);

/// A board in miniature. Its cells are whole pixels apart: at this size, any rounding would show as a plaid.
class GridPicture : public Graphic {
 public:
  explicit GridPicture(glm::ivec2 grid) : grid_(grid) {}

  void Draw(DrawList& list) const override {
    const float pixel = 1 / Canvas::ScaleAt(GetNode());
    // Sizes are worked out in whole device pixels and then turned back into units. A picture 144
    // pixels high with 10 rows has a pitch of floor(14.4) = 14 pixels. Only the height counts
    // here, so the row must leave enough width for the columns.
    const float pitch = std::max(2.0f, std::floor(GetNode().Height() / static_cast<float>(grid_.y) / pixel)) * pixel;
    // The gap is about a seventh of the pitch but at least one pixel: a pitch of 14 gives
    // round(1.96) = 2, so cells of 12. The least pitch of two pixels still leaves a cell of one.
    const Vec2 cell{pitch - std::max(1.0f, std::round(pitch * 0.14f / pixel)) * pixel};
    const BoxStyle look{.fill = GetColor(), .corners = Corners::All(pitch * 0.2f)};
    for (int row = 0; row < grid_.y; ++row) {
      for (int column = 0; column < grid_.x; ++column) {
        list.AddBox(Rect::Around(CellCenter({column, row}, grid_, pitch) + pixel / 4, cell), look);
      }
    }
  }

 private:
  glm::ivec2 grid_;
};

void SizeButton(Node& row, const BoardSize& size, style::Action action) {
  Node& button = style::Column(row, {.padding = Insets::Sides(style::kSmallGap, style::kGap)});
  button.SetName(fmt::format("size/{}", size.number));
  style::Fill(button, style::Tone::SoftAccent, style::kCardRadius);
  Node& picture = style::Sized(button.AddChild("picture"), {.height = kPictureHeight});
  style::Paint(picture.Add<GridPicture>(glm::ivec2{size.columns, size.rows}), style::Tone::Accent);
  style::Gap(button, style::kSmallGap);
  style::Text(button, size.name, style::Type::Strong);
  style::Text(button, fmt::format("{} × {}", size.columns, size.rows), style::Type::Caption, style::Tone::SoftInk);
  style::Pressable(button, std::move(action));
}

}  // namespace

void SizeInvitation(Node& area) {
  Node& card = style::Column(area, {.spacing = style::kSmallGap, .justify = Justify::Center, .across = Across::Center});
  card.SetName("invitation");
  card.Stretch();
  style::Fill(card, style::Tone::SoftAccent, style::kCardRadius);
  Node& picture = style::Sized(card.AddChild("picture"), {.width = kPictureHeight, .height = kPictureHeight});
  style::Paint(picture.Add<GridPicture>(glm::ivec2{3}), style::Tone::Accent);
  style::Gap(card, style::kSmallGap);
  style::Text(card, "Choose a size", style::Type::Strong);
  style::Text(card, "New game offers every board", style::Type::Caption, style::Tone::SoftInk);
}

SizeChoiceParts SizeChoice(Node& root, const std::vector<BoardSize>& sizes,
                           const std::function<void(int number)>& choose, style::Action close) {
  Node& card = style::PopupFrame(root);
  Node& closeButton = style::PopupHeader(card, "Choose a size", std::move(close));
  Node* row = nullptr;
  for (const BoardSize& size : sizes) {
    // A row that already has two buttons is full, so four sizes make two rows, and an odd last
    // size gets a row to itself.
    if (!row || row->Children().size() == 2) row = &style::EvenRow(card);
    // The binding keeps its own copies of `choose` and the number, so a tap may come after this
    // function has returned.
    SizeButton(*row, size, std::bind_front(choose, size.number));
  }
  return {card, closeButton};
}

}  // namespace zen::Small
