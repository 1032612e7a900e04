#pragma once

#include <string>
#include <string_view>

#include "engine/canvas/label.h"
#include "engine/core/date_time.h"
#include "games/block_puzzle/meta/month_progress.h"

namespace zen::BlockPuzzle {

/// Writes a date into the label of its node by a pattern from the language tables, again whenever the language
/// changes.
class DateTimeLocalizedViewer : public Component {
 public:
  static constexpr std::string_view MonthLongYear = "Common/DateFormat/MonthLongYear";
  static constexpr std::string_view DayMonthLongYear = "Common/DateFormat/DayMonthLongYear";

  explicit DateTimeLocalizedViewer(std::string pattern = std::string(MonthLongYear),
                                   DayFormat dayFormat = DayFormat::None, MonthFormat monthFormat = MonthFormat::None)
      : i2lPattern_(std::move(pattern)), dayFormat_(dayFormat), monthFormat_(monthFormat) {}

  void Init(DateTime date);
  void SetText();

 private:
  void OnCreate() override;

  std::string i2lPattern_;
  DayFormat dayFormat_;
  MonthFormat monthFormat_;
  DateTime time_;
  Ref<Label> textComponent_;
};

}  // namespace zen::BlockPuzzle
