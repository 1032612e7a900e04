/*
 * Draws what samples a texture, namely glyphs and pictures, along with meshes, which may carry a
 * picture. Sizes that held still since the last frame are rasterised exactly; changing ones borrow
 * a coarser raster and are stretched to fit. UsePicture has to run before a picture's triangles
 * are added, as it picks or opens the batch that they go into. Soft mesh edges come from an
 * outline of the edges that a single triangle uses, widened into a fading strip.
 */
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/placement.h"

namespace zen {
namespace {

constexpr Rect kWholePicture{{0, 0}, {1, 1}};
/// How far, in pixels, a smooth mesh fades out beyond its outline.
constexpr float kFringe = 1;
/// Larger glyphs are placed on whole pixels: nobody could tell, and they would crowd the atlas.
constexpr float kLargestShiftedSize = 40;

/// The next of the sizes that stand in during an animation. Each is 1.41 times the last.
float CoarseSize(float size) { return std::exp2(std::ceil(std::log2(size) * 2) / 2); }

Raster RasterOf(const Picture& picture, Vec2 size, bool repeats) {
  // A picture that is not scalable gets no raster beyond its own size: one 100 pixels wide drawn
  // at 250 stays at 100, and drawn at 40.4 it gets 40.
  const Vec2 largest = glm::min(picture.IsScalable() ? size : picture.Size(), Vec2{Picture::kMaxDrawnSide});
  const auto side = [](float wanted, float limit) {
    return wanted > 1 ? static_cast<int>(std::round(std::min(wanted, limit))) : 1;
  };
  return {picture, side(size.x, largest.x), side(size.y, largest.y), repeats};
}

/// The point of a square from -1 to 1 that lies in a direction from its centre.
Vec2 OnSquare(float degrees) {
  // Dividing by the larger part pushes the unit vector out to the square: 0 degrees gives (0, 1)
  // and 45 degrees gives (1, 1).
  const Vec2 direction{std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))};
  return direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

}  // namespace

void DrawList::AddGlyphs(std::span<const PlacedGlyph> glyphs, const Font& font, Color color) {
  const float size = font.size * scale_;
  // Text below one pixel is dropped, and the negation also drops a size that is not a number.
  if (!(size >= 1 && std::isfinite(size)) || color.a <= 0) return;
  const bool isSteady = ScaleIsSteady();
  Font drawn = font;
  // While the scale changes, 20 pixels becomes 22.6, and sizes up to that share the same glyphs.
  // Text above the atlas's limit is drawn at the limit and stretched.
  drawn.size = std::min(isSteady ? size : CoarseSize(size), GlyphAtlas::kMaxFontSize);
  // From a glyph's pixels to the window's.
  const glm::mat2 stretch = state_.transform.linear * (font.size / drawn.size);
  // Only glyphs that need no stretching may be copied pixel for pixel. Short of the size limit
  // neither column of the stretch is longer than 1, so a diagonal close to 1 leaves next to no
  // room for rotation or skew.
  const bool isOnGrid = isSteady && std::abs(stretch[0].x - 1) < 1e-4f && std::abs(stretch[1].y - 1) < 1e-4f;
  const float shifts = size > kLargestShiftedSize || font.face == Typeface::Icons ? 1 : GlyphAtlas::kShifts;

  Vertex look = blank_;
  look.color = Premultiplied(color);
  look.source = Vertex::Source::Glyphs;
  for (const PlacedGlyph& glyph : glyphs) {
    Vec2 origin = state_.transform * glyph.position;
    // A generous square around the origin, tested before the atlas is asked, so that hidden glyphs
    // are not rasterised.
    if (!Shows({{origin.x - 2 * size, origin.y - 2 * size}, {origin.x + 2 * size, origin.y + 2 * size}})) continue;
    int shift = 0;
    if (isOnGrid) {
      // Splits x into a whole pixel and a shift. With four shifts, for example, 10.3 rounds to
      // 10.25, which gives pixel 10 and shift 1. The baseline goes to a whole pixel without any
      // shift.
      const float x = std::round(origin.x * shifts) / shifts;
      origin = {std::floor(x), std::floor(origin.y + 0.51f)};
      shift = static_cast<int>((x - origin.x) * GlyphAtlas::kShifts);
    }
    const auto& [box, place] = glyphs_.Find(glyph.id, drawn, shift);
    if (box.IsEmpty()) continue;
    const auto put = [&](Vertex& vertex, float x, float y) {
      vertex.position = isOnGrid ? Vec2{origin.x + x, origin.y + y} : origin + stretch * Vec2{x, y};
      // The glyph's y grows upwards and the atlas's downwards, so the top of the box lands on the
      // first row of its place.
      vertex.uv = {place.x + x - box.min.x, place.y + box.max.y - y};
    };
    const auto quad = AddQuad(look);
    put(quad[0], box.min.x, box.min.y);
    put(quad[1], box.max.x, box.min.y);
    put(quad[2], box.max.x, box.max.y);
    put(quad[3], box.min.x, box.max.y);
  }
}

