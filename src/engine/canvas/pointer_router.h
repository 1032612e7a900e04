#pragma once

#include <deque>
#include <map>
#include <vector>

#include "engine/canvas/pointer_handlers.h"
#include "engine/core/clock.h"
#include "engine/scene/node.h"

namespace zen {

/// Turns the steps of pointers into events for the nodes' handlers. A slot, which only `Input` calls.
class PointerRouter {
 public:
  void Press(int id, Vec2 position);
  void Move(int id, Vec2 position);
  void Release(int id);
  /// The pointer is over nothing any more.
  void Leave(int id);
  static void Roll(Vec2 position, Vec2 notches);

  void CancelAll();
  /// Ends the gestures whose nodes have gone, are inactive or lie outside the current capture.
  void DropStaleGestures();

 private:
  struct Step {
    Seconds time;
    Vec2 delta;
  };

  struct Pointer {
    PointerEvent event;
    bool down = false;
    /// What the press hit, for as long as it may still become a drag.
    Ref<Node> origin;
    Ref<Node> pressed, dragged;
    bool mayClick = false;
    std::vector<Ref<Node>> hovered;
    std::deque<Step> steps;
  };

  static void Hover(Pointer& pointer, Node* hit);
  static void UpdateVelocity(Pointer& pointer);
  static void BeginDrag(Pointer& pointer, Node& node);
  static void EndPress(Pointer& pointer, const PointerEvent& event);
  static void EndGesture(Pointer& pointer, const PointerEvent& event);
  bool CatchPress(Pointer& pointer) const;
  void OfferDrag(Pointer& pointer) const;
  bool ServesAnother(const Node& node, const Pointer& pointer) const;

  // Handlers may cancel pointers, so entries are only erased between events.
  std::map<int, Pointer> pointers_;
};

}  // namespace zen
