/*
 * Copies the stored sound option to the sound manager, once at start and again whenever the game
 * options change.
 */
#include "games/block_puzzle/kerrowa_sound_manager.h"

#include "games/block_puzzle/kerrowa_application.h"
#include "ui/sound/sound_manager.h"

namespace zen::BlockPuzzle {

void KerrowaSoundManager::OnStart() {
  KerrowaApplication::Settings().GameOptions.OnChangeObserved().Connect(*this, [this] { Apply(); });
  Apply();
}

void KerrowaSoundManager::Apply() {
  // Without a sound manager the option is not applied.
  if (const auto sounds = Vantor::Sound::SoundManager::Instance())
    sounds->SetSoundEnabled(KerrowaApplication::Settings().GameOptions.Value()->SoundsEnable);
}

}  // namespace zen::BlockPuzzle
