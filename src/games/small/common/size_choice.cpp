#include "games/small/common/size_choice.h"

#include <fmt/format.h>

#include "games/small/common/fitted_board.h"
#include "ui/style/style.h"

namespace zen::Small {
namespace {

using style::Dp;

constexpr float kPictureHeight = Dp(68);

void GridPicture(Node& parent, glm::ivec2 grid) {
  Node& picture = style::Sized(parent.AddChild("picture"), {.height = kPictureHeight});
  const float pitch = kPictureHeight / static_cast<float>(grid.y);
  for (int row = 0; row < grid.y; ++row) {
    for (int column = 0; column < grid.x; ++column) {
      Node& cell = picture.AddChild("cell");
      cell.Pin(Anchor::kCenter, Vec2{pitch * 0.84f}, CellCenter({column, row}, grid, pitch));
      style::Fill(cell, style::Tone::Accent, pitch * 0.2f);
    }
  }
}

void SizeButton(Node& row, const BoardSize& size, style::Action action) {
  Node& button = style::Column(row, {.padding = Insets::Sides(style::kSmallGap, style::kGap)});
  button.SetName(fmt::format("size/{}", size.number));
  style::Fill(button, style::Tone::SoftAccent, style::kCardRadius);
  GridPicture(button, {size.columns, size.rows});
  style::Gap(button, style::kSmallGap);
  style::Text(button, size.name, style::Type::Strong);
  style::Text(button, fmt::format("{} × {}", size.columns, size.rows), style::Type::Caption, style::Tone::SoftInk);
  style::Pressable(button, std::move(action));
}

}  // namespace

SizeChoiceParts SizeChoice(Node& root, const std::vector<BoardSize>& sizes,
                           const std::function<void(int number)>& choose, style::Action close) {
  Node& card = style::PopupFrame(root);
  Node& closeButton = style::PopupHeader(card, "Choose a size", std::move(close));
  Node* row = nullptr;
  for (const BoardSize& size : sizes) {
    if (!row || row->Children().size() == 2) row = &style::EvenRow(card);
    SizeButton(*row, size, std::bind_front(choose, size.number));
  }
  return {card, closeButton};
}

}  // namespace zen::Small
