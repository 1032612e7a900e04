/*
 * Plays clips on pooled voices and lets the sounds of a group mute one another. `PlaySoundEffect`
 * takes a free voice, asks `MakeWayFor` whether the group admits the sound, records an event in
 * `audioEvents_` and starts the voice. An interrupted sound plays on at volume 0, and
 * `ReleaseSilentEvents` can bring it back when another of its group has ended. That runs on every
 * update and before a voice or an event is looked up, so the lookups meet no empty group.
 */
#include "ui/sound/sound_manager.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/system/preferences.h"

namespace zen::Vantor::Sound {
namespace {

constexpr Seconds kMuteOnInterruptDuration = 150ms;

/// Takes the place of the fade that is running on the voice.
Tween Fade(Voice& voice, float volume, Seconds duration) {
  Tween::KillAll(voice);
  return Tween::Value(voice, voice.volume, volume, duration, [&voice](float now) { voice.volume = now; });
}

void PlayAudioClip(Voice& voice, Seconds fadeIn) {
  const bool fades = fadeIn > Seconds{0};
  voice.volume = fades ? 0 : 1;
  voice.Play();
  if (fades) Fade(voice, 1, fadeIn);
}

// A variation of 0.1 gives a pitch between 0.9 and 1.1; one of 2 is cut to 1 and gives 0 to 2.
// Zero or less leaves the pitch at 1.
float DrawPitch(const SoundEffect& effect) {
  const float spread = std::min(effect.PitchVariation, 1.0f);
  return spread > 0 ? 1 + Slot<Random>().Range(-spread, spread) : 1;
}

// `PlaySoundEffect` and `FindEvent` must agree on this key, or a looping sound without a group
// could not be found again.
const std::string& TrackedAs(const SoundEffect& effect) {
  return effect.GroupId.empty() ? effect.Name() : effect.GroupId;
}

}  // namespace

std::unique_ptr<Mixer> SoundManager::MakeMixer() {
  auto mixer = std::make_unique<Mixer>();
  mixer->AddGroup(std::string(kSoundEffectsGroup), std::string(kSoundEffectsVolume));
  mixer->AddGroup(std::string(kMusicGroup), std::string(kMusicVolume));
  return mixer;
}

void SoundManager::SetSoundEnabled(bool enabled) {
  soundEnabled_ = enabled;
  StoreSwitch(SoundEnabledPrefsKey, enabled);
}

void SoundManager::SetMusicEnabled(bool enabled) {
  musicEnabled_ = enabled;
  StoreSwitch(MusicEnabledPrefsKey, enabled);
}

void SoundManager::PlaySoundEffect(const SoundEffect& effect, const SoundOptions& options) {
  if (!audioMixer_ && !soundEnabled_) return;
  const auto clip = SoundClip::Load(effect.AudioClip);
  if (!clip) return;

  Voice& voice = GetVoice();
  voice.clip = clip;
  voice.loop = options.Loop;
  voice.pitch = DrawPitch(effect);
  voice.group = OutputGroupOf(effect);

  // Two loops of the same clip without a `GroupId` meet under the clip's name, so the second can
  // interrupt the first or be refused.
  if (const std::string& groupId = options.Loop ? TrackedAs(effect) : effect.GroupId; !groupId.empty()) {
    if (!MakeWayFor(effect, groupId)) return;
    // Recorded only now, since `MakeWayFor` would otherwise weigh the sound against itself. No
    // release may come between this and the start of the voice, as a voice that does not play
    // counts as ended.
    audioEvents_[groupId].push_back({effect, voice, options.FadeOutDuration});
  }
  PlayAudioClip(voice, options.FadeInDuration);
}

void SoundManager::PauseSoundEffect(const SoundEffect& effect) {
  if (const AudioEvent* event = FindEvent(effect)) event->voice->Pause();
}

void SoundManager::StopSoundEffect(const SoundEffect& effect) {
  AudioEvent* event = FindEvent(effect);
  if (!event) return;
  Voice& voice = *event->voice;
  if (event->fadeOutDuration <= Seconds{0}) return voice.Stop();
  // From here on `FadeTo` leaves the voice alone: a fade back to 1 would replace this one, and
  // with it the stop at its end.
  event->stopping = true;
  Fade(voice, 0, event->fadeOutDuration).OnComplete([&voice] { voice.Stop(); });
}

void SoundManager::OnCreate() {
  SetInstance(*this);
  const auto& preferences = Slot<Preferences>();
  // A missing value counts as on. Any stored value but 1 counts as off, and is written back as 0.
  SetSoundEnabled(preferences.GetInt(SoundEnabledPrefsKey, 1) == 1);
  SetMusicEnabled(preferences.GetInt(MusicEnabledPrefsKey, 1) == 1);
}

void SoundManager::OnStart() {
  SetAudioMixerVolume();
  Slot<Audio>().ConfigurationChanged.Connect(*this, &SoundManager::SetAudioMixerVolume);
}

void SoundManager::OnUpdate() { ReleaseSilentEvents(); }

void SoundManager::AudioEvent::FadeTo(float volume) const {
  if (!stopping) Fade(*voice, volume, kMuteOnInterruptDuration);
}

// Among equals the latest wins, but the oldest when none has a priority above zero.
const SoundManager::AudioEvent& SoundManager::GetHighestPriorityAudioEvent(const Group& group) {
  const auto priority = [](const AudioEvent& event) { return event.effect.PriorityInGroup; };
  // Searched backwards because `max_element` keeps the first of equals. The group must not be
  // empty, as the result is dereferenced.
  const auto highest = std::ranges::max_element(group.rbegin(), group.rend(), {}, priority);
  return priority(*highest) > 0 ? *highest : group.front();
}

void SoundManager::StoreSwitch(std::string_view key, bool enabled) {
  auto& preferences = Slot<Preferences>();
  preferences.SetInt(key, enabled ? 1 : 0);
  preferences.Flush();
  SetAudioMixerVolume();
}

void SoundManager::SetAudioMixerVolume() {
  if (!audioMixer_) return;
  audioMixer_->SetDecibels(kSoundEffectsVolume, soundEnabled_ ? 0 : Mixer::kSilence);
  audioMixer_->SetDecibels(kMusicVolume, musicEnabled_ ? 0 : Mixer::kSilence);
}

Ref<const Mixer::Group> SoundManager::OutputGroupOf(const SoundEffect& effect) const {
  if (!audioMixer_) return nullptr;
  const auto group = audioMixer_->FindGroup(effect.MixerGroup);
  return group ? group : audioMixer_->FindGroup(kSoundEffectsGroup);
}

// Neither the event nor the fade of a voice's last sound may reach into its next one.
Voice& SoundManager::GetVoice() {
  ReleaseSilentEvents();
  for (const auto& voice : voicePool_) {
    if (!voice || voice->IsPlaying()) continue;
    Tween::KillAll(*voice);
    return *voice;
  }
  return *voicePool_.emplace_back(GetNode().AddChild("voice").Add<Voice>());
}

// With priority 2 playing, a newcomer of 1 is refused and one of 2 gets in, unless it has
// `DoNotPlay`, which yields to a busy group whatever the priorities.
bool SoundManager::MakeWayFor(const SoundEffect& effect, const std::string& groupId) {
  const auto group = audioEvents_.find(groupId);
  if (group == audioEvents_.end()) return true;
  const AudioEvent& highest = GetHighestPriorityAudioEvent(group->second);
  const auto behaviour = effect.BehaviourOnPriorityCollision;
  if (effect.PriorityInGroup < highest.effect.PriorityInGroup || behaviour == SoundEffect::Behaviour::DoNotPlay) {
    return false;
  }
  if (behaviour == SoundEffect::Behaviour::Interrupt) highest.FadeTo(0);
  return true;
}

SoundManager::AudioEvent* SoundManager::FindEvent(const SoundEffect& effect) {
  ReleaseSilentEvents();
  const auto group = audioEvents_.find(TrackedAs(effect));
  if (group == audioEvents_.end()) return nullptr;
  const auto isOfEffect = [&](const AudioEvent& event) { return event.effect.Name() == effect.Name(); };
  // Of two events with the same clip, the one that started first is found.
  const auto found = std::ranges::find_if(group->second, isOfEffect);
  return found == group->second.end() ? nullptr : &*found;
}

void SoundManager::ReleaseSilentEvents() {
  const auto isSilent = [](const AudioEvent& event) { return !event.voice || !event.voice->IsPlaying(); };
  for (auto& [id, group] : audioEvents_) {
    // Muted sounds still count as playing. Say a jingle has interrupted a loop: when the jingle
    // ends, its event goes, the loop is left in the group, and it fades back to 1 in 150 ms.
    if (std::erase_if(group, isSilent) > 0 && !group.empty()) GetHighestPriorityAudioEvent(group).FadeTo(1);
  }
  std::erase_if(audioEvents_, [](const auto& entry) { return entry.second.empty(); });
}

}  // namespace zen::Vantor::Sound
