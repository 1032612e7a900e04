#pragma once

#include <string>
#include <string_view>

#include "engine/canvas/image.h"
#include "engine/core/clock.h"
#include "ui/style/palette.h"

/// Pictures that are put together from the palette's tones, so that they follow the theme. Within one, places are in
/// density-independent points from its centre, y up.
namespace zen::Sudoku::Drawing {

/// Takes spare room in a column, up to a little more than `size`, and returns a sheet of that size which is scaled to
/// fit the room.
Node& Sheet(Node& column, Vec2 size);
/// An empty node on a sheet.
Node& Spot(Node& sheet, Vec2 center, Vec2 size);

struct Colors {
  style::Tone fill = style::Tone::Card, ink = style::Tone::Ink;
};

inline constexpr Colors kAccented{style::Tone::Accent, style::Tone::OnAccent};
inline constexpr Colors kHighlighted{style::Tone::Highlight, style::Tone::OnHighlight};

/// Writes a digit over a square node. A "." is none.
void Digit(Node& square, char digit, style::Tone ink);
/// A raised square with a digit.
Node& Tile(Node& sheet, Vec2 center, float side, char digit, Colors colors = {});
/// Pencils the digits into a tile, each in its own ninth.
void Notes(Node& tile, std::string_view digits, style::Tone ink = style::Tone::SoftInk);
/// A raised disc with a symbol.
Node& Disc(Node& sheet, Vec2 center, float diameter, std::string icon, Colors colors = {});
/// An empty picture before a wheel of rays, which spin to rest as it appears.
Image& Prize(Node& sheet, Vec2 center, float side, float raysSide);

/// Swells the node from nothing.
void PopIn(Node& node, Seconds delay);

}  // namespace zen::Sudoku::Drawing
