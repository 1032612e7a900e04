#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/animation/tween.h"

namespace zen {

/// What a `Tween` is a handle to: a change that can be brought to any later moment of its timeline.
class TweenState {
 public:
  using Step = std::function<void(float)>;
  /// Reads the starting value, and gives the function that applies a progress.
  using Begin = std::function<Step(const TweenState&)>;

  /// One of the tweens of a sequence.
  struct Part {
    std::shared_ptr<TweenState> tween;
    Seconds start{0};
  };

  struct Options {
    std::function<float(float)> easing;
    Seconds delay{0};
    int passes = 1;
    Repeat repeat = Repeat::Restart;
    bool snap = false;
    bool unscaled = false;
    std::function<void()> onComplete;
  };

  TweenState(const Object& target, Seconds duration, Begin begin);
  TweenState(const Object& target, std::vector<Part> parts);

  bool IsRunning() const { return !killed_ && !ended_ && target_; }
  /// Whether it is part of a sequence, which then keeps its time.
  bool IsPart() const { return isPart_; }
  bool Targets(const Object& target) const { return target_.Get() == &target; }
  /// With its delay and all its passes; of an endless tween, with the passes that it has begun.
  Seconds Length() const;
  Task<> GetTask() const { return completion_.GetTask(); }

  void Advance(Seconds span) { Seek(time_ + span); }
  void Complete();
  void Kill();
  /// Itself and all its parts, at any depth.
  void ForEach(const std::function<void(TweenState&)>& visit);

  Options options;

 private:
  void Seek(Seconds time);
  void Apply(int pass, Seconds within);
  void SeekParts(Seconds within);
  void Rewind();

  Ref<const Object> target_;
  Seconds duration_{0};
  Begin begin_;
  Step step_;
  std::vector<Part> parts_;
  CompletionSource<> completion_;
  Seconds time_{0};
  int pass_ = 0;
  bool isPart_ = false;
  bool ended_ = false;
  bool killed_ = false;
};

}  // namespace zen
