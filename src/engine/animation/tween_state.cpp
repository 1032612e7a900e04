/*
 * Turns a point in time into a pass and a progress, and applies them to a value or to parts.
 * `Seek` does this for frames, for `Complete` and for a whole that moves its parts, so all end in
 * the same way. A part whose target has died kills only itself, and the whole goes on.
 */
#include "engine/animation/tween_state.h"

#include <algorithm>
#include <limits>

#include "engine/core/guarded.h"

namespace zen {
namespace {

constexpr Seconds kEnd = Seconds::max();

}  // namespace

TweenState::TweenState(const Object& target, Seconds duration, Begin begin)
    : target_(target), duration_(std::max(Seconds{0}, duration)), begin_(std::move(begin)) {}

TweenState::TweenState(const Object& target, std::vector<Part> parts) : target_(target), parts_(std::move(parts)) {
  for (const auto& [tween, start] : parts_) {
    tween->isPart_ = true;
    duration_ = std::max(duration_, start + tween->Length());
  }
}

// An endless tween counts up to the end of its present pass: in its third pass of 200ms that is
// 600ms, plus the delay.
Seconds TweenState::Length() const { return options.delay + duration_ * std::max(options.passes, pass_ + 1); }

void TweenState::Complete() {
  if (options.passes == Tween::kForever) options.passes = pass_ + 1;
  Seek(kEnd);
}

void TweenState::Kill() {
  killed_ = true;
  completion_.GetTask().Cancel();
  for (const auto& part : parts_) part.tween->Kill();
}

void TweenState::ForEach(const std::function<void(TweenState&)>& visit) {
  visit(*this);
  for (const auto& part : parts_) part.tween->ForEach(visit);
}

void TweenState::Seek(Seconds time) {
  if (!target_) Kill();
  if (!IsRunning()) return;
  time_ = time;
  if (time < options.delay) return;

  const bool endless = options.passes == Tween::kForever && duration_ > Seconds{0} && time != kEnd;
  const bool atEnd = !endless && time >= Length();
  try {
    if (atEnd) {
      Apply(std::max(options.passes - 1, pass_), kEnd);
    } else {
      const Seconds played = time - options.delay;
      // One below the largest int, because `Length` adds 1 to `pass_`.
      const int lastPass = endless ? std::numeric_limits<int>::max() - 1 : options.passes - 1;
      // With a delay of 100ms and three passes of 200ms, 550ms is 50ms into pass 2, the third. A
      // duration of 0 never gets here, as it counts as the end once the delay is over.
      const int pass = static_cast<int>(std::min<double>(played / duration_, lastPass));
      Apply(pass, played - duration_ * pass);
    }
  } catch (...) {
    ReportUnhandled(std::current_exception());
    Kill();
  }

  if (!atEnd || !IsRunning()) return;
  ended_ = true;
  // Called through a copy, since the callback may replace `onComplete`. Those who await the tween
  // go on after it.
  if (const auto callback = options.onComplete) Guarded(callback);
  completion_.Complete();
}

void TweenState::Apply(int pass, Seconds within) {
  if (std::exchange(pass_, pass) != pass) {
    // Parts first reach the end of the old pass, so none is cut short when a frame crosses into
    // the next one.
    SeekParts(kEnd);
    for (const auto& part : parts_) part.tween->Rewind();
  }
  SeekParts(within);
  if (!begin_) return;

  // Begun on the first step after the delay, which is when the starting value is read.
  if (!step_) step_ = begin_(*this);
  float progress = within >= duration_ ? 1 : static_cast<float>(within / duration_);
  // Odd passes run backwards, so an even number of passes ends where the tween started.
  if (options.repeat == Repeat::BackAndForth && pass % 2 == 1) progress = 1 - progress;
  step_(options.easing ? options.easing(progress) : Eased(Ease::OutQuad, progress));
}

void TweenState::SeekParts(Seconds within) {
  for (const auto& [tween, start] : parts_) {
    // Asked before each part, because the callback of an earlier one may have killed the whole.
    if (IsRunning() && within >= start) tween->Seek(within == kEnd ? kEnd : within - start);
  }
}

// The starting values are kept, so that every pass looks the same.
void TweenState::Rewind() {
  ForEach([](TweenState& tween) {
    tween.ended_ = false;
    tween.pass_ = 0;
  });
}

}  // namespace zen
