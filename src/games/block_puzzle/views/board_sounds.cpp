/*
 * Connects two handlers to a controller, one that plays a sound for each cue and one that starts
 * the combo scale again, and lets them share a single counter.
 */
#include "games/block_puzzle/views/board_sounds.h"

#include <algorithm>
#include <array>
#include <memory>

#include "games/block_puzzle/game_controller_blocks.h"
#include "ui/sound/sound_effect.h"

namespace zen::BlockPuzzle::BoardSounds {
namespace {

const SoundEffect kSpawn{"block_puzzle/spawn"};
const SoundEffect kPickUp{"block_puzzle/pick_up"};
const SoundEffect kReturn{"block_puzzle/return"};
const SoundEffect kPlace{.AudioClip = "block_puzzle/place", .PitchVariation = 0.03f};
const SoundEffect kClear{"block_puzzle/clear"};
const std::array<SoundEffect, 5> kCombo{SoundEffect{"block_puzzle/combo_1"}, SoundEffect{"block_puzzle/combo_2"},
                                        SoundEffect{"block_puzzle/combo_3"}, SoundEffect{"block_puzzle/combo_4"},
                                        SoundEffect{"block_puzzle/combo_5"}};

}  // namespace

// The shared pointer keeps the counter alive in the handlers after this call returns, and each
// call makes its own, so two controllers never share a scale.
void Attach(GameControllerBlocks& controller) {
  // Each clear in a row climbs one step of the scale; a placement that clears nothing starts it again.
  auto step = std::make_shared<int>(0);
  controller.ComboReset.Connect(controller, [step] { *step = 0; });
  controller.OnCueRaised.Connect(controller, [step](GameControllerBlocks::Cue cue) {
    using Cue = GameControllerBlocks::Cue;
    switch (cue) {
      case Cue::FigureSpawn:
        PlaySound(kSpawn);
        break;
      case Cue::FigurePickedUp:
        PlaySound(kPickUp);
        break;
      case Cue::FigureReturnedToPool:
        PlaySound(kReturn);
        break;
      case Cue::FigurePlaced:
        PlaySound(kPlace);
        break;
      case Cue::FigureCleared:
        PlaySound(kClear);
        break;
      case Cue::Combo:
        // The sound is chosen before the step grows: the first combo, at step 0, plays combo_1,
        // the fifth, at step 4, plays combo_5, and later ones stay there, as min(7, 4) is 4.
        PlaySound(kCombo[static_cast<std::size_t>(std::min(*step, 4))]);
        *step += 1;
        break;
    }
  });
}

}  // namespace zen::BlockPuzzle::BoardSounds
