#pragma once

#include <memory>

#include "engine/audio/audio_output.h"
#include "engine/core/signal.h"

namespace zen {

/// The voices' way to the sound device. A slot. Until an output is installed they play just the same, unheard.
class Audio : public Object {
 public:
  Audio();

  void InstallOutput(std::unique_ptr<AudioOutput> output);
  AudioOutput& Output() const { return *output_; }
  AudioOutput::SoundId NewSoundId() { return ++lastSoundId_; }

  /// The output was replaced.
  Signal<> ConfigurationChanged;

 private:
  std::unique_ptr<AudioOutput> output_;
  AudioOutput::SoundId lastSoundId_ = 0;
};

}  // namespace zen
