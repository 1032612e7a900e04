/*
 * Carries out a switch of state, either by playing clips in turn or by setting objects active.
 */
#include "ui/widgets/ui_state.h"

#include "engine/core/waits.h"

namespace zen {

Task<> UIStateBase::SetStateInternal(std::size_t state, Ref<ClipPlayer> animation, std::function<void()> callback) {
  // Recorded before any wait, so a switch that starts meanwhile plays this state's out-clip.
  const auto previous = std::exchange(currentState_, state);
  animationComponent_ = animation;
  if (animation) {
    const unsigned process = ++animationProcess_;
    if (previous) co_await PlayAnimation(values_[*previous].OutAnimation);
    // A newer animated switch cancels only this in-clip; the callback below still runs.
    if (process == animationProcess_) co_await PlayAnimation(values_[state].InAnimation);
  } else {
    ShowObjectsOf(state);
  }
  if (callback) callback();
}

void UIStateBase::ShowObjectsOf(std::size_t state) const {
  const auto& shown = values_[state].Objects;
  for (const UIStateState& each : values_) {
    for (const auto& object : each.Objects) {
      if (object) object->SetActive(std::ranges::find(shown, object) != shown.end());
    }
  }
}

Task<> UIStateBase::PlayAnimation(const std::optional<AnimationClip>& clip) const {
  if (!clip || !animationComponent_) return {};
  animationComponent_->Play(*clip);
  // Rounded up to whole seconds: a clip of 0.3 s is waited for 1.01 s.
  return RealDelay(std::chrono::ceil<std::chrono::seconds>(clip->length) + 10ms);
}

}  // namespace zen
