#pragma once

#include <vector>

#include "ui/navigation/screen_template.h"

namespace zen::BlockPuzzle {

/// Every screen of the game, a base before the classes derived from it.
std::vector<ScreenTemplate> ScreenTemplates();

}  // namespace zen::BlockPuzzle
