#include "engine/canvas/layers.h"

#include <algorithm>
#include <utility>

#include "engine/canvas/drawing_order.h"
#include "engine/canvas/selectable.h"

namespace zen {

void SortingOverride::Influence(Surroundings& surroundings) const {
  surroundings.order = order_;
  surroundings.state.clip = {};
}

bool FadeGroup::AllowsInteraction(const Node& node) {
  const auto* group = node.Get<FadeGroup>();
  if (group && group->IsEnabled() && !group->interactable_) return false;
  return !node.Parent() || AllowsInteraction(*node.Parent());
}

void FadeGroup::SetAlpha(float alpha) { SetLook(alpha_, std::clamp(alpha, 0.0f, 1.0f)); }

void FadeGroup::SetInteractable(bool interactable) {
  if (std::exchange(interactable_, interactable) != interactable) RefreshControls();
}

void FadeGroup::Influence(Surroundings& surroundings) const {
  surroundings.state.opacity *= alpha_;
  surroundings.takesPointers &= blocksPointers_;
}

void FadeGroup::OnEnable() {
  if (!interactable_) RefreshControls();
}

void FadeGroup::OnDisable() {
  if (!interactable_) RefreshControls();
}

void FadeGroup::RefreshControls() const {
  for (Selectable* control : GetNode().GetAllInChildren<Selectable>()) control->RefreshState();
}

void Mask::Influence(Surroundings& surroundings) const {
  surroundings.mask = Surroundings::Window{GetNode().LocalRect().Inset(insets_), radius_};
}

}  // namespace zen
