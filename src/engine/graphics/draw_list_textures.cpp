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
  const Vec2 largest = glm::min(picture.IsScalable() ? size : picture.Size(), Vec2{Picture::kMaxDrawnSide});
  const auto side = [](float wanted, float limit) {
    return wanted > 1 ? static_cast<int>(std::round(std::min(wanted, limit))) : 1;
  };
  return {picture, side(size.x, largest.x), side(size.y, largest.y), repeats};
}

/// The point of a square from -1 to 1 that lies in a direction from its centre.
Vec2 OnSquare(float degrees) {
  const Vec2 direction{std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))};
  return direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

}  // namespace

void DrawList::AddGlyphs(std::span<const PlacedGlyph> glyphs, const Font& font, Color color) {
  const float size = font.size * scale_;
  if (!(size >= 1 && std::isfinite(size)) || color.a <= 0) return;
  const bool isSteady = ScaleIsSteady();
  Font drawn = font;
  drawn.size = std::min(isSteady ? size : CoarseSize(size), GlyphAtlas::kMaxFontSize);
  // From a glyph's pixels to the window's.
  const glm::mat2 stretch = state_.transform.linear * (font.size / drawn.size);
  const bool isOnGrid = isSteady && std::abs(stretch[0].x - 1) < 1e-4f && std::abs(stretch[1].y - 1) < 1e-4f;
  const float shifts = size > kLargestShiftedSize || font.face == Typeface::Icons ? 1 : GlyphAtlas::kShifts;

  Vertex look = blank_;
  look.color = Premultiplied(color);
  look.source = Vertex::Source::Glyphs;
  for (const PlacedGlyph& glyph : glyphs) {
    Vec2 origin = state_.transform * glyph.position;
    if (!Shows({{origin.x - 2 * size, origin.y - 2 * size}, {origin.x + 2 * size, origin.y + 2 * size}})) continue;
    int shift = 0;
    if (isOnGrid) {
      const float x = std::round(origin.x * shifts) / shifts;
      origin = {std::floor(x), std::floor(origin.y + 0.51f)};
      shift = static_cast<int>((x - origin.x) * GlyphAtlas::kShifts);
    }
    const auto& [box, place] = glyphs_.Find(glyph.id, drawn, shift);
    if (box.IsEmpty()) continue;
    const auto put = [&](Vertex& vertex, float x, float y) {
      vertex.position = isOnGrid ? Vec2{origin.x + x, origin.y + y} : origin + stretch * Vec2{x, y};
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
  const Vec2 low = glm::min(window.min, window.max), high = glm::max(window.min, window.max);
  const bool repeats = std::min(low.x, low.y) < -1e-3f || std::max(high.x, high.y) > 1 + 1e-3f;
  // A size that is not a number would upset the ordering of the sizes drawn; it gets the smallest raster either way.
  const Vec2 asked = drawnSize / (high - low);
  const Vec2 size{std::isnan(asked.x) ? 0 : asked.x, std::isnan(asked.y) ? 0 : asked.y};
  Raster raster = RasterOf(picture, size, repeats);
  // Exactly, not by the raster: a size that eases in creeps by less than a pixel a frame, and each would be new.
  const Drawn drawn{picture, size.x, size.y, repeats};
  drawn_.insert(drawn);

  const auto before = previouslyDrawn_.lower_bound({picture});
  const bool isNew = before == previouslyDrawn_.end() || before->picture != picture;
  const bool isSteady = ScaleIsSteady() && (isNew || previouslyDrawn_.contains(drawn));
  if (!isSteady && !pictures_.Holds(raster)) {
    const Vec2 ownSize = picture.Size();
    raster = RasterOf(picture, ownSize * CoarseSize(std::max(size.x / ownSize.x, size.y / ownSize.y)), repeats);
    provisional_ = true;
  }

  const std::optional<Rect> inAtlas = pictures_.Place(raster);
  const Raster texture = inAtlas ? Raster{} : raster;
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
  for (float corner = std::floor((from + 45) / 90) * 90 + 45; from < end; from = corner, corner += 90) {
    for (const Vec2 local : {Vec2{0}, rim(from), rim(std::min(corner, end))}) {
      Vertex& vertex = vertices_.emplace_back(look);
      placement.Locate(vertex, local);
      if (corner >= end) vertex.cut = turn * (cutAlong.x * local.y - cutAlong.y * local.x);
    }
    AddTriangle(vertices_.size() - 3, vertices_.size() - 2, vertices_.size() - 1);
  }
}

void DrawList::AddMesh(const Mesh& mesh) {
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
  if (mesh.picture && !window.IsEmpty()) {
    look.source = Vertex::Source::Picture;
    texture = UsePicture(mesh.picture, bounds.Size() * scale_, window);
  }
  const std::size_t first = vertices_.size(), firstIndex = indices_.size();
  for (const auto& [position, color, uv] : mesh.vertices) {
    look.position = state_.transform * position;
    look.color = Premultiplied(color);
    if (look.source == Vertex::Source::Picture) look.uv = texture.PointAt((uv - window.min) / window.Size());
    vertices_.push_back(look);
  }
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const std::uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
    if (std::max({a, b, c}) < mesh.vertices.size()) AddTriangle(first + a, first + b, first + c);
  }
  if (mesh.edges != MeshEdges::Hard) AddFringe(first, firstIndex, mesh.edges == MeshEdges::Smooth);
}

// The outline is where the edges lie that only one triangle has. It may move in by half a pixel; then a strip a pixel
// wide fades from it to nothing outside, and a convex corner gets a wedge between the strips of its two edges. In
// pixels, so it holds at any scale.
void DrawList::AddFringe(std::size_t first, std::size_t firstIndex, bool movesIn) {
  // Corners at the same place are one corner, whichever triangles they belong to.
  std::unordered_map<std::uint64_t, std::uint32_t> places;
  const auto place = [&](std::size_t vertex) {
    const Vec2 position = vertices_[vertex].position;
    const std::uint64_t key =
        std::uint64_t{std::bit_cast<std::uint32_t>(position.x)} << 32 | std::bit_cast<std::uint32_t>(position.y);
    return places.try_emplace(key, static_cast<std::uint32_t>(vertex)).first->second;
  };
  struct Edge {
    std::uint32_t from = 0, to = 0;
    int uses = 0;
  };
  // By the places of its ends, the lower first. The inside lies on the left of from -> to.
  std::map<std::pair<std::uint32_t, std::uint32_t>, Edge> edges;
  for (std::size_t i = firstIndex; i + 2 < indices_.size(); i += 3) {
    std::array corners{indices_[i], indices_[i + 1], indices_[i + 2]};
    const Vec2 a = vertices_[corners[0]].position, b = vertices_[corners[1]].position;
    const Vec2 c = vertices_[corners[2]].position;
    const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    if (!(std::abs(area) > 1e-6f)) continue;
    if (area < 0) std::swap(corners[1], corners[2]);
    for (std::size_t side = 0; side < 3; ++side) {
      const std::uint32_t from = corners[side], to = corners[(side + 1) % 3];
      const std::uint32_t p = place(from), q = place(to);
      Edge& edge = edges[{std::min(p, q), std::max(p, q)}];
      if (edge.uses++ == 0) edge = {from, to, 1};
    }
  }

  struct Side {
    std::uint32_t from, to;
    Vec2 outward;
  };
  struct Corner {
    std::uint32_t vertex = 0;
    int arriving = 0, leaving = 0;
    Vec2 in{0}, out{0};
    Vec2 inset{0};
  };
  std::vector<Side> outline;
  std::unordered_map<std::uint32_t, Corner> corners;
  for (const auto& [ends, edge] : edges) {
    const Vec2 along = vertices_[edge.to].position - vertices_[edge.from].position;
    if (edge.uses != 1 || !(glm::length(along) > 0)) continue;
    const Vec2 outward = glm::normalize(Vec2{along.y, -along.x});
    outline.push_back({edge.from, edge.to, outward});
    Corner& end = corners[place(edge.to)];
    end.vertex = edge.to;
    end.in = outward;
    ++end.arriving;
    Corner& start = corners[place(edge.from)];
    start.out = outward;
    ++start.leaving;
  }
  // A corner where more than two edges of the outline meet stays where it is.
  for (auto& [where, corner] : corners) {
    const float bend = 1 + glm::dot(corner.in, corner.out);
    if (!movesIn || corner.arriving != 1 || corner.leaving != 1 || !(bend > 0.1f)) continue;
    corner.inset = -(corner.in + corner.out) / bend * (kFringe / 2);
  }
  for (std::size_t vertex = first; vertex < vertices_.size(); ++vertex) {
    if (const auto corner = corners.find(place(vertex)); corner != corners.end()) {
      vertices_[vertex].position += corner->second.inset;
    }
  }

  const auto outside = [&](std::uint32_t vertex, Vec2 outward) {
    Vertex faded = vertices_[vertex];
    faded.position += outward * kFringe;
    faded.color = {};
    vertices_.push_back(faded);
    return static_cast<std::uint32_t>(vertices_.size() - 1);
  };
  for (const auto& [from, to, outward] : outline) {
    const std::uint32_t farTo = outside(to, outward), farFrom = outside(from, outward);
    AddTriangle(from, farFrom, farTo);
    AddTriangle(from, farTo, to);
  }
  for (const auto& [where, corner] : corners) {
    const bool isConvex = corner.in.x * corner.out.y - corner.in.y * corner.out.x > 0;
    if (corner.arriving != 1 || corner.leaving != 1 || !isConvex) continue;
    AddTriangle(corner.vertex, outside(corner.vertex, corner.in), outside(corner.vertex, corner.out));
  }
}

}  // namespace zen
