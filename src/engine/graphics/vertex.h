#pragma once

#include <cstdint>
#include <optional>

#include "engine/graphics/picture_atlas.h"
#include "engine/graphics/shapes.h"

namespace zen {

/// What the one shader draws from. Every shape is a rounded box, measured in pixels; a default one has no edges.
struct Vertex {
  static constexpr float kFar = 1e4f;
  enum class Source : std::uint32_t { Plain, Glyphs, Picture };

  Vec2 position{0};
  /// In pixels of the glyph atlas, or in fractions of the batch's picture texture.
  Vec2 uv{0};
  /// From the box's centre, along its own axes.
  Vec2 local{0};
  /// The distance to a straight cut, beyond which nothing is drawn.
  float cut = kFar;
  /// Both colours are premultiplied.
  Pixel color;
  Pixel borderColor;

  Vec2 halfSize{kFar};
  float borderWidth = -kFar;
  /// The width of the band in which the edge fades.
  float softness = 1;
  Corners corners;
  Clip clip;
  Source source = Source::Plain;
};

/// The triangles of one draw call.
struct Batch {
  std::uint32_t firstIndex = 0, indexCount = 0;
  /// Its picture texture, if it needs one. A raster with no picture stands for the picture atlas.
  std::optional<Raster> texture;
  /// In place of triangles: the index of a world pass of the list.
  std::optional<std::size_t> world;
};

}  // namespace zen
