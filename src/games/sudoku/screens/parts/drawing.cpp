/*
 * Turns positions in points from a sheet's centre into nodes, and puts tiles, digits, notes, discs
 * and prizes on them. Spot does the conversion to the canvas's units for all of these. The sheet
 * is then scaled as a whole whenever its room is resized, so the drawing code never has to know
 * the real space.
 */
#include "games/sudoku/screens/parts/drawing.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "ui/style/style.h"

namespace zen::Sudoku::Drawing {
namespace {

using style::Dp;
using style::Tone;

// Used twice: as the limit of the scale and for the room's greatest height, so that the room
// doesn't grow taller than the sheet can fill.
constexpr float kLargestScale = 1.25f;

class SheetFitter : public Component {
  void OnResized() override {
    // Relies on the sheet being the room's first child, which is why Sheet makes it before it adds
    // the fitter.
    Node& sheet = *GetNode().Children().front();
    const Vec2 fit = GetNode().Size() / sheet.Size();
    // The smaller ratio lets the whole sheet fit: a room 1.5 times as wide and just as high gives
    // 1. The lower bound keeps the scale above zero while the room has no size.
    sheet.SetScale(std::clamp(std::min(fit.x, fit.y), 0.01f, kLargestScale));
  }
};

}  // namespace

Node& Sheet(Node& column, Vec2 size) {
  Node& room = column.AddChild("room");
  style::Sized(room, {.flexibleWidth = 1, .flexibleHeight = 1, .maxHeight = Dp(size.y) * kLargestScale});
  Node& sheet = Spot(room, {0, 0}, size);
  room.Add<SheetFitter>();
  return sheet;
}

Node& Spot(Node& sheet, Vec2 center, Vec2 size) {
  Node& spot = sheet.AddChild("drawing");
  spot.Pin(Anchor::kCenter, size * Dp(1), center * Dp(1));
  return spot;
}

void Digit(Node& square, char digit, Tone ink) {
  if (digit == '.') return;
  // The font follows the square's height, so the square must have its size already. A tile of 27
  // points gets a digit of about 15.
  style::Text(square, std::string{digit}, style::Type::Strong, ink).SetFontSize(square.Height() * 0.56f);
}

Node& Tile(Node& sheet, Vec2 center, float side, char digit, Colors colors) {
  Node& tile = Spot(sheet, center, Vec2{side});
  style::Raise(tile, colors.fill, Dp(side) / 4);
  Digit(tile, digit, colors.ink);
  return tile;
}

void Notes(Node& tile, std::string_view digits, Tone ink) {
  // The width is in canvas units while Spot takes points, hence the division. A tile of 56 gives a
  // step of about 15, and a 6, place 5, goes one step to the right of the centre.
  const float step = tile.Width() / Dp(1) * 0.27f;
  for (const char digit : digits) {
    const int place = digit - '1';
    Digit(Spot(tile, Vec2(place % 3 - 1, 1 - place / 3) * step, Vec2{step * 1.5f}), digit, ink);
  }
}

Node& Disc(Node& sheet, Vec2 center, float diameter, std::string icon, Colors colors) {
  Node& disc = Spot(sheet, center, Vec2{diameter});
  style::Raise(disc, colors.fill, Box::kPill);
  style::Symbol(disc, std::move(icon), colors.ink, Dp(diameter) * 0.54f);
  return disc;
}

Image& Prize(Node& sheet, Vec2 center, float side, float raysSide) {
  // The rays are added before the prize, so that they lie behind it.
  Node& rays = Spot(sheet, center, Vec2{raysSide});
  style::Paint(rays.Add<Image>(Picture::Load("art/sudoku/rays.svg")), Tone::Highlight);
  rays.SetRotation(40);
  Tween::Rotate(rays, 0, 900ms).Ease(Ease::OutCubic);

  Node& prize = Spot(sheet, center, Vec2{side});
  PopIn(prize, 80ms);
  // The image has no picture yet; the caller sets one on the reference returned.
  return prize.Add<Image>();
}

void PopIn(Node& node, Seconds delay) {
  // Set at once and not by the tween, so that the node stays unseen during the delay. OutBack then
  // swells it slightly past its full size before it settles.
  node.SetScale(0);
  Tween::Scale(node, 1, 320ms).Ease(Ease::OutBack).Delay(delay);
}

}  // namespace zen::Sudoku::Drawing
