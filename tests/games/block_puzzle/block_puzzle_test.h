#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "shell/storage/zentile_simple_storage.h"
#include "support/platform/platform_test.h"

namespace zen::BlockPuzzle {

/// The block puzzle's files and remote values on a fresh engine.
class BlockPuzzleTest : public PlatformTest {
 protected:
  BlockPuzzleTest() { ZentileSimpleStorage::Instance().SetPrefix("block_puzzle"); }

  /// A classic game of three difficulties that deals only `shape`, with the scores of the shipped game.
  static std::string OnlyFigure(std::string_view shape, std::string_view more = "") {
    const std::string set = fmt::format(R"([{{"from": 0, "set": {{"Figures": [{{"Name": "only", "Value": "{}",
                                        "Frequency": 1}}]}}}}])",
                                        shape);
    return fmt::format(R"({{"dynamic_config": [{{"difficulty": 1, "figures_sets": {0}}},
                            {{"difficulty": 2, "figures_sets": {0}}}, {{"difficulty": 3, "figures_sets": {0}}}],
                            "daily_challenge": {{"figures_sets": {0}}}{1}}})",
                       set, more);
  }
};

}  // namespace zen::BlockPuzzle
