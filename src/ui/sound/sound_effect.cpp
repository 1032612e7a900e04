/*
 * Forwards an effect and its options to the current sound manager, if any.
 */
#include "ui/sound/sound_effect.h"

#include "ui/sound/sound_manager.h"

namespace zen {

void PlaySound(const SoundEffect& effect, const SoundOptions& options) {
  if (const auto manager = Vantor::Sound::SoundManager::Instance()) manager->PlaySoundEffect(effect, options);
}

}  // namespace zen
