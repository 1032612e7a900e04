#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/clock.h"

namespace zen {

class SoundError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A recording, as 16-bit samples.
struct SoundClip {
  std::string name;
  int sampleRate = 44'100;
  /// One, or two that alternate in `samples`.
  int channels = 1;
  std::vector<std::int16_t> samples;

  /// The resource "sounds/NAME.wav", read once while the scene lasts, or longer while it is held. One that is missing
  /// or damaged is logged once, and gives null.
  static std::shared_ptr<const SoundClip> Load(std::string_view name);
  /// From the bytes of a 16-bit PCM file. Throws `SoundError`.
  static SoundClip FromWav(std::string name, std::string_view bytes);
  std::string ToWav() const;

  Seconds Length() const { return Seconds{static_cast<double>(samples.size()) / channels / sampleRate}; }
};

}  // namespace zen
