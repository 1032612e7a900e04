/*
 * Keeps a voice's own time and brings the output into line with it. Each frame `OnLateUpdate`
 * moves the position on, then `SyncOutput` starts, adjusts or silences the sound. Silencing gives
 * up only the sound's id, not the position, so a later sync starts a new sound from there.
 */
#include "engine/audio/voice.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/core/frame_loop.h"
#include "engine/core/runtime.h"
#include "engine/scene/node.h"
#include "engine/system/outside.h"

namespace zen {
namespace {

// A voice at a pitch of zero would never end.
constexpr float kLowestPitch = 0.05f, kHighestPitch = 4;

}  // namespace

void Voice::Play(Seconds delay) {
  Stop();
  if (!clip || clip->samples.empty() || !IsEnabled() || !GetNode().IsActive()) return;
  playing_ = clip;
  delay_ = std::max(Seconds{0}, delay);
  position_ = {};
  // `OnLateUpdate` may still run in this frame, and must not move the position before the clip has
  // begun.
  startFrame_ = Slot<Clock>().FrameCount();
  announced_ = false;
  state_ = State::Playing;
  SyncOutput();
}

void Voice::Pause() {
  if (!IsPlaying()) return;
  state_ = State::Paused;
  Silence();
}

void Voice::Resume() {
  // Starts no sound itself; the next `OnLateUpdate` does, from `position_`.
  if (state_ == State::Paused) state_ = State::Playing;
}

void Voice::Stop() {
  state_ = State::Stopped;
  Silence();
}

void Voice::OnLateUpdate() {
  const auto& clock = Slot<Clock>();
  if (IsPlaying() && clock.FrameCount() > startFrame_) Advance(clock.UnscaledFrameTime());
  if (IsPlaying()) SyncOutput();
}

void Voice::OnDisable() {
  const bool ringsOut = IsEnabled() && GetNode().IsActive() && !sentMix_.loop;
  // With the id forgotten, `Stop` has nothing to silence and the output plays on to the end.
  if (ringsOut) sound_.reset();
  Stop();
}

AudioOutput::Mix Voice::CurrentMix() const {
  // With the bound as its first argument, `std::max` also turns a NaN into that bound.
  return {.gain = std::min(std::max(0.0f, volume), 1.0f) * (group ? group->Gain() : 1),
          .pitch = std::min(std::max(kLowestPitch, pitch), kHighestPitch),
          .loop = loop};
}

void Voice::Advance(Seconds span) {
  if (delay_ > Seconds{0}) {
    // What a frame overshoots is not added to the position, so the clip still starts at its
    // beginning.
    delay_ -= span;
    return;
  }
  position_ += span * CurrentMix().pitch;
  const Seconds length = playing_->Length();
  if (loop) {
    // In a clip of 2 seconds, 2.5 becomes 0.5.
    position_ = Seconds{std::fmod(position_.count(), length.count())};
  } else if (position_ >= length) {
    // The device lags a little, and is left to reach the end by itself.
    if (!sentMix_.loop) sound_.reset();
    Stop();
  }
}

void Voice::SyncOutput() {
  const AudioOutput::Mix mix = CurrentMix();
  if (delay_ > Seconds{0} || mix.gain <= 0 || Slot<FrameLoop>().IsPaused()) return Silence();
  auto& audio = Slot<Audio>();
  if (!sound_ || audio.WasCutOff(*sound_)) {
    sound_ = audio.NewSoundId();
    audio.Output().Start(*sound_, playing_, position_, mix);
  } else if (mix != sentMix_) {
    audio.Output().Adjust(*sound_, mix);
  }
  sentMix_ = mix;
  // Once for each `Play`, however often the sound is started again.
  if (!std::exchange(announced_, true)) Slot<OutsideCalls>().Announce("sound", playing_->name);
}

void Voice::Silence() {
  if (const auto sound = std::exchange(sound_, std::nullopt)) Slot<Audio>().Output().Stop(*sound);
}

}  // namespace zen
