#include "engine/canvas/drawing_order.h"

#include <map>
#include <utility>

#include "engine/canvas/canvas_component.h"
#include "engine/canvas/layout.h"
#include "engine/scene/stage.h"

namespace zen {
namespace {

using Layers = std::map<int, std::vector<PlacedNode>>;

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

std::vector<PlacedNode> NodesInDrawingOrder() {
  ForceLayout();
  Layers layers;
  Collect(Slot<Stage>().Root(), {}, layers);
  std::vector<PlacedNode> placed;
  for (const auto& [order, layer] : layers) placed.insert(placed.end(), layer.begin(), layer.end());
  return placed;
}

}  // namespace zen
