/*
 * Turns presses and drags on a track into an on/off state and shows it through the knob, a colour
 * and two labels. `SetToggle` is where the state changes: it tells the callback, then moves the
 * knob at once or through a tween. While the knob is dragged or slides, `OnUpdate` reads its
 * position back and blends the looks to match.
 */
#include "games/levelpack/kit/toggle_slider.h"

#include <algorithm>

#include "engine/core/log.h"
#include "games/levelpack/kit/ui_animation.h"

namespace zen::levelpack {

void ToggleSlider::OnStart() {
  if (!handle || !handleSlideArea) {
    Log::Error("[ToggleSlider] {} has no knob or no track, so it cannot slide", GetNode().Name());
  }
  // The owner may have set the state already, as a settings popup does with the sound switch: that stands.
  if (policy_.sliderHasDefault && !toggleSet_) SetToggle(defaultIsOn, false);
  SetUI(isOn_ ? 1 : 0);
}

void ToggleSlider::OnUpdate() {
  if (!(isHandleMoving_ || isHandleAnimating_) || !handle) return;
  const float w = TrackWidth();
  // Positions are measured from the track's middle: with a width of 200, an x of 50 gives (50 +
  // 100) / 200 = 0.75.
  if (w > 0) SetUI((handle->Position().x + w / 2) / w);
}

void ToggleSlider::OnResized() {
  Node* knob = handle.Get();
  if (!knob || !toggleSet_ || isHandleMoving_ || isHandleAnimating_) return;
  knob->SetPosition({TrackWidth() * (isOn_ ? 0.5f : -0.5f), 0});
}

void ToggleSlider::SetToggle(bool on, bool animate) {
  isOn_ = on;
  toggleSet_ = true;
  if (OnValueChanged) OnValueChanged(on);
  Node* knob = handle.Get();
  if (!knob) return SetUI(on ? 1 : 0);
  const float x = TrackWidth() * (on ? 0.5f : -0.5f);
  if (animate && handleAnimSpeed > 0) {
    UIAnimation& slide = UIAnimation::PositionX(*knob, x, handleAnimSpeed);
    slide.style = UIAnimation::Style::EaseOut;
    isHandleAnimating_ = true;
    // `PositionX` hands back a slide that is still under way, so its callback, which holds the
    // earlier state, is dropped before the new one is added.
    slide.ClearOnAnimationFinished();
    slide.OnAnimationFinished([this, on](Node&) {
      isHandleAnimating_ = false;
      SetUI(on ? 1 : 0);
    });
    slide.Play();
    return;
  }
  knob->SetPosition({x, 0});
  SetUI(on ? 1 : 0);
}

void ToggleSlider::SetUI(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  if (Graphic* graphic = handleColorGraphic.Get()) graphic->SetColor(Lerp(handleOffColor, handleOnColor, t));
  if (Label* label = onText.Get()) label->SetAlpha(t);
  if (Label* label = offText.Get()) label->SetAlpha(1 - t);
}

void ToggleSlider::OnPointerDown(const PointerEvent& event) {
  isHandleMoving_ = true;
  OnPointer(event.position, false);
}

void ToggleSlider::OnDrag(const PointerEvent& event) { OnPointer(event.position, false); }

void ToggleSlider::OnPointerUp(const PointerEvent& event) {
  isHandleMoving_ = false;
  OnPointer(event.position, true);
}

void ToggleSlider::OnPointer(Vec2 position, bool dragEnded) {
  Node* track = handleSlideArea.Get();
  Node* knob = handle.Get();
  if (!track || !knob) return;
  const float w = track->Width();
  const float x = std::clamp(track->ToLocal(position).x, -w / 2, w / 2);
  // With a following knob the state waits for the release; otherwise it changes as soon as the
  // pointer crosses the middle. The exact middle, x = 0, counts as off.
  if (!dragEnded && handleFollowsMouse) {
    knob->SetPosition({x, 0});
    return;
  }
  // A knob let go on the side of the state stays where the finger left it.
  if (x > 0 && !isOn_) {
    SetToggle(true, true);
  } else if (x <= 0 && isOn_) {
    SetToggle(false, true);
  }
}

}  // namespace zen::levelpack
