#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"

namespace zen {

class ClipRun;

/// Plays clips on its node by name, one at a time. So that nothing is left half-way, a clip that is cut short by
/// another or by deactivation shows its last pose first. An unknown name is logged.
class ClipPlayer : public Component {
 public:
  /// Does nothing when it has a clip of that name.
  void Add(AnimationClip clip);
  /// The clip of that name, or null.
  const AnimationClip* Find(std::string_view name) const;
  /// The clip that plays whenever the player is enabled; empty for none.
  void SetAutoPlay(std::string name) { autoPlay_ = std::move(name); }

  /// Shows the first pose at once; on an inactive node, the last.
  void Play(std::string_view name);
  /// Adds the clip when it is missing.
  void Play(const AnimationClip& clip);
  /// Plays the clip once those playing and queued before it have ended; at once when none plays. `Play` and `Stop`
  /// drop the queue.
  void PlayQueued(std::string_view name);
  /// Shows one pose of a clip. A clip that is playing goes on.
  void Sample(std::string_view name, float progress);
  /// Leaves the pose as it is.
  void Stop();
  /// Plays the rest of the present pass at once, and the queued clips after it.
  void Finish();

  bool IsPlaying() const { return run_ != nullptr; }
  bool IsPlaying(std::string_view name) const;

 private:
  void OnEnable() override;
  void OnDisable() override { CutShort(); }

  std::shared_ptr<const AnimationClip> Lookup(std::string_view name) const;
  void Start(std::shared_ptr<const AnimationClip> clip);
  void CutShort();
  void Advance(Seconds span);

  std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> clips_;
  std::shared_ptr<ClipRun> run_;
  std::deque<std::shared_ptr<const AnimationClip>> queued_;
  std::string autoPlay_;
};

}  // namespace zen
