#pragma once

#include "games/block_puzzle/screens/backward_screen.h"

namespace zen::BlockPuzzle {

/// The best scores of today, this week, this month, this year and ever.
class PopupStatsScreen : public BackwardScreen<> {
 private:
  void Build(Node& root) override;
};

}  // namespace zen::BlockPuzzle
