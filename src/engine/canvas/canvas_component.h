#pragma once

#include <type_traits>
#include <utility>

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace zen {

struct LayoutItem;
struct Surroundings;

/// The base of the components that have a say in how a node is laid out, drawn or hit.
class CanvasComponent : public Component {
 public:
  virtual bool TakesPartInLayout() const { return IsEnabled(); }
  /// Enters itself in its node's record for one layout pass.
  virtual void JoinLayout(LayoutItem&) {}
  /// Changes what holds for its node and everything inside it.
  virtual void Influence(Surroundings&) const {}
  /// Adds a component that looks the same to another node.
  virtual void CopyLookTo(Node&) const {}

 protected:
  /// Assigns a member that shows, and has the frame drawn if it changed. Returns whether it did.
  template <class T>
  bool SetLook(T& member, std::type_identity_t<T> value) {
    if (member == value) return false;
    member = std::move(value);
    if (IsRunning()) GetNode().InvalidatePicture();
    return true;
  }

  /// The same for a member that sizes depend on.
  template <class T>
  bool SetMeasure(T& member, std::type_identity_t<T> value) {
    if (!SetLook(member, std::move(value))) return false;
    if (IsRunning()) GetNode().InvalidateLayout();
    return true;
  }
};

/// Adds to `parent` a still likeness of `source` and its active children, centred and at its present size.
Node& CopyVisuals(const Node& source, Node& parent);

}  // namespace zen
