/*
 * Moves a clip's time on, poses the node, then calls the marks lying between the old time and the
 * new. Callbacks go through Guarded, and abandonment is tested before each mark.
 */
#include "engine/animation/clip_run.h"

#include <algorithm>
#include <cmath>

#include "engine/core/guarded.h"

namespace zen {

float ClipRun::Progress() const { return clip_->length > Seconds{0} ? static_cast<float>(time_ / clip_->length) : 1; }

void ClipRun::Advance(Node& node, Seconds span) {
  if (IsAtRest()) return;
  const Seconds length = clip_->length;
  // The first advance starts before all times, so that a mark at 0 also counts as passed.
  const Seconds before = std::exchange(begun_, true) ? time_ : Seconds::min();
  const bool passesEnd = span >= Remaining();
  ended_ = ended_ || passesEnd;
  if (!passesEnd) {
    time_ += span;
  } else {
    // Carries the surplus into the new pass: a 2 s loop at 1.5 s advanced by 1 s goes on at 0.5 s.
    time_ = Loops() ? Seconds{std::fmod((span - Remaining()).count(), length.count())} : length;
  }
  const Seconds now = time_;
  Pose(*clip_, node, Progress());
  CallMarks(before, passesEnd ? length : now);
  if (passesEnd && Loops()) CallMarks(Seconds::min(), now);
}

void ClipRun::CallMarks(Seconds after, Seconds upTo) const {
  for (const auto& mark : clip_->marks) {
    if (!abandoned_ && mark.at > after && mark.at <= upTo) Guarded(mark.call);
  }
}

void Pose(const AnimationClip& clip, Node& node, float progress) {
  if (clip.pose) Guarded([&] { clip.pose(node, std::clamp(progress, 0.0f, 1.0f)); });
}

}  // namespace zen
