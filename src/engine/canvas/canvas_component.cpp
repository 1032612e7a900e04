/*
 * Copies the look of a node and its children into new nodes. The layout is brought up to date
 * first, since the copy takes over present sizes.
 */
#include "engine/canvas/canvas_component.h"

#include "engine/canvas/layout.h"

namespace zen {
namespace {

void CopyInto(const Node& source, Node& copy, const Node& copyRoot) {
  for (const auto& component : source.Components()) {
    const auto* part = ComponentAs<const CanvasComponent>(component.get());
    if (part && part->IsEnabled()) part->CopyLookTo(copy);
  }
  // A doomed child is left out unless the source is doomed too, so a source that is going away can
  // still be copied with its children.
  for (const auto& child : source.Children()) {
    // The likeness may itself stand inside the source.
    if (!child->IsActiveSelf() || child.get() == &copyRoot || (child->IsDoomed() && !source.IsDoomed())) continue;
    Node& childCopy = copy.AddChild(child->Name());
    childCopy.CopyPlaceOf(*child);
    CopyInto(*child, childCopy, copyRoot);
  }
}

}  // namespace

Node& CopyVisuals(const Node& source, Node& parent) {
  ForceLayout();
  return parent.Instantiate(source.Name(), [&source](Node& copy) {
    copy.Pin(Anchor::kCenter, source.Size());
    // The copy is passed twice: as the node to fill, and as the one to skip, without which a copy
    // placed inside its source would go on copying itself.
    CopyInto(source, copy, copy);
  });
}

}  // namespace zen
