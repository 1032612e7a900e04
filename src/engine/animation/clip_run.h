#pragma once

#include <memory>
#include <utility>

#include "engine/animation/animation_clip.h"

namespace zen {

/// One playing of a clip: what the clip player and the state machine have in common. A mark may start another clip,
/// so whoever advances a run holds a share of it meanwhile.
class ClipRun {
 public:
  explicit ClipRun(std::shared_ptr<const AnimationClip> clip) : clip_(std::move(clip)) {}

  const AnimationClip& Clip() const { return *clip_; }
  bool Loops() const { return clip_->playback == Playback::Loop && clip_->length > Seconds{0}; }
  /// Within the present pass, from 0 to 1.
  float Progress() const;
  /// Until the end of the present pass.
  Seconds Remaining() const { return clip_->length - time_; }
  /// Whether it has reached its end at least once.
  bool HasEnded() const { return ended_; }
  bool IsAtRest() const { return ended_ && !Loops(); }

  /// Poses the node and calls the marks that were passed. What they throw is logged.
  void Advance(Node& node, Seconds span);
  /// No further mark is called, even by an `Advance` that is under way.
  void Abandon() { abandoned_ = true; }

 private:
  void CallMarks(Seconds after, Seconds upTo) const;

  std::shared_ptr<const AnimationClip> clip_;
  Seconds time_{0};
  bool begun_ = false;
  bool ended_ = false;
  bool abandoned_ = false;
};

/// Shows the clip's pose at `progress`; what the pose throws is logged.
void Pose(const AnimationClip& clip, Node& node, float progress);

}  // namespace zen
