#pragma once

#include <string_view>
#include <vector>

#include "engine/core/date_time.h"

namespace zen::BlockPuzzle {

/// The earliest month that ever saved daily progress, kept as "MM/yyyy" under "oldest_date".
namespace MonthOldestInfo {

inline constexpr std::string_view kPrefsKey = "oldest_date";
inline constexpr std::string_view kDateFormat = "MM/yyyy";

/// The first day of the stored month; today's local date when none is stored or the text is damaged.
DateTime Get();
/// Stores the date when it lies no later than the present oldest month.
void CheckToAdd(DateTime date);
void Clear();
/// Today's local date, then one calendar month earlier each, down to the oldest month.
std::vector<DateTime> GetAllMonth();
/// Whether some month from today back to the oldest has earned a gem.
bool IsDailyGemsAvailable();

}  // namespace MonthOldestInfo
}  // namespace zen::BlockPuzzle
