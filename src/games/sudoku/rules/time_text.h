#pragma once

#include <string>

namespace zen::Sudoku {

/// "01 : 15", and from an hour on "01 : 02 : 05". What is no time of play reads as the nearest that is.
std::string TimeText(float seconds);

}  // namespace zen::Sudoku
