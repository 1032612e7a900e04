/*
 * Shows progress as the width of a bar or as the turn of two half rings. A plain SetProgress on
 * the bar goes through a routine that sets the width at the end of the frame, while the animated
 * form forces the layout and starts a width tween at once.
 */
#include "games/levelpack/kit/progress_bar.h"

#include <algorithm>

#include "engine/canvas/layout.h"
#include "engine/core/log.h"
#include "engine/core/waits.h"
#include "games/levelpack/kit/ui_animation.h"

namespace zen::levelpack {

void ProgressBar::SetProgress(float progress) {
  // Only the latest value is kept; OnUpdate passes it on once the bar is active.
  if (policy_.progressWaitsWhileInactive && !GetNode().IsActive()) {
    setProgress_ = progress;
    setOnUpdate_ = true;
    return;
  }
  SetNextFrame(progress);
}

void ProgressBar::OnUpdate() {
  if (!policy_.progressWaitsWhileInactive || !setOnUpdate_) return;
  setOnUpdate_ = false;
  SetNextFrame(setProgress_);
}

Routine ProgressBar::SetNextFrame(float progress) {
  co_await EndOfFrame();
  if (Node* node = bar.Get()) {
    node->SetWidth(GetBarWidth(progress));
  } else {
    Log::Error("[ProgressBar] {} has no bar to show its progress on", GetNode().Name());
  }
}

// With a fill area of 300 and a minSize of 60, progress 0.1 gives 60 when clamped (30 raised to
// the floor) and 84 otherwise (60 + 240 * 0.1). The second form does not limit progress outside 0
// to 1.
float ProgressBar::GetBarWidth(float progress) const {
  const Node* area = barFillArea.Get();
  if (!area) {
    Log::Error("[ProgressBar] {} has no fill area, so its bar keeps its least width", GetNode().Name());
    return minSize;
  }
  if (policy_.progressWidth == KitPolicy::ProgressWidth::ClampedWithFloor) {
    return std::max(std::clamp(progress, 0.0f, 1.0f) * area->Width(), minSize);
  }
  return minSize + (area->Width() - minSize) * progress;
}

void ProgressBar::SetProgressAnimated(float fromProgress, float toProgress, float animDuration, float startDelay,
                                      std::function<void()> onComplete) {
  Node* node = bar.Get();
  if (!node) {
    Log::Error("[ProgressBar] {} has no bar to animate", GetNode().Name());
    return;
  }
  // An earlier tween left running would go on changing the bar alongside the new one.
  UIAnimation::DestroyAllAnimations(*node);
  // A popup that has only just opened has not been laid out yet: its track would still have another width.
  ForceLayout();
  const float from = GetBarWidth(fromProgress);
  node->SetWidth(from);
  UIAnimation& tween = UIAnimation::Width(*node, from, GetBarWidth(toProgress), animDuration);
  tween.startDelay = startDelay;
  if (onComplete) tween.OnAnimationFinished([onComplete = std::move(onComplete)](Node&) { onComplete(); });
  tween.Play();
}

// Takes a fraction from 0 to 1. At 0.75, a is 1 and b is 0.5, so the first half stands at 0
// degrees and the second at 90.
void ProgressRing::SetProgress(float percent) {
  const float a = std::clamp(2 * percent, 0.0f, 1.0f);
  const float b = std::clamp(2 * percent - 1, 0.0f, 1.0f);
  if (!firstHalf_ || !secondHalf_) {
    Log::Error("[ProgressRing] {} is missing a half", GetNode().Name());
    return;
  }
  firstHalf_->SetRotation(180 - 180 * a);
  secondHalf_->SetRotation(180 - 180 * b);
}

}  // namespace zen::levelpack
