#pragma once

#include "engine/scene/node.h"

namespace zen::Sudoku {

enum class Layout { Portrait, Landscape };

/// Where the pieces of the game screen go.
struct ViewPlaces {
  /// Lines of round buttons.
  Node& back;
  Node& menus;
  /// Rows.
  Node& status;
  Node& tools;
  /// Empty rectangles.
  Node& board;
  Node& pad;
  int padColumns;
};

ViewPlaces LayOutView(Node& root, Layout layout);

}  // namespace zen::Sudoku
