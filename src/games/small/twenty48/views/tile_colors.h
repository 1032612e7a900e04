#pragma once

#include "engine/core/color.h"

namespace zen::Twenty48 {

struct TileLevelColors {
  int value = 0;
  Color backgroundColor = kWhite;
  Color textColor = kWhite;
};

/// White on white for a value that play cannot reach.
TileLevelColors ColorsOf(int value);

}  // namespace zen::Twenty48
