#pragma once

#include <cstdint>
#include <set>
#include <span>
#include <vector>

#include "engine/graphics/font.h"
#include "engine/graphics/glyph_atlas.h"
#include "engine/graphics/picture_atlas.h"
#include "engine/graphics/shapes.h"
#include "engine/graphics/vertex.h"
#include "engine/graphics/world_pass.h"

namespace zen {

struct Placement;

/// One frame's drawing, back to front, as triangles for the renderer. Needs no graphics context.
///
/// One list serves frame after frame. Glyphs and pictures are rasterised at the size they are drawn at, and kept.
/// While that size changes from one frame to the next, a few coarser sizes stand in for the many exact ones.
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
  /// With the mesh's outline, where a smooth mesh has one at hand; without, the outline is worked out here.
  void AddMesh(const Mesh& mesh, const MeshOutline* outline = nullptr);
  /// Draws what a camera sees over everything before it, and under everything after it.
  void AddWorld(WorldPass pass);

  int DrawCalls() const;
  /// Changes with each `Begin`: until then the list holds what it did.
  std::int64_t Revision() const { return revision_; }
  /// Whether something was drawn as if it were changing size, so that one more frame would be crisper.
  bool IsProvisional() const { return provisional_; }

  PixelSize Window() const { return window_; }
  Color Background() const { return background_; }
  std::span<const Vertex> Vertices() const { return vertices_; }
  std::span<const std::uint32_t> Indices() const { return indices_; }
  std::span<const Batch> Batches() const { return batches_; }
  std::span<const WorldPass> Worlds() const { return worlds_; }
  const GlyphAtlas& Glyphs() const { return glyphs_; }
  const PictureAtlas& Pictures() const { return pictures_; }

 private:
  /// Whether the last frame drew at the state's scale too. If not, this frame is provisional.
  bool ScaleIsSteady();
  bool Shows(const Rect& bounds) const;
  Pixel Premultiplied(const Color& color) const;
  Placement Place(const Rect& rect, const Corners& corners);
  Vertex BoxVertex(const Placement& placement, const Corners& corners, const Color& color) const;

  bool TakeAsBackground(const Placement& placement, const BoxStyle& style);
  void AddShadow(Placement placement, const BoxStyle& style);
  /// Makes the picture available to the triangles that follow, and gives its corners in their texture.
  Rect UsePicture(const Picture& picture, Vec2 drawnSize, const Rect& window);
  void AddSector(const Placement& placement, const Vertex& look, Sector sector);
  /// Smooths the outline of the mesh whose vertices begin there, moving it in by half a pixel or not.
  void AddFringe(std::size_t first, const MeshOutline& outline, bool movesIn);

  /// Four copies of `look`, to be placed at the lower left, lower right, upper right and upper left.
  std::span<Vertex, 4> AddQuad(const Vertex& look);
  /// The same, placed around a rectangle.
  std::span<Vertex, 4> AddQuad(const Vertex& look, const Placement& placement, float margin);
  void AddTriangle(std::size_t a, std::size_t b, std::size_t c);
  /// Whether the triangles that follow need a draw call of their own.
  bool NeedsBatch() const { return batches_.empty() || batches_.back().world; }

  PixelSize window_{0};
  Color background_;
  DrawState state_;
  /// What every vertex starts from: it carries the state's clip.
  Vertex blank_;
  Rect visible_;
  float scale_ = 1;

  std::vector<Vertex> vertices_;
  std::vector<std::uint32_t> indices_;
  std::vector<Batch> batches_;
  std::vector<WorldPass> worlds_;

  GlyphAtlas glyphs_;
  PictureAtlas pictures_;
  /// A picture at the size it was asked for, before that was rounded to a raster.
  struct Drawn {
    Picture picture;
    float width = -1, height = -1;
    bool repeats = false;

    auto operator<=>(const Drawn&) const = default;
  };

  std::vector<float> scales_, previousScales_;
  std::set<Drawn> drawn_, previouslyDrawn_;
  bool provisional_ = false;
  std::int64_t revision_ = 0;
};

}  // namespace zen
