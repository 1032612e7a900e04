/*
 * Queues what the host feeds and plays it back in the input phase, updating the polled touches and
 * keys and passing the same events to the PointerRouter. DeliverQueue first carries held touches
 * over from the last frame, then delivers events in order until MustWait holds one back. In
 * touches_ a pointer can have more than one entry, and the latest one counts.
 */
#include "engine/canvas/input.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/canvas/input_capture.h"
#include "engine/canvas/pointer_router.h"
#include "engine/core/frame_loop.h"
#include "engine/core/runtime.h"

namespace zen {
namespace {

constexpr int kMouse = 0;

bool IsOver(const Touch& touch) { return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled; }

/// The touches that go on into the next frame, as they will begin it.
std::vector<Touch> StillHeld(std::span<const Touch> touches) {
  std::vector<Touch> held;
  for (const Touch& touch : touches) {
    if (IsOver(touch)) {
      // A quick tap has a begun entry before its ended one, so the end must also remove the
      // earlier entry.
      std::erase_if(held, [&](const Touch& other) { return other.id == touch.id; });
    } else {
      held.push_back({.id = touch.id, .position = touch.position, .phase = TouchPhase::Stationary});
    }
  }
  return held;
}

bool IsFinite(Vec2 point) { return std::isfinite(point.x) && std::isfinite(point.y); }

}  // namespace

Input::Input() {
  auto& loop = Slot<FrameLoop>();
  loop.At(Phase::Input).Connect(*this, &Input::DeliverQueue);
  loop.PauseChanged.Connect(*this, &Input::CancelPointers);
}

void Input::PointerDown(int id, Vec2 position) {
  if (IsFinite(position)) queue_.emplace_back(Down{id, position});
}

void Input::PointerMove(int id, Vec2 position) {
  if (!IsFinite(position)) return;
  // Only the newest event is merged with, so a move never jumps ahead of a press or release queued
  // after an earlier move.
  auto* previous = queue_.empty() ? nullptr : std::get_if<Move>(&queue_.back());
  if (previous && previous->id == id) {
    previous->position = position;
  } else {
    queue_.emplace_back(Move{id, position});
  }
}

void Input::PointerUp(int id) { queue_.emplace_back(Up{id}); }

void Input::Wheel(Vec2 notches) {
  if (IsFinite(notches)) queue_.emplace_back(Roll{notches});
}

void Input::PressKey(Key key) { queue_.emplace_back(key); }

void Input::Type(std::string text) { queue_.emplace_back(std::move(text)); }

// Works in two steps: the router cancels its presses at once, while the queued event marks the
// polled touches in the next input phase.
void Input::CancelPointers() {
  // Handlers hear of it now, whoever polls in the next frame.
  queue_ = {Cancel{}};
  Slot<PointerRouter>().CancelAll();
}

std::span<const Touch> Input::Touches() const {
  if (InputCapture::Current()) return {};
  return touches_;
}

bool Input::IsPointerHeld() const { return !StillHeld(Touches()).empty(); }

bool Input::WasKeyPressed(Key key) const { return !InputCapture::Current() && std::ranges::count(keys_, key) > 0; }

bool Input::TakeKeyPress(Key key) {
  if (!WasKeyPressed(key)) return false;
  std::erase(keys_, key);
  return true;
}

bool Input::HasTouchIn(TouchPhase phase) const {
  const auto touches = Touches();
  // Only the primary pointer, the first in the list, counts. An empty list is fine, as the
  // predicate is then not called.
  return std::ranges::any_of(touches,
                             [&](const Touch& touch) { return touch.phase == phase && touch.id == touches[0].id; });
}

void Input::DeliverQueue() {
  touches_ = StillHeld(touches_);
  keys_.clear();
  Slot<PointerRouter>().DropStaleGestures();
  // Delivery stops at the first event that must wait, and those behind it stay queued too, so
  // their order is kept.
  while (!queue_.empty() && !MustWait(queue_.front())) {
    const Event event = std::move(queue_.front());
    // The event is taken out before it is delivered, because a handler may add to the queue or
    // replace it through CancelPointers.
    queue_.pop_front();
    Guarded([&] { std::visit([this](const auto& one) { this->Deliver(one); }, event); });
    Slot<PointerRouter>().DropStaleGestures();
  }
}

// Holds back an event that would hide a state from polling. A press, a move and a release fed
// together show as Began, Moved and Ended in three successive frames; a press and release without
// a move share one frame. A second press of a key already in keys_ waits for the next frame.
bool Input::MustWait(const Event& event) {
  if (const auto* move = std::get_if<Move>(&event)) {
    const Touch* touch = HeldTouch(move->id);
    return touch && touch->phase == TouchPhase::Began && touch->position != move->position;
  }
  if (const auto* up = std::get_if<Up>(&event)) {
    const Touch* touch = HeldTouch(up->id);
    return touch && touch->phase == TouchPhase::Moved;
  }
  const auto* key = std::get_if<Key>(&event);
  return key && std::ranges::count(keys_, *key) > 0;
}

void Input::Deliver(const Down& down) {
  const auto isAnotherFinger = [&](const Touch& touch) { return touch.id != down.id; };
  if (!multiTouchEnabled_ && std::ranges::any_of(StillHeld(touches_), isAnotherFinger)) return;
  // A second press without a release in between cancels the old touch, so one id is not held
  // twice.
  if (Touch* unreleased = HeldTouch(down.id)) unreleased->phase = TouchPhase::Cancelled;
  touches_.push_back({.id = down.id, .position = down.position});
  if (down.id == touches_.front().id) primaryPosition_ = down.position;
  Slot<PointerRouter>().Press(down.id, down.position);
}

void Input::Deliver(const Move& move) {
  Touch* touch = HeldTouch(move.id);
  // Drops moves that change nothing and those of fingers that are not down. The mouse passes
  // without a touch, since it also hovers.
  if (touch ? touch->position == move.position : move.id != kMouse) return;
  if (touch) {
    // Several moves in one frame add up: from x 10 to 14 to 20 gives a delta of 10.
    touch->delta += move.position - std::exchange(touch->position, move.position);
    touch->phase = TouchPhase::Moved;
  }
  if (touches_.empty() || move.id == touches_.front().id) primaryPosition_ = move.position;
  Slot<PointerRouter>().Move(move.id, move.position);
}

void Input::Deliver(const Up& up) {
  Touch* touch = HeldTouch(up.id);
  if (!touch) return;
  // A tap within one frame gets a second entry, so the Began one stays visible to polling. The
  // pointer is set to the new entry, since growing the vector may move the old one.
  if (touch->phase == TouchPhase::Began) touch = &touches_.emplace_back(Touch(*touch));
  touch->phase = TouchPhase::Ended;
  Slot<PointerRouter>().Release(up.id);
  // A lifted finger is gone, whereas the mouse still hovers where it was released.
  if (up.id != kMouse) Slot<PointerRouter>().Leave(up.id);
}

void Input::Deliver(Cancel) {
  for (Touch& touch : touches_) {
    // Only the latest entry of a pointer that is still down is changed; ended touches and older
    // entries keep their phase.
    if (&touch == HeldTouch(touch.id)) touch.phase = TouchPhase::Cancelled;
  }
}

void Input::Deliver(const Roll& roll) const { PointerRouter::Roll(primaryPosition_, roll.notches); }

void Input::Deliver(Key key) {
  // The focused handler has the first say. After that a capture swallows the key, reacting only to
  // Back, and without a capture the key becomes visible to polling.
  KeyHandler* focused = Slot<KeyboardFocus>().Handler();
  if (focused && focused->OnKey(key)) return;
  if (InputCapture* capture = InputCapture::Current()) {
    if (key == Key::Back) capture->BackPressed.Raise();
  } else {
    keys_.push_back(key);
  }
}

void Input::Deliver(const std::string& text) {
  if (KeyHandler* focused = Slot<KeyboardFocus>().Handler()) focused->OnText(text);
}

// The latest entry of an id tells how that pointer stands.
Touch* Input::HeldTouch(int id) {
  // Searching from the end finds the latest entry; if that one is over, the pointer is not held,
  // whatever earlier entries say.
  const auto latest = std::ranges::find(touches_.rbegin(), touches_.rend(), id, &Touch::id);
  return latest == touches_.rend() || IsOver(*latest) ? nullptr : &*latest;
}

}  // namespace zen
