/*
 * Keeps one preference string, the oldest month with daily progress, and walks back from today to
 * it. Get turns a blank or unreadable string into today, so the other functions need no special
 * case for it. CheckToAdd compares with Get before it writes, which lets the stored month move
 * back but not forward until Clear blanks it.
 */
#include "games/block_puzzle/meta/month_oldest_info.h"

#include <charconv>
#include <optional>
#include <string>

#include "datakit/prefs_value.h"
#include "engine/core/date_format.h"
#include "engine/core/log.h"
#include "games/block_puzzle/meta/user_data_manager.h"

namespace zen::BlockPuzzle::MonthOldestInfo {
namespace {

PrefsValue<std::string> OldestDate() { return {std::string(kPrefsKey), ""}; }

/// "MM/yyyy" and nothing else, as the first day of that month.
std::optional<DateTime> ParseMonth(std::string_view text) {
  int month = 0, year = 0;
  // The length and slash tests fix the layout before the digits are read: "03/2024" passes,
  // "3/2024" does not.
  if (text.size() != 7 || text[2] != '/') return std::nullopt;
  const auto number = [](std::string_view digits, int& value) {
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return error == std::errc{} && end == digits.data() + digits.size();
  };
  // std::from_chars accepts a minus sign, so "-1/2024" gets through the parsing and is turned away
  // by the range test. The end check in the lambda refuses "1a".
  if (!number(text.substr(0, 2), month) || !number(text.substr(3), year) || month < 1 || month > 12 || year < 1) {
    return std::nullopt;
  }
  return DateTime(year, month, 1);
}

}  // namespace

DateTime Get() {
  const std::string text = OldestDate().Value();
  if (text.empty()) return DateTime::Today();
  if (const auto month = ParseMonth(text)) return *month;
  Log::Error("The oldest month of daily progress, \"{}\", is not a month: counting from today", text);
  return DateTime::Today();
}

void CheckToAdd(DateTime date) {
  // With nothing stored this compares with today, so a first date is kept unless it lies after
  // today.
  if (date > Get()) return;
  OldestDate().SetValue(FormatDate(date, kDateFormat));
  Log::Info("SET OLDREST TIME: {}", FormatDate(Get(), "D"));
}

void Clear() { OldestDate().SetValue(""); }

std::vector<DateTime> GetAllMonth() {
  std::vector<DateTime> months;
  const DateTime oldest = Get();
  // The stored month counts from its first day, so it is included whatever today's day is: from 15
  // March back to 1 January gives 15 March, 15 February and 15 January. An oldest month later than
  // today gives an empty list.
  for (DateTime date = DateTime::Today(); date >= oldest; date = date.AddMonths(-1)) months.push_back(date);
  return months;
}

bool IsDailyGemsAvailable() {
  const DateTime oldest = Get();
  for (DateTime date = DateTime::Today(); date >= oldest; date = date.AddMonths(-1)) {
    // Asking without a refresh still creates and refreshes the holder of a month not requested
    // before. The walk ends at the first month with gems, so older months may stay unloaded.
    const auto record = KerrowaUserDataManager::Instance().GetMonthProgress(MonthIdByDate(date), false).GetDataValue();
    if (record && MonthChallengeProgress::CalculateGems(record->Collected) > 0) return true;
  }
  return false;
}

}  // namespace zen::BlockPuzzle::MonthOldestInfo
