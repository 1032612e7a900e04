#include "engine/canvas/drawing_order.h"

#include <cstdint>
#include <map>
#include <utility>

#include "engine/canvas/canvas_component.h"
#include "engine/canvas/layout.h"
#include "engine/scene/stage.h"

namespace zen {
namespace {

using Layers = std::map<int, std::vector<PlacedNode>>;

/// The last list made, and the stage's picture as it was then. The layers are kept, for their room.
struct LatestDrawingOrder {
  std::vector<PlacedNode> placed;
  std::optional<std::uint64_t> picture;
  Layers layers;
};

void Collect(Node& node, Surroundings surroundings, Layers& layers) {
  DrawState& state = surroundings.state;
  state.transform = state.transform * node.LocalToParent();
  for (const auto& component : node.Components()) {
    if (!component->IsRunning()) continue;
    if (const auto* part = ComponentAs<const CanvasComponent>(component.get())) part->Influence(surroundings);
  }
  layers[surroundings.order].push_back({&node, surroundings});
  if (const auto mask = std::exchange(surroundings.mask, std::nullopt)) {
    const float scale = glm::length(state.transform.linear[0]);
    state.clip = state.clip.Within(state.transform.Bounds(mask->area), mask->radius * scale);
  }
  for (const auto& child : node.Children()) {
    if (child->IsActive()) Collect(*child, surroundings, layers);
  }
}

}  // namespace

// The passes over the stage ask for it many times between two changes: to draw, to route a pointer, to look.
const std::vector<PlacedNode>& NodesInDrawingOrder() {
  ForceLayout();
  auto& latest = Slot<LatestDrawingOrder>();
  Stage& stage = Slot<Stage>();
  if (latest.picture == stage.PictureVersion()) return latest.placed;
  for (auto& [order, layer] : latest.layers) layer.clear();
  Collect(stage.Root(), {}, latest.layers);
  latest.placed.clear();
  for (const auto& [order, layer] : latest.layers)
    latest.placed.insert(latest.placed.end(), layer.begin(), layer.end());
  latest.picture = stage.PictureVersion();
  return latest.placed;
}

}  // namespace zen
