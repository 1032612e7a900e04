#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/animation/ease.h"
#include "engine/core/clock.h"
#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/core/task.h"

namespace zen {

class Graphic;
class Node;
class TweenState;

/// How a tween goes on after one pass: from the start again, or back the way it came.
enum class Repeat { Restart, BackAndForth };

/// A value on its way to another: `co_await Tween::Scale(node, 1, 150ms).Ease(Ease::OutBack);`
///
/// A tween starts by itself in the frame's animation phase, in game time, and reads its starting value then (after its
/// delay). It runs whether its target is active or not, and dies with it. This handle may be copied or dropped; a
/// default one stands for a tween that has completed. Those who await a tween that is killed or dies are cancelled.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;

  /// To a `Position`, a `LocalPosition`, a `WorldPosition` and a `Shift`.
  static Tween Move(Node& node, Vec2 to, Seconds duration);
  static Tween MoveLocal(Node& node, Vec2 to, Seconds duration);
  static Tween MoveWorld(Node& node, Vec2 to, Seconds duration);
  static Tween Shift(Node& node, Vec2 to, Seconds duration);
  static Tween Scale(Node& node, Vec2 to, Seconds duration);
  static Tween Scale(Node& node, float to, Seconds duration) { return Scale(node, Vec2{to}, duration); }
  static Tween Rotate(Node& node, float toDegrees, Seconds duration);
  static Tween Resize(Node& node, Vec2 to, Seconds duration);
  /// The opacity of the node and all below it, through a fade group that is added when missing.
  static Tween Fade(Node& node, float to, Seconds duration);
  /// The alpha of one graphic's colour. The graphic is the target of these two, not its node.
  static Tween Fade(Graphic& graphic, float to, Seconds duration);
  static Tween Tint(Graphic& graphic, Color to, Seconds duration);

  /// Swings the scale out by `amount` and back; further swings go to alternate sides and die down.
  /// The node's earlier punch is completed first, so that the scale never drifts.
  static Tween Punch(Node& node, float amount, Seconds duration, int swings = 1);
  /// The same for the node's shift.
  static Tween Shake(Node& node, Vec2 reach, Seconds duration, int swings = 6);

  /// Any number, vector or colour, through a setter that is called only while `target` lives.
  template <class T>
  static Tween Value(const Object& target, T from, std::type_identity_t<T> to, Seconds duration,
                     std::type_identity_t<std::function<void(T)>> set) {
    return Run(target, duration, [from, to, set = std::move(set)](float amount) { set(Lerp(from, to, amount)); });
  }
  /// Calls `step` in each frame with the eased progress, and last of all with 1: for paths and other shapes.
  static Tween Run(const Object& target, Seconds duration, std::function<void(float)> step);
  /// Only takes time: a gap in a sequence, or with `OnComplete` a call that can be killed.
  static Tween Wait(const Object& target, Seconds duration);

  /// Takes over tweens that were just made, and plays them one after another, or all at once. A part whose own target
  /// dies is passed over.
  static Tween Sequence(const Object& target, const std::vector<Tween>& parts);
  static Tween Together(const Object& target, const std::vector<Tween>& parts);

  /// The default is `OutQuad`. A sequence has no ease but those of its parts.
  Tween Ease(zen::Ease ease) const;
  Tween Ease(Curve curve) const;
  Tween Delay(Seconds delay) const;
  /// The number of passes in all, or `kForever`. A sequence always restarts.
  Tween Loops(int passes, Repeat repeat = Repeat::Restart) const;
  /// Rounds a place or a size to whole units on the way.
  Tween Snap() const;
  /// Ignores the clock's time scale.
  Tween Unscaled() const;
  /// Not called for a tween that is killed or dies. Replaces an earlier callback.
  Tween OnComplete(std::function<void()> callback) const;

  bool IsRunning() const;
  /// Stops it where it is.
  void Kill() const;
  /// Jumps to the end, and calls back. An endless tween ends with its present pass.
  void Complete() const;
  static void KillAll(const Object& target);
  static void CompleteAll(const Object& target);
  static bool AnyRunning(const Object& target);

  Task<> GetTask() const;
  Task<> operator co_await() const { return GetTask(); }

 private:
  explicit Tween(std::shared_ptr<TweenState> state);

  template <class Target, class Getter, class Setter, class Goal>
  static Tween Property(Target& target, Getter get, Setter set, Goal goal, Seconds duration);

  std::shared_ptr<TweenState> state_;
};

}  // namespace zen
