#pragma once

#include "engine/animation/clip_player.h"
#include "engine/scene/routine.h"
#include "ui/widgets/vantor_button.h"
#include "ui/widgets/vantor_toggle.h"

namespace zen::Vantor::UI {

/// The looks of a control. Active is pressed, or on; normal is released, or off.
struct ControlClips {
  AnimationClip activeStateAnimation, normalStateAnimation, disabledAnimation, enabledAnimation;
};

/// Plays a control's clips on the node that it shares with the control.
class BaseControlAnimation : public Component {
 public:
  explicit BaseControlAnimation(ControlClips clips) : clips_(std::move(clips)) {}

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  /// Shows the control's present look at once.
  virtual void SetupInitialState() = 0;

  void PlayClip(const AnimationClip& clip) { animationComponent_->Play(clip.name); }
  void FinishClip() { animationComponent_->Finish(); }
  void SampleAnimation(std::string_view clip, float progress) { animationComponent_->Sample(clip, progress); }
  bool HasStarted() const { return initialized_; }
  const AnimationClip& StateClip(bool active) const;
  const AnimationClip& InteractableClip(const Selectable& control) const;
  Routine ShowInteractableAfter(Seconds wait, Ref<Selectable> control);

 private:
  ControlClips clips_;
  Ref<ClipPlayer> animationComponent_;
  bool initialized_ = false;
};

class ButtonAnimation : public BaseControlAnimation {
 public:
  using BaseControlAnimation::BaseControlAnimation;

 protected:
  void OnCreate() override;
  void SetupInitialState() override;

 private:
  void OnButtonDown();
  void OnButtonUp();
  void OnFingerMoveOutWhilePressed(bool movedOut);
  void OnSetInteractable();

  Ref<VantorButton> button_;
};

class ToggleAnimation : public BaseControlAnimation {
 public:
  using BaseControlAnimation::BaseControlAnimation;

 protected:
  void OnCreate() override;
  void SetupInitialState() override;

 private:
  void OnValueChanged(bool on, Pace pace);
  void OnSetInteractable();

  Ref<VantorToggle> toggle_;
};

}  // namespace zen::Vantor::UI
