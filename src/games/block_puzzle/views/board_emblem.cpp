#include "games/block_puzzle/views/board_emblem.h"

#include <array>
#include <string_view>

#include "engine/animation/tween.h"
#include "engine/canvas/box.h"
#include "ui/style/style.h"

namespace zen::BlockPuzzle {
namespace {

using style::Dp;

constexpr float kCell = Dp(22);
/// '#' a brick, '+' the falling figure's, '.' an empty cell; the top row first.
constexpr std::array<std::string_view, 4> kRows{"..++..", "...+..", "##..##", "#.####"};

}  // namespace

Node& BoardEmblem(Node& parent) {
  // On a short screen it gives way to the buttons under it.
  Node& sheet = style::Shrinkable(parent, "emblem", {kCell * 6, kCell * 4.6f});
  const style::Palette palette = style::PaletteAt(parent);
  Node& figure = sheet.AddChild("falling");
  figure.Stretch();
  for (int row = 0; row < static_cast<int>(kRows.size()); ++row) {
    for (int column = 0; column < 6; ++column) {
      const char kind = kRows[row][column];
      Node& cell = (kind == '+' ? figure : sheet).AddChild("cell");
      cell.Pin(Anchor::kTopLeft, Vec2{kCell - Dp(2)}, {column * kCell + Dp(1), -row * kCell - Dp(1)});
      if (kind == '.') {
        cell.Add<Box>(palette[style::Tone::SoftAccent], Dp(4));
        continue;
      }
      auto& box = cell.Add<Box>(kind == '+' ? palette.highlight : palette.accent, Dp(5));
      box.SetGradient(Gradient{.to = Lerp(kind == '+' ? palette.highlight : palette.accent, kBlack, 0.15f)});
      box.SetShadow({.color = Color::Hex(0x141A33, 0.16f), .offset = {0, -Dp(1)}, .blur = Dp(3)});
    }
  }
  // It drops in once, as the screen opens, and then rests: a still home screen draws nothing while it is looked at.
  figure.SetShift({0, Dp(10)});
  Tween::Shift(figure, {0, 0}, 700ms).Delay(style::Motion::kScreenOpening).Ease(Ease::OutBounce);
  return sheet;
}

}  // namespace zen::BlockPuzzle
