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
  /// Stops the output and lets it start again. The voices go on from where they are.
  void RestartOutput();
  bool WasCutOff(AudioOutput::SoundId sound) const { return sound <= lastCutOffId_; }
  AudioOutput& Output() const { return *output_; }
  AudioOutput::SoundId NewSoundId() { return ++lastSoundId_; }

  /// The output was replaced or restarted.
  Signal<> ConfigurationChanged;

 private:
  std::unique_ptr<AudioOutput> output_;
  AudioOutput::SoundId lastSoundId_ = 0, lastCutOffId_ = 0;
};

}  // namespace zen
