#pragma once

#include <span>

#include "engine/scene/node.h"

namespace zen::Sudoku {

struct HowToPlayPage {
  /// The terms of its title and its text are "Text/HowToPlay_<name>Title" and "Text/HowToPlay_<name>".
  const char* name;
  /// Draws its picture on a sheet of `kHowToPlaySheet`.
  void (*draw)(Node& sheet);
};

inline constexpr Vec2 kHowToPlaySheet{280, 262};

std::span<const HowToPlayPage> HowToPlayPages();

}  // namespace zen::Sudoku