Rect DrawList::UsePicture(const Picture& picture, Vec2 drawnSize, const Rect& window) {
  // A window may be mirrored, with its minimum above its maximum, so its ends are sorted first.
  const Vec2 low = glm::min(window.min, window.max), high = glm::max(window.min, window.max);
  const bool repeats = std::min(low.x, low.y) < -1e-3f || std::max(high.x, high.y) > 1 + 1e-3f;
  // A size that is not a number would upset the ordering of the sizes drawn; it gets the smallest raster either way.
  const Vec2 asked = drawnSize / (high - low);
  // The size that the whole picture would have: a window over a quarter of the width, drawn 100
  // pixels wide, asks for 400.
  const Vec2 size{std::isnan(asked.x) ? 0 : asked.x, std::isnan(asked.y) ? 0 : asked.y};
  Raster raster = RasterOf(picture, size, repeats);
  // Exactly, not by the raster: a size that eases in creeps by less than a pixel a frame, and each would be new.
  const Drawn drawn{picture, size.x, size.y, repeats};
  drawn_.insert(drawn);

  // Width and height default to -1, which sorts before the sizes stored, so this finds the
  // picture's first entry whatever its size.
  const auto before = previouslyDrawn_.lower_bound({picture});
  const bool isNew = before == previouslyDrawn_.end() || before->picture != picture;
  // A picture that last frame did not draw has no size to have changed from, and counts as steady.
  const bool isSteady = ScaleIsSteady() && (isNew || previouslyDrawn_.contains(drawn));
  // An exact raster that is already held costs nothing more, so it is used even while the size
  // changes.
  if (!isSteady && !pictures_.Holds(raster)) {
    const Vec2 ownSize = picture.Size();
    // Rounds the factor rather than the sides, which keeps the picture's own proportions. A 100 by
    // 50 picture drawn at 150 by 75 has its factor 1.5 raised to 2.
    raster = RasterOf(picture, ownSize * CoarseSize(std::max(size.x / ownSize.x, size.y / ownSize.y)), repeats);
    provisional_ = true;
  }

  const std::optional<Rect> inAtlas = pictures_.Place(raster);
  // An empty raster stands for the atlas; a picture that found no place there is a texture of its
  // own.
  const Raster texture = inAtlas ? Raster{} : raster;
  // A batch without a texture yet accepts any, so boxes and glyphs share a draw call with the
  // first picture after them. A second, different texture needs a new batch.
  if (NeedsBatch() || batches_.back().texture.value_or(texture) != texture) {
    batches_.push_back({.firstIndex = static_cast<std::uint32_t>(indices_.size())});
  }
  batches_.back().texture = texture;
  // Textures have their top row first.
  const Rect whole = inAtlas.value_or(Rect{{0, 1}, {1, 0}});
  return {whole.PointAt(window.min), whole.PointAt(window.max)};
}

