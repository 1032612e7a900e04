#pragma once

#include <span>
#include <string>
#include <string_view>

namespace zen::BlockPuzzle {

/// Slider values: of a gem target reached (its max), or the span between one target and the next.
struct ProgressRange {
  float minRange = 0, maxRange = 0;
};

/// Where the month bar stands for `collected` wins against the gem targets, which rise; past `max` it is full.
float MonthSliderValue(float collected, std::span<const int> targets, std::span<const ProgressRange> gemsRanges,
                       std::span<const ProgressRange> progressRanges, float max);

/// How a date label writes its day and its month: a number of pattern letters, or as the pattern has it.
enum class DayFormat { None = -1, Ordinal = 1, Small = 2, Medium = 3, Full = 4 };
enum class MonthFormat { None = -1, Small = 2, Medium = 3, Full = 4 };

/// The pattern with its day and month letters set to those counts; an English ordinal day is spelt out, quoted.
std::string OverrideDatePattern(std::string_view pattern, DayFormat day, MonthFormat month,
                                std::string_view languageCode, int dayOfMonth);

}  // namespace zen::BlockPuzzle
