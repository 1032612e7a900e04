/*
 * Turns a count of wins into a slider position, and adapts date patterns to a chosen day and month
 * style. The two are independent and keep no state.
 */
#include "games/block_puzzle/meta/month_progress.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/text.h"

namespace zen::BlockPuzzle {
namespace {

/// Every `letter` removed, and `count` of them put where the first one stood.
std::string ReplaceLetter(std::string pattern, char letter, int count) {
  // DayFormat::None and MonthFormat::None arrive here as -1 and leave the pattern untouched, while
  // a count of 0 would strip the letter.
  if (count < 0 || count > 4) return pattern;
  const auto first = pattern.find(letter);
  if (first == std::string::npos) return pattern;
  std::erase(pattern, letter);
  pattern.insert(first, static_cast<std::size_t>(count), letter);
  return pattern;
}

}  // namespace

float MonthSliderValue(float collected, std::span<const int> targets, std::span<const ProgressRange> gemsRanges,
                       std::span<const ProgressRange> progressRanges, float max) {
  if (targets.empty() || gemsRanges.empty() || collected < static_cast<float>(targets.front())) return 0;
  if (collected > max) return gemsRanges.back().maxRange;
  const int whole = static_cast<int>(std::trunc(collected));
  // As the targets rise, this count is also the index of the next target. The first return above
  // has ruled out values below the first target, so it is at least 1 and reached - 1 is a valid
  // index.
  const int reached = static_cast<int>(std::ranges::count_if(targets, [whole](int t) { return whole >= t; }));
  const auto gem = [&](int index) { return gemsRanges[std::clamp<std::size_t>(index, 0, gemsRanges.size() - 1)]; };
  // Standing exactly on a target gives that gem's own maximum, not a point in a span. The fraction
  // is cut off first, so 5.4 still counts as standing on target 5.
  if (std::ranges::find(targets, whole) != targets.end()) return gem(reached - 1).maxRange;
  if (reached >= static_cast<int>(targets.size()) || reached - 1 >= static_cast<int>(progressRanges.size())) {
    return gemsRanges.back().maxRange;
  }
  const ProgressRange range = progressRanges[reached - 1];
  // The targets come from the remote settings, and may lie as far apart as an int allows.
  const std::int64_t span = std::int64_t{targets[reached]} - targets[reached - 1] - 1;
  // Guards the division below against targets that do not rise: with 5, 9, 7, 12 and 8 wins, two
  // are reached and the span is 7 - 9 - 1 = -3.
  if (span <= 0) return range.maxRange;
  // With targets 5 and 10 the span is 4: 6 wins stand a quarter of the way through the range, 7
  // halfway, and 9 at its maximum.
  return range.minRange + (range.maxRange - range.minRange) * (collected - static_cast<float>(targets[reached - 1])) /
                              static_cast<float>(span);
}

std::string OverrideDatePattern(std::string_view pattern, DayFormat day, MonthFormat month,
                                std::string_view languageCode, int dayOfMonth) {
  std::string result = ReplaceLetter(std::string(pattern), 'd', static_cast<int>(day));
  result = ReplaceLetter(std::move(result), 'M', static_cast<int>(month));
  if (day == DayFormat::Ordinal && languageCode == "en") {
    // DayFormat::Ordinal is 1, so a pattern with day letters has a single "d" left by now and the
    // day is written once. The quotes keep the letters of the ordinal from being read as pattern
    // letters.
    result = ReplaceAll(result, "d", "'" + Ordinal(dayOfMonth) + "'");
  }
  return result;
}

}  // namespace zen::BlockPuzzle
