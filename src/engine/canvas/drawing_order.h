#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/shapes.h"
#include "engine/scene/node.h"

namespace zen {

/// What holds for a node by its place in the tree.
struct Surroundings {
  struct Window {
    Rect area;
    float radius = 0;
  };

  DrawState state;
  int order = 0;
  bool takesPointers = true;
  /// What its children are confined to, in its own units.
  std::optional<Window> mask;
};

struct PlacedNode {
  Node* node;
  Surroundings surroundings;
};

/// Lays the stage out if that is due, and lists its active nodes from back to front. The list is kept until the stage
/// looks different, and holds until the next call.
const std::vector<PlacedNode>& NodesInDrawingOrder();

}  // namespace zen
