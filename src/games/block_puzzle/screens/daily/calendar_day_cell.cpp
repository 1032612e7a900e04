/*
 * Draws one calendar place and reports taps on it. Build makes the nodes once, and Show then
 * repaints those same nodes for whatever day it is given, so a cell can be reused from month to
 * month.
 */
#include "games/block_puzzle/screens/daily/calendar_day_cell.h"

#include <fmt/format.h>

#include "games/block_puzzle/screens/daily/gems.h"

namespace zen::BlockPuzzle {

using style::Dp;

void CalendarDayCell::Build(Node& node) {
  face_ = style::BuildDayFace(
      node, {.discInset = Dp(2), .marks = [this](Node& face) { won_ = style::Layer(face, "won", Dp(7)); }});
  button_ = style::Pressable(node, [this] { Tapped.Raise(); });
}

void CalendarDayCell::Show(const Look& look) {
  const bool shown = look.type != CalendarMonth::DayType::Hidden;
  GetNode().SetName(shown ? fmt::format("day/{}", look.day) : "no day");
  face_.face->SetActive(shown);
  button_->SetInteractable(shown);
  // A hidden cell keeps its old marks, which the next shown day sets again.
  if (!shown) return;
  face_.Dim(look.type == CalendarMonth::DayType::Future);
  face_.today->SetActive(look.today && !look.selected);
  face_.ShowChosen(look.selected);
  won_->SetActive(look.completed);
  // The gem is rebuilt only when the month changes. The stored month starts at 0, which no
  // calendar month equals, so the first won day builds one.
  if (look.completed && shownMonth_ != look.month) {
    won_->DestroyChildren();
    CreateGemForMonth(look.month, *won_).ActivateDropShadow(false);
    shownMonth_ = look.month;
  }
  // A won day shows its gem, and its number small beneath.
  face_.number->SetText(look.completed ? "" : std::to_string(look.day));
}

}  // namespace zen::BlockPuzzle
