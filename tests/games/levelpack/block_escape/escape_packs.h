#pragma once

#include <string>

#include "games/levelpack/block_escape/rules/game_progress.h"

namespace zen::block_escape {

/// A small level, solved in 2 moves: block 1 down to (2, 0), then block 0 out.
inline constexpr char kSmallLevel[] = "v1;6;2;0;3;2;False;2;2;3;True;2;1;2;0;0;4;3";

/// A pack of so many copies of the small level.
inline PackInfo MakePack(std::string id, levelpack::PackUnlockType type, int amount, int levels) {
  PackInfo pack;
  pack.packId = std::move(id);
  pack.unlockType = type;
  pack.unlockAmount = amount;
  for (int i = 0; i < levels; ++i) pack.levelFiles.push_back([] { return std::string(kSmallLevel); });
  return pack;
}

}  // namespace zen::block_escape
