#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/graphics/picture.h"

namespace zen {

/// The radii of a rectangle's corners. None is drawn larger than half the shorter side, so a large one makes a pill.
struct Corners {
  float topLeft = 0, topRight = 0, bottomRight = 0, bottomLeft = 0;

  static constexpr Corners All(float radius) { return {radius, radius, radius, radius}; }
  bool operator==(const Corners&) const = default;
};

/// Takes a fill from its own colour to `to`, across the whole shape.
struct Gradient {
  Color to;
  Vec2 direction{0, -1};

  bool operator==(const Gradient&) const = default;
};

/// Lies inside the shape's edge, in place of the fill.
struct Border {
  float width = 0;
  Color color = kTransparent;

  bool operator==(const Border&) const = default;
};

struct Shadow {
  Color color = kTransparent;
  Vec2 offset{0};
  /// It fades out from this far inside its edge to this far outside.
  float blur = 0;
  float spread = 0;

  bool operator==(const Shadow&) const = default;
};

/// The look of a rounded rectangle.
struct BoxStyle {
  Color fill = kWhite;
  Corners corners;
  Border border;
  std::optional<Gradient> gradient;
  Shadow shadow;

  bool operator==(const BoxStyle&) const = default;
};

/// A part of a full turn, in degrees clockwise from the top. A negative sweep runs the other way.
struct Sector {
  float start = 0, sweep = 360;

  bool operator==(const Sector&) const = default;
};

enum class LineCap { Round, Flat };

struct Stroke {
  float width = 1;
  Color color = kBlack;
  LineCap cap = LineCap::Round;

  bool operator==(const Stroke&) const = default;
};

struct PictureStyle {
  Color tint = kWhite;
  /// The part that is shown, in fractions of the picture from its lower left. Beyond 0 to 1 the picture repeats.
  Rect window{{0, 0}, {1, 1}};
  Corners corners;
  /// A radial fill: only this sector about the centre is drawn.
  Sector sector;

  bool operator==(const PictureStyle&) const = default;
};

struct MeshVertex {
  Vec2 position{0};
  Color color = kWhite;
  /// In fractions of the mesh's picture from its lower left.
  Vec2 uv{0};
};

/// How a mesh's outline meets the pixels. It is where the edges of the triangles lie that no other triangle shares.
enum class MeshEdges {
  Hard,
  /// Fades over the pixel that the outline runs through, so that an edge on a pixel's border stays crisp. Triangles
  /// that meet must share their corners there, or the joins show.
  Smooth,
  /// Fades over a pixel outside the outline, so the shape looks half a pixel larger. For pieces that overlap without
  /// sharing corners, as the caps and joints of a line may; where they are opaque, nothing of the joins shows.
  SmoothOutside,
};

/// Free triangles, three indices each.
struct Mesh {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
  /// Optional; the vertices' colours tint it.
  Picture picture;
  MeshEdges edges = MeshEdges::Hard;
};

/// Where a mesh's outline lies among its vertices: what smoothing its edges needs of it that stays the same however
/// it is placed, so that a mesh drawn frame after frame works it out once. It holds only while the vertices and the
/// triangles stay as they were.
struct MeshOutline {
  struct Edge {
    std::uint32_t from = 0, to = 0;
  };
  /// A place where one edge of the outline arrives and one leaves: the indices of the two in `edges`.
  struct Corner {
    std::uint32_t arriving = 0, leaving = 0;
  };

  /// For each vertex, the first vertex at the same place.
  std::vector<std::uint32_t> places;
  /// Those that only one triangle has; the inside lies on the left of from -> to, in the mesh's own units.
  std::vector<Edge> edges;
  std::vector<Corner> corners;

  static MeshOutline Of(const Mesh& mesh);
};

/// The area of the window that drawing is confined to, in pixels. By default, all of it.
struct Clip {
  Rect rect{Vec2{-1e5f}, Vec2{1e5f}};
  Corners corners;

  /// What remains of this clip inside `area`, whose corners have the given radius.
  Clip Within(const Rect& area, float radius = 0) const;
};

/// Where and how strongly shapes are drawn.
struct DrawState {
  /// From the shapes' own units to the window's pixels.
  Affine transform;
  float opacity = 1;
  Clip clip;
};

}  // namespace zen
