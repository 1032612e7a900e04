#pragma once

#include "engine/canvas/label.h"
#include "engine/core/signal.h"
#include "games/block_puzzle/meta/calendar_month.h"
#include "ui/style/style.h"

namespace zen::BlockPuzzle {

/// One place of the daily calendar: a day's number, ringed when it is today, filled when chosen, and crowned by the
/// month's gem once won. Its node is named "day/15" while it shows a day.
class CalendarDayCell : public Component {
 public:
  struct Look {
    CalendarMonth::DayType type = CalendarMonth::DayType::Hidden;
    int day = 0;
    int month = 1;
    bool today = false, selected = false, completed = false;
  };

  void Show(const Look& look);

  Signal<> Tapped;

 private:
  void Build(Node& node) override;

  style::DayFace face_;
  Ref<Node> won_;
  Ref<style::VantorButton> button_;
  int shownMonth_ = 0;
};

}  // namespace zen::BlockPuzzle
