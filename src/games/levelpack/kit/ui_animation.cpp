/*
 * Animates one property of a node with each component: position, scale, rotation, size offset,
 * colour or alpha. The static makers find or add the tween for a property and fill in its values,
 * but the caller still has to call `Play`. That checks the needed component, reads the start value
 * if asked and starts the clock, at once or after a delay. `OnUpdate` then writes the eased value
 * each frame and, at the end, loops or finishes. The makers set `destroyOnFinish`, so unless that
 * is cleared, their tween is removed when it finishes.
 */
#include "games/levelpack/kit/ui_animation.h"

#include <algorithm>
#include <array>

#include "engine/core/clock.h"
#include "engine/core/guarded.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/waits.h"

namespace zen::levelpack {
namespace {

// Indexed by the value of `UIAnimation::Type`, so the names must stand in the order of its
// enumerators; they serve the log messages.
constexpr std::array<std::string_view, 9> kTypeNames{"PositionX", "PositionY", "ScaleX", "ScaleY", "RotationZ",
                                                     "Width",     "Height",    "Color",  "Alpha"};

std::string_view NameOf(UIAnimation::Type type) {
  const auto index = static_cast<std::size_t>(type);
  return index < kTypeNames.size() ? kTypeNames[index] : "Unknown";
}

// Visits the tweens in the order of the node's components; the cast gives null for the other
// kinds, which are passed over.
template <class Each>
void ForEachTween(Node& node, Each each) {
  for (const auto& component : node.Components()) {
    if (auto* tween = dynamic_cast<UIAnimation*>(component.get())) each(*tween);
  }
}

// A tween of this type that is already on the node is reused. What is not set here or by the
// caller, such as style, loop type, delay and callbacks, keeps its earlier value.
UIAnimation& Fetched(Node& node, UIAnimation::Type type, float duration) {
  UIAnimation& tween = UIAnimation::GetUIAnimation(node, type);
  tween.duration = duration;
  tween.destroyOnFinish = true;
  return tween;
}

UIAnimation& To(Node& node, UIAnimation::Type type, float to, float duration) {
  UIAnimation& tween = Fetched(node, type, duration);
  tween.useCurrentFrom = true;
  tween.toValue = to;
  return tween;
}

UIAnimation& FromTo(Node& node, UIAnimation::Type type, float from, float to, float duration) {
  UIAnimation& tween = Fetched(node, type, duration);
  tween.useCurrentFrom = false;
  tween.fromValue = from;
  tween.toValue = to;
  return tween;
}

}  // namespace

void UIAnimation::Play() {
  // A failed check has been logged by `Init` and leaves the values and the clock untouched.
  if (!Init()) return;
  if (useCurrentFrom) SetFromValue();
  // Shows the start value during the delay too, instead of leaving the node as it was until the
  // first update. With a duration of 0 and no custom curve this already writes the end value,
  // since t is then 1.
  if (startOnFirstFrame) UpdateAnimation(0);
  // `OnUpdate` loops by calling `Play` again, so the delay comes before each round and not just
  // the first.
  if (startDelay > 0) {
    BeginAfter(startDelay);
    return;
  }
  Begin();
}

void UIAnimation::DestroyAnimation() {
  // The mark makes `GetUIAnimation` pass this tween over and turns a `Begin` that is still waiting
  // out its delay into a no-op.
  isDestroyed_ = true;
  // Only a group that this tween added itself is taken away; one that was on the node before
  // stays.
  if (fadeGroupAdded_ && fadeGroup_) fadeGroup_->Remove();
  Remove();
}

// Looks up the component that the type works on, afresh at each `Play`, and returns false when
// there is none. `SetFromValue` relies on this, for it uses the graphic and the fade group without
// a check.
bool UIAnimation::Init() {
  Node& node = GetNode();
  const char* missing = nullptr;
  if (type == Type::Color) {
    graphic_ = nullptr;
    if (Graphic* graphic = node.Get<Graphic>()) graphic_ = *graphic;
    if (!graphic_) missing = "Graphic";
  } else if (type == Type::Alpha) {
    fadeGroup_ = nullptr;
    if (FadeGroup* group = node.Get<FadeGroup>()) fadeGroup_ = *group;
    if (!fadeGroup_ && addFadeGroup) {
      fadeGroup_ = node.Add<FadeGroup>();
      // The group is here for its alpha alone, so it is told not to block pointers.
      fadeGroup_->SetBlocksPointers(false);
      fadeGroupAdded_ = true;
    }
    if (!fadeGroup_) missing = "FadeGroup";
  }
  // Noted once for each tween, since every loop round passes through here again.
  if (style == Style::Custom && !animationCurve && !curveMissingNoted_) {
    curveMissingNoted_ = true;
    Log::Warning("[UIAnimation] The {} animation on node {} has no curve, so it runs linearly", NameOf(type),
                 node.Name());
  }
  // Every node is a rectangle, so the types that move one always find it.
  if (!missing) return true;
  Log::Error("[UIAnimation] Cannot play {} animation on node {}: There is no {} component.", NameOf(type), node.Name(),
             missing);
  return false;
}

float UIAnimation::EasedT(float elapsed) const {
  // The case of 0 avoids a division by zero and jumps to the end. Capping the elapsed time makes a
  // late last frame land on 1: 0.32 s into a duration of 0.3 s still gives t = 1.
  const float t = duration == 0 ? 1 : std::min(elapsed, duration) / duration;
  switch (style) {
    case Style::EaseIn:
      // The cube starts slowly: halfway through the time, t = 0.5 gives 0.125. `EaseOut` mirrors
      // it and gives 0.875.
      return t * t * t;
    case Style::EaseOut:
      return 1 - (1 - t) * (1 - t) * (1 - t);
    case Style::Custom:
      // The curve's result is not clamped, so a curve that leaves the range 0 to 1 can carry a
      // value past either end.
      if (animationCurve) return (*animationCurve)(t);
      return t;
    default:
      return t;
  }
}

void UIAnimation::UpdateAnimation(float elapsed) {
  const float t = EasedT(elapsed);
  Node& node = GetNode();
  // From 10 to 30 with an eased t of 0.875 this gives 10 + 20 * 0.875 = 27.5.
  const float value = fromValue + (toValue - fromValue) * t;
  switch (type) {
    case Type::PositionX:
      // The other axis is read afresh each time, so tweens for x and y can run on one node
      // together. The scale and size cases do the same.
      node.SetPosition({value, node.Position().y});
      return;
    case Type::PositionY:
      node.SetPosition({node.Position().x, value});
      return;
    case Type::ScaleX:
      node.SetScale(Vec2{value, node.Scale().y});
      return;
    case Type::ScaleY:
      node.SetScale(Vec2{node.Scale().x, value});
      return;
    case Type::RotationZ:
      node.SetRotation(value);
      return;
    case Type::Width:
      node.SetSizeOffset({value, node.SizeOffset().y});
      return;
    case Type::Height:
      node.SetSizeOffset({node.SizeOffset().x, value});
      return;
    case Type::Color: {
      // Unlike the other types, a colour is held between its two ends, whatever a custom curve
      // returns.
      const float c = std::clamp(t, 0.0f, 1.0f);
      const auto mix = [c](float from, float to) { return from + (to - from) * c; };
      if (graphic_) {
        graphic_->SetColor({mix(fromColor.r, toColor.r), mix(fromColor.g, toColor.g), mix(fromColor.b, toColor.b),
                            mix(fromColor.a, toColor.a)});
      }
      return;
    }
    case Type::Alpha:
      if (fadeGroup_) fadeGroup_->SetAlpha(value);
      return;
  }
}

// Takes the node's present value as the start, from the same property that `UpdateAnimation`
// writes. `Init` must have succeeded first.
void UIAnimation::SetFromValue() {
  Node& node = GetNode();
  switch (type) {
    case Type::PositionX:
      fromValue = node.Position().x;
      return;
    case Type::PositionY:
      fromValue = node.Position().y;
      return;
    case Type::ScaleX:
      fromValue = node.Scale().x;
      return;
    case Type::ScaleY:
      fromValue = node.Scale().y;
      return;
    case Type::RotationZ:
      fromValue = node.Rotation();
      return;
    case Type::Width:
      fromValue = node.SizeOffset().x;
      return;
    case Type::Height:
      fromValue = node.SizeOffset().y;
      return;
    case Type::Color:
      fromColor = graphic_->GetColor();
      return;
    case Type::Alpha:
      fromValue = fadeGroup_->Alpha();
      return;
  }
}

void UIAnimation::Begin() {
  // A delayed start can arrive after `DestroyAnimation`, and must not set the tween going again.
  if (isDestroyed_) return;
  isPlaying_ = true;
  elapsedTime_ = 0;
}

Routine UIAnimation::BeginAfter(float delay) {
  co_await Delay(Seconds(delay));
  Begin();
}

void UIAnimation::OnStart() {
  if (playOnStart) Play();
}

void UIAnimation::OnUpdate() {
  if (!isPlaying_) return;
  elapsedTime_ += static_cast<float>(Slot<Clock>().FrameTime().count());
  // The value is written before the end is tested, so the last frame still puts the node on its
  // final value.
  UpdateAnimation(elapsedTime_);
  if (elapsedTime_ < duration) return;
  // Cleared before `Play`, so that a round with a start delay stays idle until `Begin` sets the
  // flag again.
  isPlaying_ = false;
  switch (loopType) {
    case LoopType::Repeat:
      return Play();
    case LoopType::Reverse:
      // The ends are swapped here, so `Play` must not read the start from the node. A tween from 0
      // to 100 next runs from 100 to 0, then from 0 to 100 again.
      useCurrentFrom = false;
      std::swap(fromValue, toValue);
      std::swap(fromColor, toColor);
      return Play();
    case LoopType::None:
      return Finish();
  }
}

void UIAnimation::Finish() {
  // Comes before the callbacks, so that one which asks for a tween of the same type gets a new one
  // and not this one on its way out.
  if (destroyOnFinish) DestroyAnimation();
  // The loop runs over a copy, so a callback may add to or clear the tween's list without
  // upsetting it.
  const std::vector<Finished> finished = onFinished_;
  for (const Finished& callback : finished) Guarded([&] { callback(GetNode()); });
}

void UIAnimation::OnDestroy() {
  // Covers a tween that goes without `DestroyAnimation`, so that its added fade group does not
  // stay behind.
  if (fadeGroupAdded_ && fadeGroup_) fadeGroup_->Remove();
}

// Tweens that share an id start in one call, whatever their types; one that fails its check logs
// that and does not hold up the rest.
void UIAnimation::PlayAllById(Node& node, std::string_view animationId) {
  ForEachTween(node, [&](UIAnimation& tween) {
    if (tween.id == animationId) tween.Play();
  });
}

void UIAnimation::StopAllById(Node& node, std::string_view animationId) {
  ForEachTween(node, [&](UIAnimation& tween) {
    if (tween.id == animationId) tween.Stop();
  });
}

// The first match in component order wins; null when the node has no tween of that type.
UIAnimation* UIAnimation::GetAnimation(Node& node, Type type) {
  UIAnimation* found = nullptr;
  ForEachTween(node, [&](UIAnimation& tween) {
    if (!found && tween.type == type) found = &tween;
  });
  return found;
}

std::vector<UIAnimation*> UIAnimation::GetAnimationsById(Node& node, std::string_view animationId) {
  std::vector<UIAnimation*> found;
  ForEachTween(node, [&](UIAnimation& tween) {
    if (tween.id == animationId) found.push_back(&tween);
  });
  return found;
}

void UIAnimation::DestroyAllAnimations(Node& node) {
  ForEachTween(node, [](UIAnimation& tween) { tween.DestroyAnimation(); });
}

UIAnimation& UIAnimation::GetUIAnimation(Node& node, Type type) {
  UIAnimation* found = nullptr;
  ForEachTween(node, [&](UIAnimation& tween) {
    // Passing over destroyed tweens matters inside a finished callback, which runs after its own
    // tween has been marked.
    if (!found && tween.type == type && !tween.isDestroyed_) found = &tween;
  });
  return found ? *found : node.Add<UIAnimation>(type);
}

UIAnimation& UIAnimation::CreateUIAnimation(Node& node, Type type, float duration, bool useCurrentFrom) {
  UIAnimation& tween = Fetched(node, type, duration);
  tween.useCurrentFrom = useCurrentFrom;
  return tween;
}

UIAnimation& UIAnimation::CreateAnimation(Type type, Node& node, bool useCurrentFrom, float from, float to,
                                          float duration) {
  UIAnimation& tween = CreateUIAnimation(node, type, duration, useCurrentFrom);
  // A given start is ignored when the current value is to be used, for `Play` would overwrite it.
  if (!useCurrentFrom) tween.fromValue = from;
  tween.toValue = to;
  return tween;
}

UIAnimation& UIAnimation::CreateColorAnimation(Node& node, bool useCurrentFrom, zen::Color from, zen::Color to,
                                               float duration) {
  UIAnimation& tween = CreateUIAnimation(node, Type::Color, duration, useCurrentFrom);
  if (!useCurrentFrom) tween.fromColor = from;
  tween.toColor = to;
  return tween;
}

UIAnimation& UIAnimation::PositionX(Node& node, float to, float duration) {
  return To(node, Type::PositionX, to, duration);
}
UIAnimation& UIAnimation::PositionX(Node& node, float from, float to, float duration) {
  return FromTo(node, Type::PositionX, from, to, duration);
}
UIAnimation& UIAnimation::PositionY(Node& node, float to, float duration) {
  return To(node, Type::PositionY, to, duration);
}
UIAnimation& UIAnimation::PositionY(Node& node, float from, float to, float duration) {
  return FromTo(node, Type::PositionY, from, to, duration);
}
UIAnimation& UIAnimation::ScaleX(Node& node, float to, float duration) { return To(node, Type::ScaleX, to, duration); }
UIAnimation& UIAnimation::ScaleX(Node& node, float from, float to, float duration) {
  return FromTo(node, Type::ScaleX, from, to, duration);
}
UIAnimation& UIAnimation::ScaleY(Node& node, float to, float duration) { return To(node, Type::ScaleY, to, duration); }
UIAnimation& UIAnimation::ScaleY(Node& node, float from, float to, float duration) {
  return FromTo(node, Type::ScaleY, from, to, duration);
}
UIAnimation& UIAnimation::RotationZ(Node& node, float to, float duration) {
  return To(node, Type::RotationZ, to, duration);
}
UIAnimation& UIAnimation::RotationZ(Node& node, float from, float to, float duration) {
  return FromTo(node, Type::RotationZ, from, to, duration);
}
// The values for width and height are size offsets, as `UpdateAnimation` writes them with
// `SetSizeOffset`.
UIAnimation& UIAnimation::Width(Node& node, float to, float duration) { return To(node, Type::Width, to, duration); }
UIAnimation& UIAnimation::Width(Node& node, float from, float to, float duration) {
  return FromTo(node, Type::Width, from, to, duration);
}
UIAnimation& UIAnimation::Height(Node& node, float to, float duration) { return To(node, Type::Height, to, duration); }
UIAnimation& UIAnimation::Height(Node& node, float from, float to, float duration) {
  return FromTo(node, Type::Height, from, to, duration);
}
UIAnimation& UIAnimation::Alpha(FadeGroup& group, float to, float duration) {
  return To(group.GetNode(), Type::Alpha, to, duration);
}
UIAnimation& UIAnimation::Alpha(FadeGroup& group, float from, float to, float duration) {
  return FromTo(group.GetNode(), Type::Alpha, from, to, duration);
}
UIAnimation& UIAnimation::Alpha(Node& node, float to, float duration) {
  UIAnimation& tween = To(node, Type::Alpha, to, duration);
  // Lets `Init` add a fade group to a node without one; that group goes again with the tween. The
  // overloads that take a group leave this flag alone, since their node has one.
  tween.addFadeGroup = true;
  return tween;
}
UIAnimation& UIAnimation::Alpha(Node& node, float from, float to, float duration) {
  UIAnimation& tween = FromTo(node, Type::Alpha, from, to, duration);
  tween.addFadeGroup = true;
  return tween;
}
UIAnimation& UIAnimation::Color(Graphic& graphic, zen::Color to, float duration) {
  // White is a mere filler here: with `useCurrentFrom` set, the start colour is read at `Play`.
  return CreateColorAnimation(graphic.GetNode(), true, kWhite, to, duration);
}
UIAnimation& UIAnimation::Color(Graphic& graphic, zen::Color from, zen::Color to, float duration) {
  return CreateColorAnimation(graphic.GetNode(), false, from, to, duration);
}

// Fades the label out, changes its text while it is invisible and fades it in, each in half the
// time: a duration of 0.4 gives 0.2 s out and 0.2 s in. Both fades set the alpha themselves, so a
// call in the middle of a fade does not carry over a half-faded alpha, and the label ends fully
// opaque.
void UIAnimation::SwapText(Label& label, std::string text, float duration) {
  const zen::Color colour = label.GetColor();
  UIAnimation& fadeOut = Color(label, colour.WithAlpha(1), colour.WithAlpha(0), duration * 0.5f);
  fadeOut.style = Style::EaseOut;
  Ref<Label> target = label;
  fadeOut.OnAnimationFinished([target, colour, text = std::move(text), duration](Node&) {
    // The label may have gone by the time the fade ends, so it is held by a `Ref` and checked
    // here.
    if (!target) return;
    target->SetText(text);
    // The fade-out has been marked destroyed by now, so this gets another tween and does not
    // restart the one that is finishing.
    UIAnimation& fadeIn = Color(*target, colour.WithAlpha(0), colour.WithAlpha(1), duration * 0.5f);
    fadeIn.style = Style::EaseOut;
    fadeIn.Play();
  });
  fadeOut.Play();
}

}  // namespace zen::levelpack
