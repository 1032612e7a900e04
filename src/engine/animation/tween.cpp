/*
 * Makes tweens and drives them once a frame. A handle shares its `TweenState` with its copies and
 * with `RunningTweens`, which keeps the tween going when the handles are dropped. The chained
 * setters write to that shared state, so they act on every copy. Tweens that join a sequence or a
 * group are then moved by that whole instead of by the list.
 */
#include "engine/animation/tween.h"

#include <algorithm>

#include "engine/animation/tween_state.h"
#include "engine/core/frame_loop.h"
#include "engine/core/runtime.h"

namespace zen {
namespace {

/// Steps every tween that is not part of another, in the order of their making. A slot.
class RunningTweens : public Object {
 public:
  RunningTweens() { Slot<FrameLoop>().At(Phase::Animation).Connect(*this, &RunningTweens::Advance); }

  void Add(std::shared_ptr<TweenState> tween) { tweens_.push_back(std::move(tween)); }

  /// Passes over those that `visit` itself starts.
  void ForEachOf(const Object& target, const std::function<void(TweenState&)>& visit) const {
    // Goes through a copy of the list, because a callback run by `visit` may make a tween and so
    // grow `tweens_` during the loop.
    for (const auto& root : Snapshot()) {
      root->ForEach([&](TweenState& tween) {
        // Checked at each visit, since an earlier one may have ended this tween: killing a
        // sequence kills its parts as well.
        if (tween.IsRunning() && tween.Targets(target)) visit(tween);
      });
    }
  }

 private:
  std::vector<std::shared_ptr<TweenState>> Snapshot() const { return tweens_; }

  void Advance() {
    const auto& clock = Slot<Clock>();
    // Tweens made by a callback during this loop are not in the copy, so they take their first
    // step in the next frame.
    const auto stepped = Snapshot();
    for (const auto& tween : stepped) {
      if (!tween->IsPart()) tween->Advance(tween->options.unscaled ? clock.UnscaledFrameTime() : clock.FrameTime());
    }
    // Parts are registered like any tween when they are made and drop out here, once a whole has
    // taken them over.
    std::erase_if(tweens_, [](const auto& tween) { return tween->IsPart() || tween->GetTask().IsDone(); });
  }

  std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace

Tween::Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) { Slot<RunningTweens>().Add(state_); }

Tween Tween::Run(const Object& target, Seconds duration, std::function<void(float)> step) {
  // There is no starting value to read, so the function that begins the tween just hands back
  // `step`.
  return Tween(std::make_shared<TweenState>(target, duration, [step = std::move(step)](auto&) { return step; }));
}

Tween Tween::Wait(const Object& target, Seconds duration) {
  return Tween(std::make_shared<TweenState>(target, duration, nullptr));
}

Tween Tween::Sequence(const Object& target, const std::vector<Tween>& parts) {
  std::vector<TweenState::Part> timeline;
  Seconds start{0};
  for (const Tween& part : parts) {
    if (!part.state_) continue;
    timeline.push_back({part.state_, start});
    // The length counts delay and passes as they are now. Parts of 200ms and of 300ms with a 100ms
    // delay start at 0 and 200ms and end at 600ms; a delay set on a part afterwards would not move
    // those behind it.
    start += part.state_->Length();
  }
  return Tween(std::make_shared<TweenState>(target, std::move(timeline)));
}

Tween Tween::Together(const Object& target, const std::vector<Tween>& parts) {
  std::vector<TweenState::Part> timeline;
  for (const Tween& part : parts) {
    if (part.state_) timeline.push_back({part.state_});
  }
  return Tween(std::make_shared<TweenState>(target, std::move(timeline)));
}

Tween Tween::Ease(zen::Ease ease) const {
  if (state_) state_->options.easing = std::bind_front(Eased, ease);
  return *this;
}

Tween Tween::Ease(Curve curve) const {
  if (state_) state_->options.easing = std::move(curve);
  return *this;
}

Tween Tween::Delay(Seconds delay) const {
  if (state_) state_->options.delay = delay;
  return *this;
}

Tween Tween::Loops(int passes, Repeat repeat) const {
  if (!state_) return *this;
  // 0 and negative counts other than `kForever` become one pass.
  state_->options.passes = passes == kForever ? kForever : std::max(passes, 1);
  state_->options.repeat = repeat;
  return *this;
}

Tween Tween::Snap() const {
  if (state_) state_->options.snap = true;
  return *this;
}

Tween Tween::Unscaled() const {
  if (state_) state_->options.unscaled = true;
  return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
  if (state_) state_->options.onComplete = std::move(callback);
  return *this;
}

bool Tween::IsRunning() const { return state_ && state_->IsRunning(); }

void Tween::Kill() const {
  if (state_) state_->Kill();
}

// Through a copy, because the callback may assign to this handle.
void Tween::Complete() const {
  if (const auto state = state_) state->Complete();
}

// Reaches parts too, whose target may differ from that of their sequence.
void Tween::KillAll(const Object& target) { Slot<RunningTweens>().ForEachOf(target, &TweenState::Kill); }

void Tween::CompleteAll(const Object& target) { Slot<RunningTweens>().ForEachOf(target, &TweenState::Complete); }

bool Tween::AnyRunning(const Object& target) {
  bool any = false;
  Slot<RunningTweens>().ForEachOf(target, [&any](TweenState&) { any = true; });
  return any;
}

Task<> Tween::GetTask() const { return state_ ? state_->GetTask() : Task<>(); }

}  // namespace zen
