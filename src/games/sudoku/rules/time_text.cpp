/*
 * Formats seconds as clock text and drops fractions, so 75.9 gives "01 : 15".
 */
#include "games/sudoku/rules/time_text.h"

#include <algorithm>

#include <fmt/format.h>

#include "games/sudoku/rules/session_record.h"

namespace zen::Sudoku {

std::string TimeText(float seconds) {
  // NaN fails the comparison and becomes 0, as negative times do.
  const int whole = seconds > 0 ? static_cast<int>(std::min(seconds, static_cast<float>(kLargestCount))) : 0;
  const std::string withinHour = fmt::format("{:02} : {:02}", whole / 60 % 60, whole % 60);
  return whole < 3600 ? withinHour : fmt::format("{:02} : {}", whole / 3600, withinHour);
}

}  // namespace zen::Sudoku
