/*
 * Walks the nodes in drawing order, either to draw their running graphics or to list what can be
 * seen. Both walks drop a node by the same test of its state, but only the list also leaves out
 * nodes beyond the window or their clip.
 */
#include "engine/canvas/painter.h"

#include "engine/canvas/drawing_order.h"
#include "engine/canvas/hit_map.h"
#include "engine/canvas/label.h"
#include "engine/core/guarded.h"
#include "engine/scene/stage.h"

namespace zen {
namespace {

// A determinant of zero means the transform flattens the node to a line or a point, which has no
// area to show.
bool Shows(const DrawState& state) {
  return state.opacity > 0 && !state.clip.rect.IsEmpty() && glm::determinant(state.transform.linear) != 0;
}

std::string TextOf(const Node& node) {
  for (const auto& component : node.Components()) {
    const auto* label = component->IsRunning() ? ComponentAs<const Label>(component.get()) : nullptr;
    // The first running label that is not faded out supplies the text; later ones are not read.
    if (label && label->Alpha() > 0) return label->PlainText();
  }
  return {};
}

}  // namespace

void PaintStage(DrawList& list) {
  for (const auto& [node, surroundings] : NodesInDrawingOrder()) {
    if (!Shows(surroundings.state)) continue;
    for (const auto& component : node->Components()) {
      const auto* graphic = component->IsRunning() ? ComponentAs<const Graphic>(component.get()) : nullptr;
      if (!graphic) continue;
      // Set anew before each graphic, so that none depends on the state in which the previous one
      // left the list.
      list.SetState(surroundings.state);
      Guarded([&] { graphic->Draw(list); });
    }
  }
}

std::vector<VisibleNode> VisibleNodes() { return VisibleNodes(NodesInDrawingOrder()); }

std::vector<VisibleNode> VisibleNodes(std::span<const PlacedNode> placed) {
  const Rect window{{0, 0}, Slot<Stage>().WindowSize()};
  std::vector<VisibleNode> visible;
  for (const auto& [node, surroundings] : placed) {
    const DrawState& state = surroundings.state;
    const Rect rect = state.transform.Bounds(node->LocalRect());
    const Rect part = rect.Intersection(state.clip.rect).Intersection(window);
    // The test uses the cut part, so a node that lies partly outside stays in the list with its
    // full rectangle beside the part.
    if (!Shows(state) || part.IsEmpty()) continue;
    visible.push_back({node, rect, part, TextOf(*node), HasRunning<PointerTarget>(*node)});
  }
  return visible;
}

}  // namespace zen
