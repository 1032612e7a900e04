/*
 * Plays one ClipRun at a time, advanced by the frame loop's animation phase, with further clips
 * waiting in a queue. Start connects to the frame loop and Stop disconnects, so Start is called
 * when no run is left. Poses and marks are outside code that may call back into the player, which
 * is why runs are held by shared pointers.
 */
#include "engine/animation/clip_player.h"

#include "engine/animation/clip_run.h"
#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/scene/node.h"

namespace zen {

void ClipPlayer::Add(AnimationClip clip) {
  auto& known = clips_[clip.name];
  if (!known) known = std::make_shared<const AnimationClip>(std::move(clip));
}

const AnimationClip* ClipPlayer::Find(std::string_view name) const {
  const auto found = clips_.find(name);
  return found == clips_.end() ? nullptr : found->second.get();
}

void ClipPlayer::Play(std::string_view name) {
  const auto clip = Lookup(name);
  if (!clip) return;
  // Comes after the lookup, so an unknown name leaves the present clip and the queue alone.
  CutShort();
  Start(clip);
}

void ClipPlayer::PlayQueued(std::string_view name) {
  const auto clip = Lookup(name);
  if (!clip) return;
  if (run_) return queued_.push_back(clip);
  Start(clip);
}

void ClipPlayer::Start(std::shared_ptr<const AnimationClip> clip) {
  // No run is made here, so the clip's marks are not called.
  if (!IsEnabled() || !GetNode().IsActive()) return Pose(*clip, GetNode(), 1);
  run_ = std::make_shared<ClipRun>(clip);
  Slot<FrameLoop>().At(Phase::Animation).Connect(*this, [this] { Advance(Slot<Clock>().FrameTime()); });
  Pose(*clip, GetNode(), run_->Progress());
}

void ClipPlayer::Play(const AnimationClip& clip) {
  if (!Find(clip.name)) Add(clip);
  Play(clip.name);
}

void ClipPlayer::Sample(std::string_view name, float progress) {
  if (const auto clip = Lookup(name)) Pose(*clip, GetNode(), progress);
}

void ClipPlayer::Stop() {
  queued_.clear();
  if (!run_) return;
  // The run may be in the middle of its own Advance, called from a mark; abandoning it silences
  // its remaining marks.
  std::exchange(run_, nullptr)->Abandon();
  Slot<FrameLoop>().At(Phase::Animation).Disconnect(*this);
}

void ClipPlayer::Finish() {
  // The queued clips follow, each to its end; a loop plays its present pass.
  while (const auto run = run_) {
    Advance(run->Remaining());
    // A loop never comes to rest, so its run is still in place after one pass; without this return
    // the loop would not end.
    if (run_ == run) return;
  }
}

bool ClipPlayer::IsPlaying(std::string_view name) const { return run_ && run_->Clip().name == name; }

void ClipPlayer::OnEnable() {
  if (!autoPlay_.empty()) Play(autoPlay_);
}

std::shared_ptr<const AnimationClip> ClipPlayer::Lookup(std::string_view name) const {
  if (const auto found = clips_.find(name); found != clips_.end()) return found->second;
  Log::Error("'{}' has no clip '{}'", GetNode().Name(), name);
  return nullptr;
}

void ClipPlayer::CutShort() {
  const auto run = run_;
  Stop();
  if (run && !GetNode().IsDoomed()) Pose(run->Clip(), GetNode(), 1);
}

void ClipPlayer::Advance(Seconds span) {
  const auto run = run_;
  run->Advance(GetNode(), span);
  // A mark may have started another clip or stopped the player, and then the state belongs to that
  // call.
  if (run != run_ || !run->IsAtRest()) return;
  // Stop clears the queue, so it is taken out first and put back after the start: with B and C
  // waiting, B starts and C stays queued.
  auto queued = std::exchange(queued_, {});
  Stop();
  if (queued.empty()) return;
  const auto next = queued.front();
  queued.pop_front();
  Start(next);
  queued_ = std::move(queued);
}

}  // namespace zen