void DrawList::AddPicture(const Rect& rect, const Picture& picture, const PictureStyle& style) {
  if (!picture || rect.IsEmpty() || style.tint.a <= 0 || !(std::abs(style.sector.sweep) > 0)) return;
  Placement placement(state_.transform, rect);
  // Tested before UsePicture, so that a hidden picture neither takes up a raster nor splits a
  // batch.
  if (!Shows(placement.Bounds(0))) return;
  // Taken before snapping, so that a picture that merely moves keeps its raster.
  const Rect texture = UsePicture(picture, placement.halfSize * 2.0f, style.window);
  if (ScaleIsSteady()) {
    const bool isWhole = style.window == kWholePicture;
    placement.Snap(isWhole ? Corners::All(Vertex::kFar) : style.corners);
  }

  Vertex look = BoxVertex(placement, style.corners, style.tint);
  look.source = Vertex::Source::Picture;
  const std::size_t first = vertices_.size();
  if (std::abs(style.sector.sweep) < 360) {
    AddSector(placement, look, style.sector);
  } else {
    AddQuad(look, placement, 0.5f);
  }
  for (Vertex& vertex : std::span(vertices_).subspan(first)) {
    // Maps the local position from minus to plus half the size onto 0 to 1, and from there into
    // the texture. It serves quads and sectors alike.
    vertex.uv = texture.PointAt(vertex.local / placement.halfSize / 2.0f + 0.5f);
  }
}

void DrawList::AddSector(const Placement& placement, const Vertex& look, Sector sector) {
  if (!std::isfinite(sector.start)) return;
  const float turn = std::copysign(1.0f, sector.sweep);
  // Measured in the direction of the sweep, in which the square's corners lie at the same angles either way.
  float from = std::fmod(sector.start, 360.0f) * turn;
  const float end = from + std::abs(sector.sweep);
  const auto rim = [&](float degrees) { return OnSquare(degrees * turn) * (placement.halfSize + 0.5f); };
  const Vec2 cutAlong = glm::normalize(rim(end));
  // A fan around the centre that breaks at the square's corners, which lie at 45, 135 and so on.
  // From 0 with a sweep of 100, it makes triangles for 0 to 45 and 45 to 100. The first corner is
  // above the start even when the start is itself a corner.
  for (float corner = std::floor((from + 45) / 90) * 90 + 45; from < end; from = corner, corner += 90) {
    for (const Vec2 local : {Vec2{0}, rim(from), rim(std::min(corner, end))}) {
      Vertex& vertex = vertices_.emplace_back(look);
      placement.Locate(vertex, local);
      // Signed distance in pixels from the closing edge, positive on the swept side in either
      // direction. Only the last triangle touches that edge.
      if (corner >= end) vertex.cut = turn * (cutAlong.x * local.y - cutAlong.y * local.x);
    }
    AddTriangle(vertices_.size() - 3, vertices_.size() - 2, vertices_.size() - 1);
  }
}

void DrawList::AddMesh(const Mesh& mesh, const MeshOutline* outline) {
  if (mesh.vertices.empty() || mesh.indices.size() < 3) return;
  Rect bounds{mesh.vertices[0].position, mesh.vertices[0].position};
  Rect window{mesh.vertices[0].uv, mesh.vertices[0].uv};
  for (const MeshVertex& vertex : mesh.vertices) {
    bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
    window = {glm::min(window.min, vertex.uv), glm::max(window.max, vertex.uv)};
  }
  if (!Shows(state_.transform.Bounds(bounds))) return;

  Vertex look = blank_;
  Rect texture;
  // A window without area would lead to a division by zero below, so such a mesh is drawn in its
  // colours alone.
  if (mesh.picture && !window.IsEmpty()) {
    look.source = Vertex::Source::Picture;
    texture = UsePicture(mesh.picture, bounds.Size() * scale_, window);
  }
  const std::size_t first = vertices_.size();
  for (const auto& [position, color, uv] : mesh.vertices) {
    look.position = state_.transform * position;
    look.color = Premultiplied(color);
    // The texture rectangle covers just the part of the picture that the mesh uses, so coordinates
    // are first taken relative to that part.
    if (look.source == Vertex::Source::Picture) look.uv = texture.PointAt((uv - window.min) / window.Size());
    vertices_.push_back(look);
  }
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const std::uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
    // A triangle that names a vertex the mesh lacks is skipped, because its index would reach into
    // other shapes' vertices or past the end.
    if (std::max({a, b, c}) < mesh.vertices.size()) AddTriangle(first + a, first + b, first + c);
  }
  if (mesh.edges == MeshEdges::Hard) return;
  // An outline with another number of places belongs to a different mesh and would index wrongly,
  // so it is worked out anew.
  if (outline && outline->places.size() == mesh.vertices.size()) {
    AddFringe(first, *outline, mesh.edges == MeshEdges::Smooth);
  } else {
    AddFringe(first, MeshOutline::Of(mesh), mesh.edges == MeshEdges::Smooth);
  }
}

