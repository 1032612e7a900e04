/*
 * Looks up the sudoku artwork for a difficulty or a month in a fixed table of file names.
 */
#include "games/sudoku/screens/parts/pictures.h"

#include <array>

#include <fmt/format.h>

namespace zen::Sudoku {

Picture DifficultySprite(GameDifficulty difficulty) {
  // Indexed by the enum's numeric value, so the order here must follow GameDifficulty; at() throws
  // for a value past the end.
  constexpr std::array kSprites{"easy", "medium", "hard", "expert"};
  return Picture::Load(fmt::format("art/sudoku/difficulty/{}.svg", kSprites.at(static_cast<std::size_t>(difficulty))));
}

Picture TrophyContainer::GetTrophySprite(DateTime date) {
  constexpr std::array kTrophies{"february", "march",     "april",   "may",      "june",     "july",
                                 "august",   "september", "october", "november", "december", "january"};
  constexpr int kCount = kTrophies.size();
  const DateTime baseDate(2000, 2, 1);
  // In C++ a negative dividend leaves a negative remainder, so twelve is added back: January 2000
  // gives -1, then 11, which is "january".
  const int index = ((MonthCount(date) - MonthCount(baseDate)) % kCount + kCount) % kCount;
  return Picture::Load(fmt::format("art/sudoku/trophies/{}.svg", kTrophies[index]));
}

}  // namespace zen::Sudoku
