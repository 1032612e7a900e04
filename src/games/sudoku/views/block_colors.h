#pragma once

#include <optional>

#include "games/sudoku/rules/data_game.h"
#include "games/sudoku/themes/theme.h"

namespace zen::Sudoku {

/// What stands out on the board, by the selection and the player's settings.
struct Highlights {
  std::optional<int> selected;
  /// 0 for none.
  int lockedNumber = 0;
  bool duplicates = false;
  bool mistakes = false;
  bool identicalNumbers = false;
};

struct BlockColors {
  Color background;
  Material material;
  Color digit, notes;
  /// Marks the selection where the background cannot: on a wrong digit.
  std::optional<Color> outline;
};

BlockColors ColorsOf(const DataGame& board, int index, const Highlights& highlights, const Theme& theme);

}  // namespace zen::Sudoku
