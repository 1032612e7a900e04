#pragma once

#include <string>
#include <string_view>

#include "engine/core/clock.h"

namespace zen {

/// The groups of the app's mixer.
inline constexpr std::string_view kSoundEffectsGroup = "SoundEffects", kMusicGroup = "Music";

/// A sound and the rules by which it plays: `const SoundEffect kMerge{"twenty48/merge"};`, then `PlaySound(kMerge)`.
struct SoundEffect {
  /// What a new sound does when its group is busy with one of no higher priority.
  enum class Behaviour { Interrupt, Overlap, DoNotPlay };

  /// The clip's name: "common/click" is "assets/sounds/common/click.wav".
  std::string AudioClip;
  /// The pitch is drawn from 1 ± this, which counts as 0 to 1.
  float PitchVariation = 0;
  std::string MixerGroup{kSoundEffectsGroup};
  /// Sounds of one group give way to each other. Without one, only a looping sound can be paused or stopped.
  std::string GroupId;
  /// The larger wins.
  int PriorityInGroup = 0;
  Behaviour BehaviourOnPriorityCollision = Behaviour::Interrupt;

  /// What tells it from the other effects of its group.
  const std::string& Name() const { return AudioClip; }
};

/// How one playing of a sound goes.
struct SoundOptions {
  bool Loop = false;
  Seconds FadeInDuration{0};
  Seconds FadeOutDuration{0};
};

/// Plays through the scene's sound manager; in a scene without one, nothing is heard.
void PlaySound(const SoundEffect& effect, const SoundOptions& options = {});

}  // namespace zen
