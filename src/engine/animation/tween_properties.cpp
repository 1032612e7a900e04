/*
 * Builds the tweens that change a node or a graphic. Each one hands a getter, a setter and a goal
 * to `Property`, which wraps them in a function that `TweenState` calls when the tween really
 * begins. Punches and shakes use the same path with a goal that depends on the starting value and
 * a curve that returns to 0. Their handles are kept on the node, so that a new swing can finish
 * the one before it.
 */
#include <algorithm>
#include <concepts>

#include "engine/animation/tween.h"
#include "engine/animation/tween_state.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/layers.h"
#include "engine/scene/node.h"

namespace zen {
namespace {

void SetScale(Node& node, Vec2 scale) { node.SetScale(scale); }

Vec2 Snapped(Vec2 value) { return glm::round(value); }
// Taken for numbers and colours, so `Snap` has no effect on a rotation, an alpha or a tint.
auto Snapped(const auto& value) { return value; }

/// A goal is a value, or a function of the starting value.
template <class Goal, class T>
T Reached(const Goal& goal, const T& from) {
  if constexpr (std::invocable<Goal, T>) {
    return goal(from);
  } else {
    return goal;
  }
}

/// Swings to alternate sides, the first by 1 and each further one less, and rests at 0.
Curve Swings(int count) {
  // Without this, a count of 0 would leave only the two keys at rest and nothing would move.
  count = std::max(count, 1);
  const auto total = static_cast<float>(count);
  std::vector<Curve::Key> keys{{0, 0}, {1, 0, Ease::InOutSine}};
  for (int index = 0; index < count; ++index) {
    const float done = static_cast<float>(index) / total;
    const float side = index % 2 == 0 ? 1 : -1;
    // Two swings peak at 0.25 with 1 and at 0.75 with -0.5, each in the middle of its share of the
    // time.
    keys.push_back({done + 0.5f / total, side * (1 - done), index == 0 ? Ease::OutSine : Ease::InOutSine});
  }
  return Curve(keys);
}

/// Keeps the swing that is running on each of a node's values, so that a new one starts from rest.
struct RunningSwings : Component {
  Tween scale, shift;
};

}  // namespace

template <class Target, class Getter, class Setter, class Goal>
Tween Tween::Property(Target& target, Getter get, Setter set, Goal goal, Seconds duration) {
  // The target is held by reference. That holds because `TweenState::Seek` checks that it still
  // lives before it calls either function.
  const auto begin = [&target, get, set, goal](const TweenState& tween) {
    const auto from = std::invoke(get, target);
    return [&target, set, from, to = Reached(goal, from), snap = tween.options.snap](float amount) {
      const auto value = Lerp(from, to, amount);
      // The end is not rounded: a move to 10.5 shows whole units on the way and still arrives at
      // 10.5.
      std::invoke(set, target, snap && amount != 1 ? Snapped(value) : value);
    };
  };
  return Tween(std::make_shared<TweenState>(target, duration, begin));
}

Tween Tween::Move(Node& node, Vec2 to, Seconds duration) {
  return Property(node, &Node::Position, &Node::SetPosition, to, duration);
}

Tween Tween::MoveLocal(Node& node, Vec2 to, Seconds duration) {
  return Property(node, &Node::LocalPosition, &Node::SetLocalPosition, to, duration);
}

Tween Tween::MoveWorld(Node& node, Vec2 to, Seconds duration) {
  return Property(node, &Node::WorldPosition, &Node::SetWorldPosition, to, duration);
}

Tween Tween::Shift(Node& node, Vec2 to, Seconds duration) {
  return Property(node, &Node::Shift, &Node::SetShift, to, duration);
}

Tween Tween::Scale(Node& node, Vec2 to, Seconds duration) {
  return Property(node, &Node::Scale, SetScale, to, duration);
}

Tween Tween::Rotate(Node& node, float toDegrees, Seconds duration) {
  return Property(node, &Node::Rotation, &Node::SetRotation, toDegrees, duration);
}

Tween Tween::Resize(Node& node, Vec2 to, Seconds duration) {
  return Property(node, &Node::Size, &Node::SetSize, to, duration);
}

Tween Tween::Fade(Node& node, float to, Seconds duration) {
  const auto get = [](Node& faded) { return faded.Require<FadeGroup>().Alpha(); };
  const auto set = [](Node& faded, float alpha) { faded.Require<FadeGroup>().SetAlpha(alpha); };
  // Added now, because the getter and the setter require the group to be there.
  node.GetOrAdd<FadeGroup>();
  return Property(node, get, set, to, duration);
}

Tween Tween::Fade(Graphic& graphic, float to, Seconds duration) {
  return Property(graphic, &Graphic::Alpha, &Graphic::SetAlpha, to, duration);
}

Tween Tween::Tint(Graphic& graphic, Color to, Seconds duration) {
  return Property(graphic, &Graphic::GetColor, &Graphic::SetColor, to, duration);
}

Tween Tween::Punch(Node& node, float amount, Seconds duration, int swings) {
  Tween& running = node.GetOrAdd<RunningSwings>().scale;
  // Ends the old swing at its rest before the new one reads its start. A scale caught at 1.1 on
  // its way back to 1 would otherwise become the new rest.
  running.Complete();
  const auto peak = [amount](Vec2 rest) { return rest + amount; };
  // With an amount of 0.2 and one swing, a scale of 1 goes to 1.2 and back to 1. The way back lies
  // in the curve alone, so a caller who sets another ease replaces it.
  return running = Property(node, &Node::Scale, SetScale, peak, duration).Ease(Swings(swings));
}

Tween Tween::Shake(Node& node, Vec2 reach, Seconds duration, int swings) {
  Tween& running = node.GetOrAdd<RunningSwings>().shift;
  running.Complete();
  const auto peak = [reach](Vec2 rest) { return rest + reach; };
  // A reach of 6 with six swings peaks at 6, -5, 4, -3, 2 and -1 from the resting shift.
  return running = Property(node, &Node::Shift, &Node::SetShift, peak, duration).Ease(Swings(swings));
}

}  // namespace zen
