#pragma once

#include <memory>
#include <optional>

#include "engine/audio/audio_output.h"
#include "engine/audio/mixer.h"
#include "engine/audio/sound_clip.h"
#include "engine/scene/component.h"

namespace zen {

/// Plays one clip at a time. Its time is the engine's, so it ends when it should with or without a sound device, and
/// stands still in the background. Each play that can be heard is announced as the outside call "sound".
///
/// Deactivation stops it. When it is destroyed a loop stops, but a single sound rings out: the click that leaves a
/// scene is heard whole.
class Voice : public Component {
 public:
  /// From the clip's start. Without a clip, or on an inactive node, nothing plays.
  void Play(Seconds delay = Seconds{0});
  void Pause();
  /// Goes on from where it was paused.
  void Resume();
  void Stop();

  /// Also during its delay; not while paused.
  bool IsPlaying() const { return state_ == State::Playing; }

  /// Read by `Play`.
  std::shared_ptr<const SoundClip> clip;
  /// These four may change while it plays. The volume runs from 0 to 1; the pitch is a factor on the speed.
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  Ref<const Mixer::Group> group;

 private:
  enum class State { Stopped, Playing, Paused };

  void OnLateUpdate() override;
  void OnDisable() override;
  void OnAppPause(bool) override { Silence(); }

  AudioOutput::Mix CurrentMix() const;
  void Advance(Seconds span);
  void SyncOutput();
  void Silence();

  State state_ = State::Stopped;
  std::shared_ptr<const SoundClip> playing_;
  Seconds delay_{0};
  Seconds position_{0};
  std::int64_t startFrame_ = 0;
  bool announced_ = false;
  /// While the output plays it.
  std::optional<AudioOutput::SoundId> sound_;
  AudioOutput::Mix sentMix_;
};

}  // namespace zen
