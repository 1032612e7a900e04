#pragma once

#include <deque>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/canvas/keyboard_focus.h"
#include "engine/core/geometry.h"
#include "engine/core/object.h"

namespace zen {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
  int id = 0;
  Vec2 position{0};
  /// Since the last frame.
  Vec2 delta{0};
  TouchPhase phase = TouchPhase::Began;
};

/// The player's pointers and keys. A slot. Points are window pixels from the bottom left; the mouse is pointer 0.
///
/// What the host feeds is queued, and reaches the nodes and the polled state in the next frame's input phase. A stroke
/// that is quicker than a frame is spread over frames, so that whoever polls sees it begin, move and end.
class Input : public Object {
 public:
  Input();

  void PointerDown(int id, Vec2 position);
  /// The mouse also moves while it is not pressed.
  void PointerMove(int id, Vec2 position);
  void PointerUp(int id);
  /// At the mouse's position. Positive notches roll up and to the right.
  void Wheel(Vec2 notches);
  void PressKey(Key key);
  /// UTF-8, for the focused text field.
  void Type(std::string text);
  /// Ends every press at once, without a click, and drops what is queued. Pausing does this by itself.
  void CancelPointers();
  /// While it is off, a finger that comes down beside another is ignored.
  void SetMultiTouchEnabled(bool enabled) { multiTouchEnabled_ = enabled; }
  /// Whether the next frame has input to deliver.
  bool HasQueued() const { return !queue_.empty(); }

  // Polling sees nothing while an `InputCapture` runs.

  /// In the order in which they began. A touch that began and ended in this frame is listed twice.
  std::span<const Touch> Touches() const;
  /// The primary pointer is the mouse, or the first finger.
  Vec2 PointerPosition() const { return primaryPosition_; }
  bool IsPointerHeld() const;
  bool WasPointerPressed() const { return HasTouchIn(TouchPhase::Began); }
  bool WasPointerReleased() const { return HasTouchIn(TouchPhase::Ended); }
  /// Whether it went down in this frame, and neither a capture, a text field nor a `TakeKeyPress` took it.
  bool WasKeyPressed(Key key) const;
  /// The same, and takes the press, so that of all who poll a key only the first acts on it.
  bool TakeKeyPress(Key key);

 private:
  struct Down {
    int id;
    Vec2 position;
  };
  struct Move {
    int id;
    Vec2 position;
  };
  struct Up {
    int id;
  };
  struct Roll {
    Vec2 notches;
  };
  struct Cancel {};
  using Event = std::variant<Down, Move, Up, Cancel, Roll, Key, std::string>;

  void DeliverQueue();
  bool MustWait(const Event& event);
  void Deliver(const Down& down);
  void Deliver(const Move& move);
  void Deliver(const Up& up);
  void Deliver(Cancel);
  void Deliver(const Roll& roll) const;
  void Deliver(Key key);
  static void Deliver(const std::string& text);

  Touch* HeldTouch(int id);
  bool HasTouchIn(TouchPhase phase) const;

  std::deque<Event> queue_;
  std::vector<Touch> touches_;
  std::vector<Key> keys_;
  Vec2 primaryPosition_{0};
  bool multiTouchEnabled_ = true;
};

}  // namespace zen
