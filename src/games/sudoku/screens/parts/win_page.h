#pragma once

#include "games/sudoku/screens/parts/turning.h"

namespace zen::Sudoku {

/// What the two win screens share: a `home` button, a prize among stars, a title and a line under it.
struct WinPage : SplitPage {
  WinPage(Node& root, const style::Words& title, style::Action goHome);

  /// To sudoku's home screen, by way of an interstitial where one is due.
  static void GoHome();

  Ref<Image> prize;
  Ref<Label> subtitle;
};

}  // namespace zen::Sudoku
