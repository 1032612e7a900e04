/*
 * Turns the raw input of each pointer into hover, press, click, drag and wheel calls on nodes. A
 * press remembers the node it hit; moves offer the gesture from there upward until a drag begins,
 * and a release ends both press and drag before it sends a click. State is kept per pointer id,
 * and a node already serving one pointer is refused to the others. Handlers can change nodes and
 * even end the gesture while they run, so nodes are held by Ref, and fields are updated before the
 * calls that depend on them.
 */
#include "engine/canvas/pointer_router.h"

#include <algorithm>
#include <utility>

#include "engine/canvas/canvas.h"
#include "engine/canvas/hit_map.h"
#include "engine/canvas/input_capture.h"
#include "engine/canvas/keyboard_focus.h"
#include "engine/core/guarded.h"
#include "engine/core/runtime.h"

namespace zen {
namespace {

constexpr Seconds kVelocitySpan = 100ms;

template <class Handler>
void Send(const Ref<Node>& node, void (Handler::*hear)(const PointerEvent&), PointerEvent event) {
  if (!node) return;
  for (const auto& handler : RunningOn<Handler>(*node)) {
    // Checked again just before the call, because a handler called earlier in this loop may have
    // disabled this one.
    if (handler && dynamic_cast<Component&>(*handler).IsRunning()) Guarded([&] { ((*handler).*hear)(event); });
  }
}

PointerEvent Cancelled(PointerEvent event) {
  event.cancelled = true;
  event.velocity = Vec2{0};
  return event;
}

// A reference whose node is gone gives false: there is nobody left to tell.
bool IsShutOut(const Ref<Node>& node) {
  const InputCapture* capture = InputCapture::Current();
  return node && (!node->IsActive() || (capture && !node->IsWithin(capture->GetNode())));
}

void MoveFocusAway(const Node* hit) {
  auto& focus = Slot<KeyboardFocus>();
  // A hit inside the holder's node keeps the focus; a hit elsewhere, or on nothing, takes it away.
  if (focus.Holder() && !(hit && hit->IsWithin(focus.Holder()->GetNode()))) focus.GiveTo(nullptr);
}

}  // namespace

void PointerRouter::Press(int id, Vec2 position) {
  Pointer& pointer = pointers_[id];
  // If the last gesture of this id never got its release, its handlers hear a cancelled end before
  // the new one starts. After a normal release this sends nothing.
  EndGesture(pointer, Cancelled(pointer.event));
  pointer.event = {.id = id, .position = position, .pressPosition = position};
  pointer.down = true;
  Node* hit = HitMap::Current().At(position);
  pointer.origin = hit;
  MoveFocusAway(hit);
  Hover(pointer, hit);
  if (CatchPress(pointer)) return;
  const auto nodes = HandlingNodes<PressHandler>(pointer.origin.Get());
  // Only the nearest node with press handlers is considered. If it is busy with another pointer,
  // nothing is pressed, but the origin stays set and the gesture can still become a drag.
  if (nodes.empty() || ServesAnother(*nodes.front(), pointer)) return;
  pointer.pressed = nodes.front();
  pointer.mayClick = true;
  Send(pointer.pressed, &PressHandler::OnPointerDown, pointer.event);
}

void PointerRouter::Move(int id, Vec2 position) {
  Pointer& pointer = pointers_[id];
  pointer.event.id = id;
  // The exchange stores the new position and yields the old one, so the difference is this step's
  // movement.
  pointer.event.delta = position - std::exchange(pointer.event.position, position);
  Hover(pointer, HitMap::Current().At(position));
  if (!pointer.down) return;
  pointer.steps.push_back({Slot<Clock>().RealTime(), pointer.event.delta});
  UpdateVelocity(pointer);
  // Offered before OnDrag is sent, so the movement that starts a drag also reaches it as its first
  // OnDrag. Without a drag the send does nothing.
  OfferDrag(pointer);
  Send(pointer.dragged, &DragHandler::OnDrag, pointer.event);
}

void PointerRouter::Release(int id) {
  Pointer& pointer = pointers_[id];
  // Worked out again at the release, since steps age without moves: a finger that rested for more
  // than 100 ms before lifting ends with no velocity.
  UpdateVelocity(pointer);
  const PointerEvent event = pointer.event;
  // Copied before EndGesture clears the pointer. A drag has reset mayClick, so it never ends in a
  // click, even on the node that was pressed.
  const Ref<Node> pressed = pointer.mayClick ? pointer.pressed : nullptr;
  // Looked up anew, because another finger's click may have raised a lock or opened a screen since the press.
  const bool clicks = pressed && HitMap::Current().PressedAt(event.position) == pressed.Get();
  // The press ends first, so OnPointerUp always comes before OnPointerClick.
  EndGesture(pointer, event);
  if (clicks) Send(pressed, &PressHandler::OnPointerClick, event);
}

void PointerRouter::Leave(int id) { Hover(pointers_[id], nullptr); }

void PointerRouter::Roll(Vec2 position, Vec2 notches) {
  for (const Node* node : HandlingNodes<WheelHandler>(HitMap::Current().At(position))) {
    for (const auto& handler : RunningOn<WheelHandler>(*node)) {
      if (handler->OnWheel(notches)) return;
    }
  }
}

// The entries stay in the map, neither down nor hovering, until DropStaleGestures removes them.
void PointerRouter::CancelAll() {
  for (auto& [id, pointer] : pointers_) {
    EndGesture(pointer, Cancelled(pointer.event));
    Hover(pointer, nullptr);
  }
}

void PointerRouter::DropStaleGestures() {
  for (auto& [id, pointer] : pointers_) {
    // What was hit may go while a list around it is being dragged.
    if (IsShutOut(pointer.origin)) pointer.origin = nullptr;
    // A lost press ends alone and lets a drag further up go on, while a lost drag ends the whole
    // gesture.
    if (IsShutOut(pointer.pressed)) EndPress(pointer, Cancelled(pointer.event));
    if (IsShutOut(pointer.dragged)) EndGesture(pointer, Cancelled(pointer.event));
    std::erase_if(pointer.hovered, [](const Ref<Node>& node) { return !node || !node->IsActive(); });
  }
  // A pointer is kept while it is down or hovers over something. Erasing waits until the loop
  // above has finished with the map.
  std::erase_if(pointers_, [](const auto& entry) { return !entry.second.down && entry.second.hovered.empty(); });
}

void PointerRouter::Hover(Pointer& pointer, Node* hit) {
  const auto nodes = HandlingNodes<HoverHandler>(hit);
  const std::vector<Ref<Node>> now(nodes.begin(), nodes.end());
  // The new list is stored before anyone is called, and the loops use local copies, so a handler
  // that causes another hover update does not disturb them. Nodes in both lists hear nothing.
  const auto before = std::exchange(pointer.hovered, now);
  for (const auto& node : before) {
    if (std::ranges::count(now, node) == 0) Send(node, &HoverHandler::OnPointerExit, pointer.event);
  }
  for (const auto& node : now) {
    if (std::ranges::count(before, node) == 0) Send(node, &HoverHandler::OnPointerEnter, pointer.event);
  }
}

void PointerRouter::UpdateVelocity(Pointer& pointer) {
  const auto& clock = Slot<Clock>();
  const Seconds now = clock.RealTime();
  std::erase_if(pointer.steps, [now](const Step& step) { return now - step.time > kVelocitySpan; });
  pointer.event.velocity = Vec2{0};
  if (pointer.steps.empty()) return;
  // The frame time stands for the frame in which the oldest step was made, and keeps a single step
  // from being divided by zero. Three steps of 8 pixels at 0, 16 and 32 ms, with frames of 16 ms,
  // make 24 pixels in 48 ms: 500 per second.
  const Seconds span = now - pointer.steps.front().time + std::max<Seconds>(clock.UnscaledFrameTime(), 1ms);
  for (const Step& step : pointer.steps) pointer.event.velocity += step.delta / static_cast<float>(span.count());
}

bool PointerRouter::CatchPress(Pointer& pointer) const {
  for (Node* node : HandlingNodes<DragHandler>(pointer.origin.Get())) {
    const auto catches = [](const auto& handler) { return handler->CatchesPress(); };
    // A busy node, or one that does not catch, is passed over and the search goes on upward.
    if (ServesAnother(*node, pointer) || std::ranges::none_of(RunningOn<DragHandler>(*node), catches)) continue;
    BeginDrag(pointer, *node);
    return true;
  }
  return false;
}

void PointerRouter::OfferDrag(Pointer& pointer) const {
  const Vec2 travel = pointer.event.position - pointer.event.pressPosition;
  for (Node* node : HandlingNodes<DragHandler>(pointer.origin.Get())) {
    for (const auto& handler : RunningOn<DragHandler>(*node)) {
      if (!handler->AcceptsDrag(travel)) continue;
      // The threshold is in canvas units and the travel in pixels: 24 units at a scale of 2 take
      // 48 pixels.
      const bool farEnough = glm::length(travel) >= handler->DragThreshold() * Canvas::ScaleAt(*node);
      if (farEnough && !ServesAnother(*node, pointer)) BeginDrag(pointer, *node);
      // The nearest handler that accepts the direction settles it. While the travel is too short,
      // or its node is busy, nothing further up is asked.
      return;
    }
  }
}

void PointerRouter::BeginDrag(Pointer& pointer, Node& node) {
  // Without an origin, later moves offer the drag to nobody else.
  pointer.origin = nullptr;
  pointer.mayClick = false;
  // A node that is both pressed and dragged keeps its press until the gesture ends; any other
  // pressed node hears a cancelled release now.
  if (pointer.pressed.Get() != &node) EndPress(pointer, Cancelled(pointer.event));
  // The OnPointerUp just sent may have ended this gesture, for instance through CancelAll.
  // Starting the drag then would leave it without an end.
  if (!pointer.down) return;
  pointer.dragged = node;
  Send(pointer.dragged, &DragHandler::OnBeginDrag, pointer.event);
}

void PointerRouter::EndPress(Pointer& pointer, const PointerEvent& event) {
  // Cleared before the call, so that a handler which ends the gesture again does not cause a
  // second OnPointerUp.
  Send(std::exchange(pointer.pressed, nullptr), &PressHandler::OnPointerUp, event);
}

void PointerRouter::EndGesture(Pointer& pointer, const PointerEvent& event) {
  // Marked as up before any handler runs, because BeginDrag relies on this flag to notice that the
  // gesture has ended.
  pointer.down = false;
  pointer.origin = nullptr;
  pointer.steps.clear();
  EndPress(pointer, event);
  Send(std::exchange(pointer.dragged, nullptr), &DragHandler::OnEndDrag, event);
}

bool PointerRouter::ServesAnother(const Node& node, const Pointer& pointer) const {
  return std::ranges::any_of(pointers_, [&](const auto& entry) {
    const Pointer& other = entry.second;
    // The pointer itself is left out, so one pointer may both press and drag the same node.
    return &other != &pointer && (other.pressed.Get() == &node || other.dragged.Get() == &node);
  });
}

}  // namespace zen
