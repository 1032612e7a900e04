#pragma once

#include <functional>

#include "ui/style/page.h"

// The sudoku scene turns with the window, so that on its side a screen is as low as it was narrow.

namespace zen::Sudoku {

/// Calls `arrange` when the screen at `root` is first laid out, and whenever its size changes.
void WhenTurned(Node& root, std::function<void(bool landscape)> arrange);
/// Makes a column of the screen at `root` a row of equal shares in landscape.
void LayAcrossInLandscape(Node& root, Node& column);
/// For decoration that a low window has no room for.
void HideInLandscape(Node& root, Node& decoration);

/// A page that is wider in landscape. Returns its column.
Node& TurningPage(Node& root);

struct SplitPage {
  style::Bar bar;
  /// Under the bar. It takes the spare height.
  Node& head;
  Node& foot;
};

/// A page of two columns: one under the other, or in landscape side by side.
SplitPage Split(Node& root);

}  // namespace zen::Sudoku
