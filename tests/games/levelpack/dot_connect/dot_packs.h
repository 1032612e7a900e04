#pragma once

#include <string>

#include <fmt/format.h>

#include "games/levelpack/dot_connect/rules/level_data.h"
#include "games/levelpack/packs/test_packs.h"

namespace zen::dot_connect {

/// A level of two rows of three cells, each row one line from end to end; its id is the first argument.
inline constexpr char kLevel[] =
    "{}\n{{\"rows\": 2, \"cols\": 3, \"cells\": [[0,0,0],[0,0,0]], "
    "\"line_coords\": [[0,0, 0,1, 0,2], [1,0, 1,1, 1,2]]}}";

/// A pack of so many copies of that level, each with an id of its own: "{pack id}-{index}".
inline PackInfo MakePack(std::string id, int levels, levelpack::PackUnlockType type = levelpack::PackUnlockType::None,
                         int stars = 0) {
  return levelpack::MakeTestPack<LevelData>(id, type, stars, levels,
                                            [id](int i) { return fmt::format(kLevel, fmt::format("{}-{}", id, i)); });
}

}  // namespace zen::dot_connect
