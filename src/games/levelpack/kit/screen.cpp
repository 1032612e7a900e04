#include "games/levelpack/kit/screen.h"

#include "engine/core/guarded.h"

namespace zen::levelpack {

void Screen::Show(bool back, bool immediate) {
  RunTransition(showTransition, back, immediate, true);
  if (policy_.screenNotice == KitPolicy::ScreenNotice::Hooks) OnShowing();
}

void Screen::Hide(bool back, bool immediate) {
  RunTransition(hideTransition, back, immediate, false);
  if (policy_.screenNotice == KitPolicy::ScreenNotice::Hooks) OnHiding();
}

void Screen::SetVisibility(bool visible) {
  FadeGroup& group = CG();
  group.SetAlpha(visible ? 1 : 0);
  group.SetInteractable(visible);
  group.SetBlocksPointers(visible);
}

void Screen::RunTransition(const TransitionInfo& info, bool back, bool immediate, bool show) {
  // A transition takes over from the one before it: what that one was to do at its end no longer holds, or a
  // screen shown again while it was leaving would be put out of sight when the leaving ended.
  for (const auto& component : GetNode().Components()) {
    auto* earlier = dynamic_cast<UIAnimation*>(component.get());
    if (!earlier || earlier->IsDestroyed()) continue;
    if (earlier->type != UIAnimation::Type::Alpha && earlier->type != UIAnimation::Type::PositionX) continue;
    earlier->ClearOnAnimationFinished();
    earlier->DestroyAnimation();
  }
  if (!info.animate) {
    SetVisibility(show);
  } else {
    SetVisibility(true);
    const float duration = immediate ? 0 : info.animationDuration;
    UIAnimation* tween = nullptr;
    if (info.animationType == TransitionInfo::Type::Swipe) {
      const float w = RectT().Width();
      const float from = show ? (back ? -w : w) : 0;
      const float to = show ? 0 : (back ? w : -w);
      tween = &UIAnimation::PositionX(RectT(), from, to, duration);
    } else {
      tween = &UIAnimation::Alpha(CG(), show ? 0 : 1, show ? 1 : 0, duration);
    }
    tween->style = info.animationStyle;
    tween->animationCurve = info.animationCurve;
    tween->startOnFirstFrame = true;
    if (!show) tween->OnAnimationFinished([this](Node&) { SetVisibility(false); });
    tween->Play();
    if (immediate && !show) SetVisibility(false);
  }
  for (const auto& callback : info.onTransition) {
    if (callback) Guarded(callback);
  }
}

}  // namespace zen::levelpack
