#pragma once

#include <string>

#include "games/levelpack/block_escape/rules/game_progress.h"
#include "games/levelpack/packs/pack_manager_test.h"

namespace zen::block_escape {

/// A small level, solved in 2 moves: block 1 down to (2, 0), then block 0 out.
inline constexpr char kSmallLevel[] = "v1;6;2;0;3;2;False;2;2;3;True;2;1;2;0;0;4;3";

/// A pack of so many copies of the small level.
inline PackInfo MakePack(std::string id, levelpack::PackUnlockType type, int amount, int levels) {
  return levelpack::MakeTestPack<LevelData>(std::move(id), type, amount, levels,
                                            [](int) { return std::string(kSmallLevel); });
}

}  // namespace zen::block_escape
