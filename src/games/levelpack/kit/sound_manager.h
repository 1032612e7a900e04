#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/sound_clip.h"
#include "engine/audio/voice.h"
#include "games/levelpack/kit/kit_policy.h"
#include "games/levelpack/kit/singleton_component.h"

namespace zen::levelpack {

enum class SoundType { SoundEffect, Music };

/// One of the game's sounds.
struct SoundInfo {
  std::string id;
  std::shared_ptr<const SoundClip> audioClip;
  SoundType type = SoundType::SoundEffect;
  /// Looped from the start, and again whenever sound is switched on.
  bool playAndLoopOnStart = false;
  float clipVolume = 1;
};

/// Plays the game's sounds by id, each on a voice of its own, under the game's switch: the app's sound switch, or
/// flags of its own for effects and for music.
class SoundManager : public SingletonComponent<SoundManager> {
 public:
  explicit SoundManager(const KitPolicy& policy, std::vector<SoundInfo> sounds = {})
      : policy_(policy), soundInfos_(std::move(sounds)) {}

  void Play(const std::string& id) { Play(id, false, 0); }
  void Play(const std::string& id, bool loop, float playDelay);
  /// The app's switch, or the effects flag.
  void SetSoundTypeOnOff(bool isOn) { SetSoundTypeOnOff(SoundType::SoundEffect, isOn); }
  void SetSoundTypeOnOff(SoundType type, bool isOn);
  /// Loops the sounds that play from the start: those of that type, in a game with flags of its own.
  void PlayAtStart(SoundType type = SoundType::SoundEffect);
  void Stop(const std::string& id);
  void Stop(SoundType type);

  bool IsSoundEffectsOn() const { return isSoundEffectsOn_; }
  bool IsMusicOn() const { return isMusicOn_; }
  /// The sounds under way.
  int PlayingCount() const { return static_cast<int>(playingAudioSources_.size()); }
  int LoopingCount() const { return static_cast<int>(loopingAudioSources_.size()); }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  struct PlayingSound {
    const SoundInfo* soundInfo;
    Ref<Voice> audioSource;
  };

  bool MayPlay(const SoundInfo& info) const;
  /// Of the sounds that this switch covers.
  bool Covers(const SoundInfo& info, SoundType type) const;
  template <class Which>
  void StopWhere(Which which);

  const KitPolicy& policy_;
  std::vector<SoundInfo> soundInfos_;
  std::vector<PlayingSound> playingAudioSources_, loopingAudioSources_;
  bool isMusicOn_ = false, isSoundEffectsOn_ = false;
};

/// Plays a sound whenever the button on its node is clicked.
class ButtonSound : public Component {
 public:
  explicit ButtonSound(std::string id = {}) : soundId(std::move(id)) {}

  std::string soundId;

 protected:
  void OnCreate() override;
};

}  // namespace zen::levelpack
