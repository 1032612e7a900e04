#include "engine/canvas/layout.h"

#include <algorithm>
#include <utility>

#include "engine/canvas/layout_pass.h"
#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/scope_exit.h"
#include "engine/scene/stage.h"

namespace zen {
namespace {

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

 private:
  static constexpr int kMaxRounds = 16;

  void Arrange() {
    if (!stage_.TakeLayoutChange()) return;
    arranging_ = true;
    const ScopeExit done([this] {
      arranging_ = false;
      // The pass has already dealt with the sizes that it changed itself.
      stage_.TakeLayoutChange();
    });
    pass_.Run(stage_.Root());
  }

  Stage& stage_ = Slot<Stage>();
  LayoutPass pass_;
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

}  // namespace zen
