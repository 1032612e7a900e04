#pragma once

#include "games/block_puzzle/screens/backward_screen.h"

namespace zen::BlockPuzzle {

/// The game's switches, and the way to learn the game again.
class SettingsScreen : public BackwardScreen<> {
 private:
  void Build(Node& root) override;
  void OnClickReplayTutorial();
};

}  // namespace zen::BlockPuzzle
