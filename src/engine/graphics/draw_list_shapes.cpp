/*
 * Turns boxes, shadows, lines and arcs into quads whose vertices carry the size, corners and
 * border of a box in pixels. Each shape is placed through the state's transform, dropped if
 * nothing of it shows, and given a margin for its soft edge. A plain box that covers the window
 * replaces all earlier drawing instead.
 */
#include <algorithm>
#include <cmath>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/placement.h"

namespace zen {
namespace {

/// The room that a smoothed edge needs outside a shape, in pixels.
constexpr float kFringe = 1;
constexpr float kDegreesPerSegment = 4;

/// Where a point of a box lies along a gradient that spans the box, from 0 to 1.
float Progress(const Gradient& gradient, Vec2 local, Vec2 halfSize) {
  // Half the box's extent along the direction. With a half size of 50 by 20 and direction (1, 0)
  // it is 50, so x from -50 to 50 gives 0 to 1.
  const float reach = glm::dot(glm::abs(gradient.direction), halfSize);
  return reach > 0 ? glm::dot(gradient.direction, local) / reach / 2 + 0.5f : 0;
}

Corners Grown(const Corners& corners, float by) {
  return {corners.topLeft + by, corners.topRight + by, corners.bottomRight + by, corners.bottomLeft + by};
}

// The radius is also the length that a cap adds at either end of a stroke; flat caps add nothing.
Corners CapCorners(const Stroke& stroke) { return Corners::All(stroke.cap == LineCap::Round ? stroke.width / 2 : 0); }

}  // namespace

void DrawList::AddBox(const Rect& rect, const BoxStyle& style) {
  if (rect.IsEmpty()) return;
  const Placement placement = Place(rect, style.corners);
  // Goes in before the box, which has to cover it. A shadow shows even when the box itself has
  // nothing to draw.
  if (style.shadow.color.a > 0) AddShadow(placement, style);
  const bool hasBorder = style.border.width > 0;
  if (style.fill.a <= 0 && !style.gradient && !hasBorder) return;
  if (!Shows(placement.Bounds(kFringe)) || TakeAsBackground(placement, style)) return;

  Vertex look = BoxVertex(placement, style.corners, style.fill);
  if (hasBorder) {
    look.borderColor = Premultiplied(style.border.color);
    // Whole pixels and at least one, so a thin border doesn't vanish when scaled down: 0.2 pixels
    // becomes 1.
    look.borderWidth = std::max(1.0f, std::round(style.border.width * placement.scale));
  }
  const auto quad = AddQuad(look, placement, kFringe);
  if (!style.gradient) return;
  for (Vertex& vertex : quad) {
    // The quad's corners lie a fringe outside the box, so the gradient is measured over the grown
    // box. Otherwise its progress would leave the range from 0 to 1 there.
    const float progress = Progress(*style.gradient, vertex.local, placement.halfSize + kFringe);
    vertex.color = Premultiplied(Lerp(style.fill, style.gradient->to, progress));
  }
}

// Clearing the window is much cheaper than shading it, and whatever lies beneath need not be drawn at all.
bool DrawList::TakeAsBackground(const Placement& placement, const BoxStyle& style) {
  // Anything that would let earlier drawing show through rules this out: transparency, a gradient,
  // a border or rounded corners, the clip's included.
  const bool isPlain = style.fill.a * state_.opacity >= 1 && !style.gradient && style.border.width <= 0 &&
                       style.corners == Corners{} && blank_.clip.corners == Corners{};
  if (!isPlain || !placement.IsUpright()) return false;
  // A clip smaller than the window fails here too, because the visible part must equal the whole
  // window.
  if (placement.Bounds(0).Intersection(visible_) != Rect::At(Vec2{0}, window_)) return false;
  background_ = style.fill;
  vertices_.clear();
  indices_.clear();
  batches_.clear();
  return true;
}

void DrawList::AddShadow(Placement placement, const BoxStyle& style) {
  const Shadow& shadow = style.shadow;
  // Only the linear part applies, since an offset is a direction and must not be translated.
  placement.center += state_.transform.linear * shadow.offset;
  placement.halfSize += shadow.spread * placement.scale;
  const float reach = std::max(kFringe, shadow.blur * placement.scale);
  if (!Shows(placement.Bounds(reach))) return;
  Vertex look = BoxVertex(placement, Grown(style.corners, shadow.spread + shadow.blur / 4), shadow.color);
  look.softness = 2 * reach;
  AddQuad(look, placement, reach);
}

void DrawList::AddLine(Vec2 from, Vec2 to, const Stroke& stroke) {
  const float length = glm::distance(from, to);
  const Vec2 along = length > 0 ? (to - from) / length : Vec2{1, 0};
  const Corners corners = CapCorners(stroke);
  const Rect rect = Rect::Around(Vec2{0}, {length + 2 * corners.topLeft, stroke.width});
  Placement placement(state_.transform * Affine{{along, Vec2{-along.y, along.x}}, (from + to) / 2.0f}, rect);
  if (rect.IsEmpty() || !Shows(placement.Bounds(kFringe))) return;
  // Round caps are how lines join, and would no longer meet if only the upright ones were moved.
  if (stroke.cap == LineCap::Flat) placement.Snap(corners);
  AddQuad(BoxVertex(placement, corners, stroke.color), placement, kFringe);
}

// An arc is a line that is bent: the shader sees a straight box, whose length runs around the circle.
void DrawList::AddArc(Vec2 center, float radius, Sector sector, const Stroke& stroke) {
  const Placement circle(state_.transform, Rect::Around(center, Vec2{2 * radius + stroke.width}));
  const float sweep = std::min(std::abs(sector.sweep), 360.0f);
  // Written as a negation so that values that are not numbers are turned away too.
  if (!(radius > 0 && stroke.width > 0 && sweep > 0) || !Shows(circle.Bounds(kFringe))) return;

  // A whole ring is a round box's border, which one quad draws.
  if (sweep == 360) {
    Vertex look = BoxVertex(circle, Corners::All(radius + stroke.width / 2), kTransparent);
    look.borderColor = Premultiplied(stroke.color);
    look.borderWidth = stroke.width * circle.scale;
    AddQuad(look, circle, kFringe);
    return;
  }
  const Corners corners = CapCorners(stroke);
  // Length of arc per degree, which is the radius times pi / 180.
  const float unitsPerDegree = glm::radians(radius);
  const Placement line(state_.transform,
                       Rect::Around(Vec2{0}, {sweep * unitsPerDegree + 2 * corners.topLeft, stroke.width}));
  const Vertex look = BoxVertex(line, corners, stroke.color);

  const float pixelsPerDegree = unitsPerDegree * line.scale;
  // Degrees covered on either side of the middle. At radius 57.3 and scale 1, a flat sweep of 90
  // degrees reaches about 46 with the fringe, which takes 23 segments. The limit keeps a tiny
  // radius to 180 segments.
  const float reach = std::min(360.0f, (line.halfSize.x + kFringe) / pixelsPerDegree);
  const float middle = sector.start + std::copysign(sweep, sector.sweep) / 2;
  const float across = line.halfSize.y + kFringe;
  const auto bend = [&](Vertex& vertex, float degrees, float outward) {
    const float angle = glm::radians(middle + degrees);
    const Vec2 direction{std::sin(angle), std::cos(angle)};
    // Zero degrees point along +y and grow towards +x. A stroke wider than the circle stops at the
    // centre instead of coming out on the other side.
    vertex.position = state_.transform * (center + direction * std::max(0.0f, radius + outward / line.scale));
    vertex.local = {degrees * pixelsPerDegree, outward};
  };
  const float segments = std::ceil(2 * reach / kDegreesPerSegment);
  for (int segment = 0; static_cast<float>(segment) < segments; ++segment) {
    // Neighbouring segments compute their common edge from the same fraction, so no gap opens
    // between them.
    const float from = std::lerp(-reach, reach, static_cast<float>(segment) / segments);
    const float to = std::lerp(-reach, reach, static_cast<float>(segment + 1) / segments);
    const auto quad = AddQuad(look);
    bend(quad[0], from, -across);
    bend(quad[1], to, -across);
    bend(quad[2], to, across);
    bend(quad[3], from, across);
  }
}

}  // namespace zen
