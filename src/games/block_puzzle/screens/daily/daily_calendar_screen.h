#pragma once

#include <optional>
#include <vector>

#include "games/block_puzzle/meta/calendar_month.h"
#include "games/block_puzzle/meta/daily_challenge_manager.h"
#include "games/block_puzzle/screens/daily/calendar_day_cell.h"
#include "ui/navigation/ui_screen.h"
#include "ui/style/style.h"

namespace zen::BlockPuzzle {

struct CalendarIntent {
  /// Every day can be chosen and played, and every month shown.
  bool isDebug = false;
};

/// The month of daily challenges, from which today's is played.
class DailyCalendarScreen : public UIScreen<CalendarIntent> {
 public:
  static constexpr std::string_view kScreenName = "Daily_Challenge_Calendar";

  /// Starts a day's challenge, today's when none is given, through the game's start.
  static void OpenPlayGame(std::optional<DailyChallenge> challenge);

  void OnPlayButton(DateTime date);
  bool isDebug() const { return Intent().isDebug; }

 private:
  void Build(Node& root) override;
  void OnScreenLoading() override;
  void OnAndroidBackPressed() override;
  bool IsTop() const;

  void ShowMonth();
  void OnDayTapped(int index);

  std::optional<CalendarMonth> month_;
  std::vector<Ref<CalendarDayCell>> cells_;
  Ref<Label> monthText_, playDate_;
  Ref<Node> prevMonthButton_, nextMonthButton_, gemHolder_, days_;
  Ref<style::VantorButton> playButton_;
};

}  // namespace zen::BlockPuzzle
