#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/mixer.h"
#include "engine/audio/voice.h"
#include "platform/core/manager_singleton.h"
#include "ui/sound/sound_effect.h"

namespace zen::Vantor::Sound {

/// Plays a scene's sounds on a pool of voices, and keeps the player's two switches. The one created last is the
/// `Instance`.
class SoundManager : public RegisteredComponent<SoundManager> {
 public:
  static constexpr std::string_view SoundEnabledPrefsKey = "VNT_SoundManager_SoundEnabled";
  static constexpr std::string_view MusicEnabledPrefsKey = "VNT_SoundManager_MusicEnabled";
  static constexpr std::string_view kSoundEffectsVolume = "SoundEffectsVolume";
  static constexpr std::string_view kMusicVolume = "MusicVolume";

  /// With a group for effects and one for music.
  static std::unique_ptr<Mixer> MakeMixer();

  /// With a mixer, a sound that is switched off still plays, silenced; without one it does not play.
  explicit SoundManager(std::unique_ptr<Mixer> mixer = MakeMixer()) : audioMixer_(std::move(mixer)) {}

  /// The switches are read from the preferences only at creation; every set writes and flushes.
  bool SoundEnabled() const { return soundEnabled_; }
  void SetSoundEnabled(bool enabled);
  bool MusicEnabled() const { return musicEnabled_; }
  void SetMusicEnabled(bool enabled);

  void PlaySoundEffect(const SoundEffect& effect, const SoundOptions& options = {});
  /// A paused sound leaves its group, and cannot be resumed.
  void PauseSoundEffect(const SoundEffect& effect);
  /// With the fade-out that it was played with.
  void StopSoundEffect(const SoundEffect& effect);

 protected:
  void OnCreate() override;
  /// A subclass calls this first in its own to add to it, or leaves it out to apply the volumes itself.
  void OnStart() override;
  void OnUpdate() override;

 private:
  /// A playing sound of a group.
  struct AudioEvent {
    SoundEffect effect;
    Ref<Voice> voice;
    Seconds fadeOutDuration{0};
    bool stopping = false;

    /// A sound that is on its way out keeps its own fade.
    void FadeTo(float volume) const;
  };
  using Group = std::vector<AudioEvent>;

  static const AudioEvent& GetHighestPriorityAudioEvent(const Group& group);

  void StoreSwitch(std::string_view key, bool enabled);
  void SetAudioMixerVolume();
  Ref<const Mixer::Group> OutputGroupOf(const SoundEffect& effect) const;
  Voice& GetVoice();
  bool MakeWayFor(const SoundEffect& effect, const std::string& groupId);
  AudioEvent* FindEvent(const SoundEffect& effect);
  void ReleaseSilentEvents();

  std::vector<Ref<Voice>> voicePool_;
  /// Only the busy groups, each in the order of starting.
  std::map<std::string, Group> audioEvents_;
  std::unique_ptr<Mixer> audioMixer_;
  bool musicEnabled_ = true;
  bool soundEnabled_ = true;
};

}  // namespace zen::Vantor::Sound