// Counts how many triangles use each edge and keeps those used once. Two triangles forming a
// square share the diagonal, which has two uses and drops out, leaving the four sides. Edges are
// told apart by place, so triangles with separate vertices still join up.
MeshOutline MeshOutline::Of(const Mesh& mesh) {
  MeshOutline outline;
  // Corners at the same place are one corner, whichever triangles they belong to.
  std::unordered_map<std::uint64_t, std::uint32_t> firsts;
  outline.places.reserve(mesh.vertices.size());
  for (std::uint32_t vertex = 0; vertex < mesh.vertices.size(); ++vertex) {
    const Vec2 position = mesh.vertices[vertex].position;
    // Compares the exact bits, so positions that differ in the last digit are separate places.
    const std::uint64_t key =
        std::uint64_t{std::bit_cast<std::uint32_t>(position.x)} << 32 | std::bit_cast<std::uint32_t>(position.y);
    outline.places.push_back(firsts.try_emplace(key, vertex).first->second);
  }
  struct Use {
    Edge edge;
    int uses = 0;
  };
  // By the places of its ends, the lower first.
  std::map<std::pair<std::uint32_t, std::uint32_t>, Use> uses;
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    std::array corners{mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]};
    if (std::ranges::max(corners) >= mesh.vertices.size()) continue;
    const Vec2 a = mesh.vertices[corners[0]].position, b = mesh.vertices[corners[1]].position;
    const Vec2 c = mesh.vertices[corners[2]].position;
    // Twice the signed area. Slivers are skipped, and clockwise triangles are turned round, so
    // that the inside lies to the left of each edge.
    const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    if (!(std::abs(area) > 1e-6f)) continue;
    if (area < 0) std::swap(corners[1], corners[2]);
    for (std::size_t side = 0; side < 3; ++side) {
      const std::uint32_t from = corners[side], to = corners[(side + 1) % 3];
      const std::uint32_t p = outline.places[from], q = outline.places[to];
      Use& use = uses[{std::min(p, q), std::max(p, q)}];
      if (use.uses++ == 0) use.edge = {from, to};
    }
  }
  struct Meeting {
    int arriving = 0, leaving = 0;
    std::uint32_t in = 0, out = 0;
  };
  std::map<std::uint32_t, Meeting> meetings;
  for (const auto& [ends, use] : uses) {
    if (use.uses != 1 || ends.first == ends.second) continue;
    const auto index = static_cast<std::uint32_t>(outline.edges.size());
    outline.edges.push_back(use.edge);
    // Edges are noted at the place where they end and the one where they begin, which pairs the
    // two that meet at a corner.
    Meeting& end = meetings[outline.places[use.edge.to]];
    end.in = index;
    ++end.arriving;
    Meeting& start = meetings[outline.places[use.edge.from]];
    start.out = index;
    ++start.leaving;
  }
  // A corner where more than two edges of the outline meet is no corner of the outline's.
  for (const auto& [place, meeting] : meetings) {
    if (meeting.arriving == 1 && meeting.leaving == 1) outline.corners.push_back({meeting.in, meeting.out});
  }
  return outline;
}

