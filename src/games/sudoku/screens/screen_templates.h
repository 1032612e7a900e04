#pragma once

#include <vector>

#include "ui/navigation/screen_template.h"

namespace zen::Sudoku {

/// Every screen of the sudoku scene.
std::vector<ScreenTemplate> ScreenTemplates();

}  // namespace zen::Sudoku
