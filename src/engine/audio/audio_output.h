#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/sound_clip.h"

namespace zen {

/// Where sound leaves the app. It only follows orders: what plays and for how long is decided without it.
class AudioOutput {
 public:
  using SoundId = std::uint64_t;

  struct Mix {
    float gain = 1;
    float pitch = 1;
    bool loop = false;

    bool operator==(const Mix&) const = default;
  };

  virtual ~AudioOutput() = default;

  /// A sound that does not loop ends by itself.
  virtual void Start(SoundId sound, const std::shared_ptr<const SoundClip>& clip, Seconds offset, Mix mix) = 0;
  /// These two ignore a sound that has ended.
  virtual void Adjust(SoundId sound, Mix mix) = 0;
  virtual void Stop(SoundId sound) = 0;
  /// Once a frame.
  virtual void Update() = 0;
  /// The app goes to the background: every sound stops.
  virtual void Suspend() = 0;
};

}  // namespace zen