// The outline may move in by half a pixel; then a strip a pixel wide fades from it to nothing outside, and a convex
// corner gets a wedge between the strips of its two edges. In pixels, so it holds at any scale; a transform that
// mirrors turns the outline round.
void DrawList::AddFringe(std::size_t first, const MeshOutline& outline, bool movesIn) {
  const glm::mat2& linear = state_.transform.linear;
  const bool mirrored = linear[0][0] * linear[1][1] - linear[1][0] * linear[0][1] < 0;
  // Looks the vertex up anew each time, as a reference would not survive the buffer's growth
  // below.
  const auto at = [&](std::uint32_t vertex) -> Vertex& { return vertices_[first + vertex]; };

  struct Side {
    std::uint32_t from, to;
    Vec2 outward;
  };
  std::vector<Side> sides;
  sides.reserve(outline.edges.size());
  for (auto [from, to] : outline.edges) {
    // Mirroring moves the inside to the right of the edge; walking it backwards puts it on the
    // left again.
    if (mirrored) std::swap(from, to);
    const Vec2 along = at(to).position - at(from).position;
    // The right-hand normal in window pixels: an edge along (1, 0) has its outside at (0, -1).
    // Taken before any vertex moves in.
    const Vec2 outward = glm::length(along) > 0 ? glm::normalize(Vec2{along.y, -along.x}) : Vec2{0};
    sides.push_back({from, to, outward});
  }
  struct Corner {
    std::uint32_t vertex;
    Vec2 in, out;
  };
  std::vector<Corner> corners;
  corners.reserve(outline.corners.size());
  std::vector<std::pair<std::uint32_t, Vec2>> insets;
  for (auto [arriving, leaving] : outline.corners) {
    if (mirrored) std::swap(arriving, leaving);
    const Corner corner{sides[arriving].to, sides[arriving].outward, sides[leaving].outward};
    corners.push_back(corner);
    // Moves both edges in by exactly half a pixel: with normals (-1, 0) and (0, -1) the corner
    // moves by (0.5, 0.5). The sharper the corner, the longer the move, so spikes are left alone
    // and no corner moves more than about 2.2 pixels.
    const float bend = 1 + glm::dot(corner.in, corner.out);
    if (movesIn && bend > 0.1f) {
      insets.emplace_back(outline.places[corner.vertex], -(corner.in + corner.out) / bend * (kFringe / 2));
    }
  }
  if (!insets.empty()) {
    std::ranges::sort(insets, {}, &std::pair<std::uint32_t, Vec2>::first);
    // Moves all vertices at a place together, or triangles with their own copies of a corner would
    // come apart.
    for (std::uint32_t vertex = 0; vertex < outline.places.size(); ++vertex) {
      const auto inset =
          std::ranges::lower_bound(insets, outline.places[vertex], {}, &std::pair<std::uint32_t, Vec2>::first);
      if (inset != insets.end() && inset->first == outline.places[vertex]) at(vertex).position += inset->second;
    }
  }

  const auto outside = [&](std::uint32_t vertex, Vec2 outward) {
    // A copy, because adding a vertex may move the buffer that the original lies in.
    Vertex faded = at(vertex);
    faded.position += outward * kFringe;
    faded.color = {};
    vertices_.push_back(faded);
    return static_cast<std::uint32_t>(vertices_.size() - 1);
  };
  for (const auto& [from, to, outward] : sides) {
    const std::uint32_t farTo = outside(to, outward), farFrom = outside(from, outward);
    AddTriangle(first + from, farFrom, farTo);
    AddTriangle(first + from, farTo, first + to);
  }
  for (const auto& [vertex, in, out] : corners) {
    // At a convex corner the two strips leave a gap that the wedge fills; at a concave one they
    // overlap already.
    const bool isConvex = in.x * out.y - in.y * out.x > 0;
    if (isConvex) AddTriangle(first + vertex, outside(vertex, in), outside(vertex, out));
  }
}

}  // namespace zen
