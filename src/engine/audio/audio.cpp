/*
 * Passes the frame loop's layout phase and its suspension on to whichever output is installed. It
 * starts with one that does nothing, so `output_` is never null.
 */
#include "engine/audio/audio.h"

#include "engine/core/frame_loop.h"
#include "engine/core/runtime.h"

namespace zen {
namespace {

class NoOutput final : public AudioOutput {
  void Start(SoundId, const std::shared_ptr<const SoundClip>&, Seconds, Mix) override {}
  void Adjust(SoundId, Mix) override {}
  void Stop(SoundId) override {}
  void Update() override {}
  void Suspend() override {}
};

}  // namespace

Audio::Audio() : output_(std::make_unique<NoOutput>()) {
  auto& loop = Slot<FrameLoop>();
  loop.At(Phase::Layout).Connect(*this, [this] { output_->Update(); });
  loop.Suspending.Connect(*this, [this] { output_->Suspend(); });
}

void Audio::RestartOutput() {
  output_->Suspend();
  // Ids rise by one, so this marks every sound handed out so far as cut off, and its voice starts
  // it again under a new id.
  lastCutOffId_ = lastSoundId_;
  ConfigurationChanged.Raise();
}

void Audio::InstallOutput(std::unique_ptr<AudioOutput> output) {
  output_ = output ? std::move(output) : std::make_unique<NoOutput>();
  ConfigurationChanged.Raise();
}

}  // namespace zen
