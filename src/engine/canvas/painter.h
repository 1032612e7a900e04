#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/canvas/drawing_order.h"
#include "engine/graphics/draw_list.h"
#include "engine/scene/node.h"

namespace zen {

/// Adds the whole stage to a list that has been begun. `Stage::TakePictureChange` tells when that is needed.
void PaintStage(DrawList& list);

struct VisibleNode {
  Node* node;
  /// In window pixels from the bottom left: all of it, and the part that masks and the window leave.
  Rect rect, visibleRect;
  /// What its label shows, without tags.
  std::string text;
  bool takesPointers = false;
};

/// From back to front, the active nodes that are neither faded away nor wholly cut off.
std::vector<VisibleNode> VisibleNodes();
/// The same of nodes already placed in drawing order.
std::vector<VisibleNode> VisibleNodes(std::span<const PlacedNode> placed);

}  // namespace zen
