#include "engine/canvas/layout.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "engine/canvas/fitters.h"
#include "engine/canvas/layout_pass.h"
#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/scope_exit.h"
#include "engine/scene/stage.h"

namespace zen {
namespace {

bool TakesPart(const Component& component) {
  const auto* part = ComponentAs<const CanvasComponent>(&component);
  return part && part->TakesPartInLayout();
}

/// Whether the node's children are sized and placed by what they ask for.
bool ArrangesChildren(const Node& node) {
  return std::ranges::any_of(node.Components(), [](const auto& component) {
    return ComponentAs<const LayoutGroup>(component.get()) && TakesPart(*component);
  });
}

/// Whether the node takes a size of its own choosing, which its parent's pass gives it.
bool SizesItself(const Node& node) {
  return std::ranges::any_of(node.Components(), [](const auto& component) {
    return (ComponentAs<const ContentFitter>(component.get()) || ComponentAs<const AspectFitter>(component.get())) &&
           TakesPart(*component);
  });
}

/// Finds the highest node whose rectangles may follow from what a node asks for. Many changes share their parents, so
/// what it learns of a node holds for the rest of the pass.
class RootFinder {
 public:
  Node& RootOf(Node& node) {
    if (const auto found = roots_.find(&node); found != roots_.end()) return *found->second;
    Node* parent = node.Parent();
    Node& root = parent && (Arranges(*parent) || SizesItself(node)) ? RootOf(*parent) : node;
    roots_.emplace(&node, &root);
    return root;
  }

 private:
  bool Arranges(const Node& parent) {
    const auto [found, isNew] = arranges_.try_emplace(&parent, false);
    if (isNew) found->second = ArrangesChildren(parent);
    return found->second;
  }

  std::unordered_map<const Node*, Node*> roots_;
  std::unordered_map<const Node*, bool> arranges_;
};

/// The roots of the parts of the tree that must be laid out again, none within another, in the order of their first
/// change: so the resize steps that the passes cause come in the same order every time.
std::vector<Node*> LayoutRoots(const std::vector<Node*>& changed) {
  RootFinder finder;
  std::vector<Node*> roots;
  std::unordered_set<Node*> seen;
  for (Node* node : changed) {
    Node& root = finder.RootOf(*node);
    if (seen.insert(&root).second) roots.push_back(&root);
  }
  const auto isCovered = [&](const Node* root) {
    for (Node* above = root->Parent(); above; above = above->Parent()) {
      if (seen.contains(above)) return true;
    }
    return false;
  };
  std::erase_if(roots, [&](const Node* root) { return !root->IsActive() || isCovered(root); });
  return roots;
}

/// Alternates layout passes with the resize steps that they cause, until neither has anything left to do.
class LayoutService : public Object {
 public:
  LayoutService() { Slot<FrameLoop>().At(Phase::Layout).Connect(*this, &LayoutService::Settle); }

  void Settle() {
    if (arranging_) return;
    Arrange();
    if (std::exchange(delivering_, true)) return;
    const ScopeExit done([this] { delivering_ = false; });
    for (int round = 0; stage_.DeliverResizes(); ++round) {
      Arrange();
      if (round < kMaxRounds) continue;
      if (!std::exchange(warned_, true)) Log::Warning("The layout does not settle: a resize step keeps resizing");
      return;
    }
  }

  std::int64_t LaidOut() const { return laidOut_; }

 private:
  static constexpr int kMaxRounds = 16;

  void Arrange() {
    const std::vector<Node*> changed = stage_.TakeLayoutChanges();
    if (changed.empty()) return;
    arranging_ = true;
    const ScopeExit done([this] {
      arranging_ = false;
      // The passes have already dealt with the sizes that they changed themselves.
      stage_.TakeLayoutChanges();
    });
    for (Node* root : LayoutRoots(changed)) {
      pass_.Run(*root);
      laidOut_ += static_cast<std::int64_t>(pass_.NodeCount());
    }
  }

  Stage& stage_ = Slot<Stage>();
  LayoutPass pass_;
  std::int64_t laidOut_ = 0;
  bool arranging_ = false;
  bool delivering_ = false;
  bool warned_ = false;
};

}  // namespace

void LayoutGroup::Place(Node& child, Axis axis, float start, float extent) {
  Resize(child, axis, extent);
  const int index = Index(axis);
  const float room = child.Parent()->Size()[index];
  const float pivot = child.Pivot()[index];
  const float low = axis == Axis::Horizontal ? start : room - start - extent;
  const float anchor = child.AnchorMin()[index] + (child.AnchorMax()[index] - child.AnchorMin()[index]) * pivot;
  Vec2 position = child.Position();
  position[index] = low + extent * pivot - room * anchor;
  child.SetPosition(position);
}

// Anchors that stay apart are what tells a size that the layout gave from one that was fixed.
void LayoutGroup::Resize(Node& child, Axis axis, float extent) {
  const int index = Index(axis);
  Vec2 offset = child.SizeOffset();
  offset[index] = extent - child.Parent()->Size()[index] * (child.AnchorMax()[index] - child.AnchorMin()[index]);
  if (offset != child.SizeOffset()) child.SetSizeOffset(offset);
}

void LayoutGroup::PlaceInCell(const LayoutItem& child, Axis axis, float start, float extent) {
  const float taken = child.request.Filling(extent);
  Place(*child.node, axis, start + (extent - taken) / 2, taken);
}

float LayoutGroup::Room(Axis axis) const { return std::max(0.0f, GetNode().Size()[Index(axis)] - PaddingAlong(axis)); }

SizeRequest LayoutGroup::Largest(Items children) {
  SizeRequest largest;
  for (const LayoutItem& child : children) {
    largest.min = std::max(largest.min, child.request.min);
    largest.preferred = std::max(largest.preferred, child.request.preferred);
  }
  return largest;
}

void ForceLayout() { Slot<LayoutService>().Settle(); }

void StartLayoutService() { Slot<LayoutService>(); }

std::int64_t LaidOutNodes() { return Slot<LayoutService>().LaidOut(); }

}  // namespace zen
