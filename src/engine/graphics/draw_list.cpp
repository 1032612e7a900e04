/*
 * Gathers one frame's triangles into shared vertex and index buffers and cuts them into batches
 * for the renderer. Begin comes first: it empties the buffers and hands last frame's scales and
 * picture sizes over for comparison. SetState then caches the clip, visible rectangle and scale
 * that the adding methods read.
 */
#include "engine/graphics/draw_list.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/placement.h"

namespace zen {

void DrawList::Begin(PixelSize window, Color background) {
  ++revision_;
  // Cleared before the hand-over below, so after a resize there are no previous scales and
  // ScaleIsSteady takes any scale as steady.
  if (window != window_) scales_.clear();
  window_ = window;
  background_ = background;
  vertices_.clear();
  indices_.clear();
  batches_.clear();
  worlds_.clear();
  glyphs_.BeginFrame();
  pictures_.BeginFrame(window);
  previousScales_ = std::exchange(scales_, {});
  previouslyDrawn_ = std::exchange(drawn_, {});
  provisional_ = false;
  visible_ = Rect::At(Vec2{0}, window);
  // The clip and the state go back to their defaults together, because SetState recomputes the
  // clip only when it differs from the stored one.
  blank_.clip = {};
  state_ = {};
  SetState({});
}

void DrawList::SetState(const DrawState& state) {
  if (state.clip.rect != state_.clip.rect || state.clip.corners != state_.clip.corners) {
    // Rounds edges to whole pixels, with halves going up: 10.4 becomes 10 and 10.5 becomes 11. The
    // extra 0.01 keeps a half that arithmetic left slightly short from falling the other way.
    const Placement clip({}, {glm::floor(state.clip.rect.min + 0.51f), glm::floor(state.clip.rect.max + 0.51f)});
    blank_.clip = {clip.Bounds(0), clip.Fit(state.clip.corners)};
    visible_ = blank_.clip.rect.Intersection(Rect::At(Vec2{0}, window_));
  }
  state_ = state;
  scale_ = std::max(glm::length(state.transform.linear[0]), glm::length(state.transform.linear[1]));
}

bool DrawList::ScaleIsSteady() {
  // Relative, so at scale 2 a difference of 0.00002 still counts as the same.
  const auto isSame = [this](float scale) { return !(std::abs(scale - scale_) > scale_ * 1e-5f); };
  // Recorded even when unsteady, so that the next frame can find it and draw exactly.
  if (std::ranges::none_of(scales_, isSame)) scales_.push_back(scale_);
  const bool steady = previousScales_.empty() || std::ranges::any_of(previousScales_, isSame);
  provisional_ |= !steady;
  return steady;
}

bool DrawList::Shows(const Rect& bounds) const {
  // Bounds that are not numbers fail each of these.
  return state_.opacity > 0 && !visible_.IsEmpty() && bounds.max.x > visible_.min.x && bounds.min.x < visible_.max.x &&
         bounds.max.y > visible_.min.y && bounds.min.y < visible_.max.y;
}

Pixel DrawList::Premultiplied(const Color& color) const {
  const float alpha = std::min(color.a * state_.opacity, 1.0f);
  return Pixel::From({color.r * alpha, color.g * alpha, color.b * alpha, alpha});
}

Placement DrawList::Place(const Rect& rect, const Corners& corners) {
  Placement placement(state_.transform, rect);
  // A rounded shape grows more smoothly off the pixel grid; square ones would show seams there.
  if (corners == Corners{} || ScaleIsSteady()) placement.Snap(corners);
  return placement;
}

Vertex DrawList::BoxVertex(const Placement& placement, const Corners& corners, const Color& color) const {
  Vertex vertex = blank_;
  vertex.color = Premultiplied(color);
  vertex.halfSize = placement.halfSize;
  vertex.corners = placement.Fit(corners);
  return vertex;
}

// The span points into the vertex buffer and holds only until another vertex is added.
std::span<Vertex, 4> DrawList::AddQuad(const Vertex& look) {
  const std::size_t first = vertices_.size();
  for (int corner = 0; corner < 4; ++corner) vertices_.push_back(look);
  AddTriangle(first, first + 1, first + 2);
  AddTriangle(first, first + 2, first + 3);
  return std::span<Vertex, 4>(&vertices_[first], 4);
}

std::span<Vertex, 4> DrawList::AddQuad(const Vertex& look, const Placement& placement, float margin) {
  const float x = placement.halfSize.x + margin, y = placement.halfSize.y + margin;
  const auto quad = AddQuad(look);
  placement.Locate(quad[0], {-x, -y});
  placement.Locate(quad[1], {x, -y});
  placement.Locate(quad[2], {x, y});
  placement.Locate(quad[3], {-x, y});
  return quad;
}

void DrawList::AddTriangle(std::size_t a, std::size_t b, std::size_t c) {
  if (NeedsBatch()) batches_.push_back({.firstIndex = static_cast<std::uint32_t>(indices_.size())});
  batches_.back().indexCount += 3;
  for (const std::size_t index : {a, b, c}) indices_.push_back(static_cast<std::uint32_t>(index));
}

void DrawList::AddWorld(WorldPass pass) {
  worlds_.push_back(std::move(pass));
  // Refers to the pass by index, since the vector may move its elements as it grows. The next
  // triangle opens a new batch after this one.
  batches_.push_back({.firstIndex = static_cast<std::uint32_t>(indices_.size()), .world = worlds_.size() - 1});
}

int DrawList::DrawCalls() const {
  int calls = 0;
  for (const Batch& batch : batches_) calls += batch.world ? static_cast<int>(worlds_[*batch.world].draws.size()) : 1;
  return calls;
}

}  // namespace zen
