/*
 * Plays sounds by id, each on a voice in a child node of its own, and keeps one list for looping
 * sounds and one for those that end by themselves. The policy decides which switch governs a
 * sound: the app's, the app's for effects only, or the manager's own flags. `MayPlay` asks that
 * switch before a sound starts, and `Covers` tells which sounds a change of it starts or stops.
 * Ended sounds are cleared away at each update.
 */
#include "games/levelpack/kit/sound_manager.h"

#include "engine/canvas/button.h"
#include "engine/core/log.h"
#include "shell/shell.h"
#include "ui/sound/sound_manager.h"

namespace zen::levelpack {
namespace {

bool ShellSoundEnabled() {
  const Ref<Shell> shell = Shell::Instance();
  // Without a shell there is no switch to ask, so sound counts as on.
  return !shell || shell->SoundEnabled();
}

/// The effects switch of the app's sound service, or the app's own switch where the scene has no such service.
bool AppEffectsSwitch() {
  if (const auto service = Vantor::Sound::SoundManager::Instance()) return service->SoundEnabled();
  return ShellSoundEnabled();
}

}  // namespace

void SoundManager::OnCreate() {
  SingletonComponent::OnCreate();
  playingAudioSources_.clear();
  loopingAudioSources_.clear();
}

void SoundManager::OnStart() {
  for (const SoundInfo& info : soundInfos_) {
    if (info.playAndLoopOnStart) Play(info.id, true, 0);
  }
  if (policy_.soundFlagsSetBy == KitPolicy::SoundFlagsSetBy::AppSoundService &&
      policy_.soundSwitch == KitPolicy::SoundSwitch::OwnFlags) {
    SetSoundTypeOnOff(SoundType::SoundEffect, AppEffectsSwitch());
  }
}

void SoundManager::OnUpdate() {
  // Only sounds that do not loop are looked at; a looping one stays until it is stopped. A voice
  // that is already gone just loses its entry.
  std::erase_if(playingAudioSources_, [](const PlayingSound& sound) {
    Voice* voice = sound.audioSource.Get();
    if (voice && voice->IsPlaying()) return false;
    if (voice) voice->GetNode().Destroy();
    return true;
  });
}

bool SoundManager::MayPlay(const SoundInfo& info) const {
  switch (policy_.soundSwitch) {
    case KitPolicy::SoundSwitch::Shell:
      return ShellSoundEnabled();
    case KitPolicy::SoundSwitch::ShellEffectsOnly:
      // Music passes whatever the app's switch says, and `Covers` matches this by leaving music
      // out, so turning the switch off does not stop it.
      return info.type != SoundType::SoundEffect || ShellSoundEnabled();
    case KitPolicy::SoundSwitch::OwnFlags:
      return info.type == SoundType::SoundEffect ? isSoundEffectsOn_ : isMusicOn_;
  }
  return true;
}

bool SoundManager::Covers(const SoundInfo& info, SoundType type) const {
  switch (policy_.soundSwitch) {
    case KitPolicy::SoundSwitch::Shell:
      return true;
    case KitPolicy::SoundSwitch::ShellEffectsOnly:
      return info.type == SoundType::SoundEffect;
    case KitPolicy::SoundSwitch::OwnFlags:
      return info.type == type;
  }
  return true;
}

void SoundManager::Play(const std::string& id, bool loop, float playDelay) {
  const auto info = std::ranges::find(soundInfos_, id, &SoundInfo::id);
  if (info == soundInfos_.end()) {
    Log::Error("[SoundManager] There is no Sound Info with the given id: {}", id);
    return;
  }
  // A refused sound is dropped, not queued: turning the switch on later starts only those marked
  // to loop from the start.
  if (!MayPlay(*info)) return;
  // A new node for each call lets the same id sound twice at once. The entry made below points at
  // the info inside `soundInfos_`, so that info must stay in place while the sound is listed.
  Voice& voice = GetNode().AddChild("sound_" + id).Add<Voice>();
  voice.clip = info->audioClip;
  voice.loop = loop;
  voice.volume = info->clipVolume;
  voice.Play(Seconds(std::max(playDelay, 0.0f)));
  (loop ? loopingAudioSources_ : playingAudioSources_).push_back({&*info, voice});
}

void SoundManager::SetSoundTypeOnOff(SoundType type, bool isOn) {
  if (policy_.soundSwitch == KitPolicy::SoundSwitch::OwnFlags) {
    if (type == SoundType::Music) {
      isMusicOn_ = isOn;
    } else {
      isSoundEffectsOn_ = isOn;
      if (const auto service = Vantor::Sound::SoundManager::Instance()) service->SetSoundEnabled(isOn);
    }
  } else {
    const Ref<Shell> shell = Shell::Instance();
    // Nothing changes when the switch already stands so, which keeps the starting loops from being
    // started a second time on top of themselves.
    if (isOn == ShellSoundEnabled()) return;
    if (shell) shell->SetSoundEnabled(isOn);
    type = SoundType::SoundEffect;
  }
  // The switch must be set by now, because the sounds started here go through `Play` and are
  // refused while `MayPlay` still finds it off.
  if (isOn) return PlayAtStart(type);
  StopWhere([&](const SoundInfo& info) { return Covers(info, type); });
}

void SoundManager::PlayAtStart(SoundType type) {
  for (const SoundInfo& info : soundInfos_) {
    if (info.playAndLoopOnStart && Covers(info, type)) Play(info.id, true, 0);
  }
}

void SoundManager::Stop(const std::string& id) {
  // Takes in every playing copy of that id, looping or not.
  StopWhere([&](const SoundInfo& info) { return info.id == id; });
}

void SoundManager::Stop(SoundType type) {
  StopWhere([&](const SoundInfo& info) { return info.type == type; });
}

template <class Which>
void SoundManager::StopWhere(Which which) {
  // The info pointer is read before the voice is checked, so entries whose voice is gone are
  // matched and removed too.
  for (auto* sounds : {&playingAudioSources_, &loopingAudioSources_}) {
    std::erase_if(*sounds, [&](const PlayingSound& sound) {
      if (!which(*sound.soundInfo)) return false;
      if (Voice* voice = sound.audioSource.Get()) {
        voice->Stop();
        voice->GetNode().Destroy();
      }
      return true;
    });
  }
}

void ButtonSound::OnCreate() {
  auto* button = GetNode().Get<Button>();
  if (!button) {
    Log::Error("[SoundManager] {} plays its sound on a click, but has no button", GetNode().Name());
    return;
  }
  button->Clicked.Connect(*this, [this] {
    // Both the manager and `soundId` are looked up at the click, so either may be set after this
    // component is created. Without a registered manager the click is silent.
    if (SoundManager::Exists()) SoundManager::Instance()->Play(soundId);
  });
}

}  // namespace zen::levelpack
