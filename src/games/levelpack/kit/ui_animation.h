#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/label.h"
#include "engine/canvas/layers.h"
#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"

namespace zen::levelpack {

/// A tween of one property of its node, stepped by the node itself: no manager, and several on one node. Set it up
/// and `Play` it; a non-looping run ends at `toValue` and raises its finished callbacks with the node.
class UIAnimation : public Component {
 public:
  enum class Type { PositionX, PositionY, ScaleX, ScaleY, RotationZ, Width, Height, Color, Alpha };
  enum class LoopType { None, Repeat, Reverse };
  enum class Style { Linear, EaseIn, EaseOut, Custom };
  using Finished = std::function<void(Node&)>;

  explicit UIAnimation(Type type = Type::PositionX) : type(type) {}

  std::string id;
  Type type;
  LoopType loopType = LoopType::None;
  Style style = Style::Linear;
  float duration = 0;
  float startDelay = 0;
  bool startOnFirstFrame = false;
  bool useCurrentFrom = false;
  bool playOnStart = false;
  /// The easing of `Custom`, evaluated on [0, 1]; without one a `Custom` tween runs linearly.
  std::optional<Curve> animationCurve;
  float fromValue = 0, toValue = 0;
  zen::Color fromColor = kWhite, toColor = kWhite;
  /// Removes the component after a run that does not loop.
  bool destroyOnFinish = false;
  /// For an `Alpha` tween on a node without a fade group: one that lets pointers through is added, and leaves with
  /// the tween.
  bool addFadeGroup = false;

  bool IsPlaying() const { return isPlaying_; }
  bool IsDestroyed() const { return isDestroyed_; }
  float ElapsedTime() const { return elapsedTime_; }

  void OnAnimationFinished(Finished finished) { onFinished_.push_back(std::move(finished)); }
  /// For a caller that takes the tween over: what others attached will not run.
  void ClearOnAnimationFinished() { onFinished_.clear(); }

  void Play();
  /// Leaves the property where it is; a delayed start that is waiting still comes.
  void Stop() { isPlaying_ = false; }
  void DestroyAnimation();

  /// The value at that many seconds into the run, applied to the property.
  void UpdateAnimation(float elapsed);

  static void PlayAllById(Node& node, std::string_view animationId);
  static void StopAllById(Node& node, std::string_view animationId);
  static UIAnimation* GetAnimation(Node& node, Type type);
  static std::vector<UIAnimation*> GetAnimationsById(Node& node, std::string_view animationId);
  static void DestroyAllAnimations(Node& node);
  /// The node's tween of that type that is not being removed, or a new one with every setting at its default.
  static UIAnimation& GetUIAnimation(Node& node, Type type);
  static UIAnimation& CreateUIAnimation(Node& node, Type type, float duration, bool useCurrentFrom);
  static UIAnimation& CreateAnimation(Type type, Node& node, bool useCurrentFrom, float from, float to, float duration);
  static UIAnimation& CreateColorAnimation(Node& node, bool useCurrentFrom, zen::Color from, zen::Color to,
                                           float duration);

  // None of these plays: the caller sets the style and calls `Play`. A tween that the node had keeps its settings.
  static UIAnimation& PositionX(Node& node, float to, float duration);
  static UIAnimation& PositionX(Node& node, float from, float to, float duration);
  static UIAnimation& PositionY(Node& node, float to, float duration);
  static UIAnimation& PositionY(Node& node, float from, float to, float duration);
  static UIAnimation& ScaleX(Node& node, float to, float duration);
  static UIAnimation& ScaleX(Node& node, float from, float to, float duration);
  static UIAnimation& ScaleY(Node& node, float to, float duration);
  static UIAnimation& ScaleY(Node& node, float from, float to, float duration);
  static UIAnimation& RotationZ(Node& node, float to, float duration);
  static UIAnimation& RotationZ(Node& node, float from, float to, float duration);
  static UIAnimation& Width(Node& node, float to, float duration);
  static UIAnimation& Width(Node& node, float from, float to, float duration);
  static UIAnimation& Height(Node& node, float to, float duration);
  static UIAnimation& Height(Node& node, float from, float to, float duration);
  static UIAnimation& Alpha(FadeGroup& group, float to, float duration);
  static UIAnimation& Alpha(FadeGroup& group, float from, float to, float duration);
  /// On the node itself, which gets a fade group for as long as the tween needs one.
  static UIAnimation& Alpha(Node& node, float to, float duration);
  static UIAnimation& Alpha(Node& node, float from, float to, float duration);
  static UIAnimation& Color(Graphic& graphic, zen::Color to, float duration);
  static UIAnimation& Color(Graphic& graphic, zen::Color from, zen::Color to, float duration);

  /// Fades the label out, changes its text and fades it in, to full opacity, each half of `duration`.
  static void SwapText(Label& label, std::string text, float duration);

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  /// Binds the target of the type, and logs when it is missing.
  bool Init();
  float EasedT(float elapsed) const;
  void SetFromValue();
  void Begin();
  Routine BeginAfter(float delay);
  void Finish();

  // They may be removed while the tween runs: another tween that added the fade group may take it away with itself.
  Ref<Graphic> graphic_;
  Ref<FadeGroup> fadeGroup_;
  bool fadeGroupAdded_ = false;
  bool curveMissingNoted_ = false;
  bool isPlaying_ = false;
  bool isDestroyed_ = false;
  float elapsedTime_ = 0;
  std::vector<Finished> onFinished_;
};

}  // namespace zen::levelpack
