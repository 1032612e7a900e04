#pragma once

#include <span>

#include "engine/graphics/font.h"
#include "engine/graphics/shapes.h"

namespace zen {

/// One frame's drawing, back to front, as triangles for the renderer. Needs no graphics context.
/// One list serves frame after frame: it keeps the glyphs and pictures that it has placed.
class DrawList {
 public:
  /// Empties the list for a new frame and resets the state.
  void Begin(PixelSize window, Color background = kBlack);
  /// Holds for everything added from now on.
  void SetState(const DrawState& state);
  const DrawState& State() const { return state_; }

  void AddBox(const Rect& rect, const BoxStyle& style);
  void AddLine(Vec2 from, Vec2 to, const Stroke& stroke);
  /// A ring or a part of one; `radius` reaches the middle of the stroke.
  void AddArc(Vec2 center, float radius, Sector sector, const Stroke& stroke);
  /// Stretches the picture over `rect`.
  void AddPicture(const Rect& rect, const Picture& picture, const PictureStyle& style = {});
  void AddGlyphs(std::span<const PlacedGlyph> glyphs, const Font& font, Color color);
  void AddMesh(const Mesh& mesh);

  int DrawCalls() const;
  /// Whether something that is changing size was drawn from a stand-in raster, so that one more frame would be crisper.
  bool IsProvisional() const;

 private:
  DrawState state_;
};

}  // namespace zen
