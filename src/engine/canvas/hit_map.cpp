/*
 * Turns the drawing order into a list of hit targets and finds the topmost one under a point.
 * Building a map records each target's inverse transform, area, clip and outline, while At checks
 * again for what can change without a new picture: destruction, disabled raycasters and captures.
 * PressedAt and TapReaches build on At, so they obey the same conditions.
 */
#include "engine/canvas/hit_map.h"

#include <algorithm>
#include <optional>

#include "engine/canvas/drawing_order.h"
#include "engine/canvas/hit_shape.h"
#include "engine/canvas/input_capture.h"
#include "engine/canvas/layers.h"
#include "engine/core/clock.h"
#include "engine/scene/stage.h"

namespace zen {
namespace {

// One disabled raycaster on the node or on an ancestor is enough to switch it off.
bool IsSwitchedOff(const Node& node) {
  const auto* raycaster = node.Get<Raycaster>();
  return (raycaster && !raycaster->IsEnabled()) || (node.Parent() && IsSwitchedOff(*node.Parent()));
}

bool IsCapturedAway(const Node& node) {
  const InputCapture* capture = InputCapture::Current();
  return capture && !node.IsWithin(capture->GetNode());
}

struct LatestHitMap {
  std::optional<HitMap> map;
  std::int64_t frame = -1;
  std::uint64_t picture = 0;
  std::int64_t builds = 0;
};

}  // namespace

// While a load is pending, the stage is not laid out and the map stays empty.
HitMap::HitMap() : HitMap(Slot<Stage>().IsLoadPending() ? std::span<const PlacedNode>() : NodesInDrawingOrder()) {}

HitMap::HitMap(std::span<const PlacedNode> placed) {
  ++Slot<LatestHitMap>().builds;
  if (Slot<Stage>().IsLoadPending()) return;
  for (const auto& [node, surroundings] : placed) {
    const Affine& toWorld = surroundings.state.transform;
    // A transform with determinant 0, such as a node scaled to nothing, has no inverse to bring
    // points into local space.
    if (!surroundings.takesPointers || glm::determinant(toWorld.linear) == 0) continue;
    if (!HasRunning<PointerTarget>(*node) || IsCapturedAway(*node)) continue;
    const auto* touchArea = node->Get<TouchArea>();
    const Rect area = touchArea && touchArea->IsEnabled() ? touchArea->Around(node->LocalRect()) : node->LocalRect();
    const auto* shape = node->Get<HitShape>();
    targets_.push_back({node, toWorld.Inverse(), area, surroundings.state.clip.rect,
                        shape && shape->IsEnabled() ? std::optional(shape->Outline()) : std::nullopt});
  }
}

bool HitMap::Target::Covers(Vec2 point) const {
  if (!clip.Contains(point)) return false;
  const Vec2 local = toLocal * point;
  // The clip was tested in window space, the area is tested in local space, and the outline in
  // fractions: local (30, 40) in an area from (10, 20) sized 40 by 40 becomes (0.5, 0.5).
  return area.Contains(local) && (!shape || shape->Contains((local - area.min) / area.Size()));
}

const HitMap& HitMap::Current() {
  auto& latest = Slot<LatestHitMap>();
  const Stage& stage = Slot<Stage>();
  const std::int64_t frame = Slot<Clock>().FrameCount();
  if (!latest.map || latest.frame != frame || latest.picture != stage.PictureVersion()) {
    latest.map.emplace();
    // Building lays the stage out, which may move nodes.
    latest.frame = frame;
    latest.picture = stage.PictureVersion();
  }
  return *latest.map;
}

std::int64_t HitMap::BuildCount() { return Slot<LatestHitMap>().builds; }

Node* HitMap::At(Vec2 point) const {
  if (Slot<Stage>().IsLoadPending()) return nullptr;
  // Targets are stored from back to front, so the search runs backward and stops at the topmost
  // match.
  const auto top = std::find_if(targets_.rbegin(), targets_.rend(), [point](const Target& target) {
    return target.Covers(point) && !target.node->IsDoomed() && !IsSwitchedOff(*target.node) &&
           !IsCapturedAway(*target.node);
  });
  return top == targets_.rend() ? nullptr : top->node;
}

Node* HitMap::PressedAt(Vec2 point) const {
  // The list runs from the hit node upward, so its front is the nearest handler.
  const auto nodes = HandlingNodes<PressHandler>(At(point));
  return nodes.empty() ? nullptr : nodes.front();
}

bool HitMap::TapReaches(const Node& node, Vec2 point) const {
  const Node* control = PressedAt(point);
  // A control that is not interactable still receives the press in PressedAt, but does not count
  // as reached here.
  return control && node.IsWithin(*control) &&
         std::ranges::any_of(RunningOn<PressHandler>(*control),
                             [](const auto& handler) { return handler->IsInteractable(); });
}

}  // namespace zen
