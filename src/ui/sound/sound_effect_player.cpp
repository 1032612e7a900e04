/*
 * Turns enabling, disabling and presses into playing, pausing and stopping sounds from a
 * configured list. Occurrences pass through `Handle`, presses by way of `HandlePress`, which drops
 * them while the control is not interactable. `Play` moves `currentIndex_` on, and `Pause` and
 * `Stop` read it to know which sound is meant.
 */
#include "ui/sound/sound_effect_player.h"

#include <map>

#include "engine/canvas/selectable.h"
#include "engine/core/random.h"
#include "ui/sound/sound_manager.h"

namespace zen {
namespace {

using Vantor::Sound::SoundManager;

struct StaticIndices {
  std::map<std::string, int> byId;
};

}  // namespace

void SoundEffectPlayer::Play() {
  if (settings_.soundEffects.empty()) return;
  // The index moves before the check, so after a faulty slot a sequence goes on with the next one.
  currentIndex_ = GetIndex();
  const SoundEffect& effect = settings_.soundEffects[currentIndex_];
  if (effect.AudioClip.empty() || effect.MixerGroup.empty() || !SoundClip::Load(effect.AudioClip)) {
    return Log::Error("Invalid Sound Effect in slot {} of {}'s Sound Effect Player.", currentIndex_, GetNode().Name());
  }
  PlaySound(effect, settings_.data);
}

void SoundEffectPlayer::Pause() {
  const auto manager = SoundManager::Instance();
  if (manager && currentIndex_ != kNothingPlayed) manager->PauseSoundEffect(settings_.soundEffects[currentIndex_]);
}

void SoundEffectPlayer::Stop() {
  const auto manager = SoundManager::Instance();
  if (manager && currentIndex_ != kNothingPlayed) manager->StopSoundEffect(settings_.soundEffects[currentIndex_]);
}

void SoundEffectPlayer::ResetIndex() {
  currentIndex_ = kNothingPlayed;
  auto& shared = Slot<StaticIndices>().byId;
  if (const auto found = shared.find(settings_.staticId); found != shared.end()) found->second = kNothingPlayed;
}

bool SoundEffectPlayer::IsInteractable() const {
  const auto* control = GetNode().Get<Selectable>();
  return control && control->IsInteractable();
}

void SoundEffectPlayer::OnDisable() {
  if (!isQuitting_) Handle(Occurrence::Disable);
}

int SoundEffectPlayer::GetIndex() const {
  const auto count = static_cast<int>(settings_.soundEffects.size());
  if (count < 2) return 0;
  if (settings_.playOrder == Order::Random) return Slot<Random>().Range(0, count);

  // With three sounds the index runs -1, 0, 1, 2, 0. A shared index beyond the end of a shorter
  // list also wraps to 0.
  const auto after = [count](int index) { return index + 1 < count ? index + 1 : 0; };
  if (!HasStaticIndex()) return after(currentIndex_);
  int& shared = Slot<StaticIndices>().byId.try_emplace(settings_.staticId, currentIndex_).first->second;
  return shared = after(shared);
}

// An occurrence in both `playOn` and `stopOn` starts a sound and stops that same one, as `Play`
// has already moved the index.
void SoundEffectPlayer::Handle(Occurrence occurrence) {
  if (settings_.playOn.contains(occurrence)) Play();
  if (settings_.pauseOn.contains(occurrence)) Pause();
  if (settings_.stopOn.contains(occurrence)) Stop();
}

void SoundEffectPlayer::HandlePress(Occurrence occurrence) {
  if (IsInteractable()) Handle(occurrence);
}

}  // namespace zen
