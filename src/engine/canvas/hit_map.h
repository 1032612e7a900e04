#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/canvas/drawing_order.h"
#include "engine/canvas/pointer_handlers.h"
#include "engine/graphics/polygon.h"
#include "engine/scene/node.h"

namespace zen {

/// The nodes that take pointers at this moment, with every lock and capture applied. Not to be kept across frames.
class HitMap {
 public:
  HitMap();
  /// From nodes already placed in drawing order, with the stage as it is now.
  explicit HitMap(std::span<const PlacedNode> placed);

  /// The map that pointers are routed by. It is built once a frame, and again only if the stage has looked different
  /// since (a node moved, an outline or a layer changed): what is destroyed, switched off or captured away meanwhile
  /// is passed over as it is asked.
  static const HitMap& Current();

  /// The topmost one at that window point, or null.
  Node* At(Vec2 point) const;
  /// The node that a press there would go to, or null.
  Node* PressedAt(Vec2 point) const;
  /// Whether a tap there would reach a working control that `node` is, or is inside.
  bool TapReaches(const Node& node, Vec2 point) const;

  /// How many maps have been built since the engine started.
  static std::int64_t BuildCount();

 private:
  struct Target {
    Node* node;
    Affine toLocal;
    Rect area, clip;
    /// From a `HitShape`: in fractions of the area.
    std::optional<Polygon> shape;

    bool Covers(Vec2 point) const;
  };

  std::vector<Target> targets_;
};

/// The running components of `node` that are a `Handler`.
template <class Handler>
std::vector<Ref<Handler>> RunningOn(const Node& node) {
  std::vector<Ref<Handler>> handlers;
  for (const auto& component : node.Components()) {
    if (!component->IsRunning()) continue;
    if (auto* handler = ComponentAs<Handler>(component.get())) handlers.emplace_back(*handler, *component);
  }
  return handlers;
}

/// Whether `node` has a running component that is a `Handler`: what `RunningOn` tells, without making a list.
template <class Handler>
bool HasRunning(const Node& node) {
  return std::ranges::any_of(node.Components(), [](const auto& component) {
    return component->IsRunning() && ComponentAs<Handler>(component.get());
  });
}

/// The nodes that have a `Handler`, from `hit` upward as far as a `Blocker`.
template <class Handler>
std::vector<Node*> HandlingNodes(Node* hit) {
  std::vector<Node*> nodes;
  for (Node* node = hit; node; node = node->Parent()) {
    if (HasRunning<Handler>(*node)) nodes.push_back(node);
    if (HasRunning<Blocker>(*node)) break;
  }
  return nodes;
}

}  // namespace zen
