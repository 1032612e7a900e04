/*
 * Draws one place of the month grid and reports when its day is chosen. Build creates the face,
 * its two marks and a toggle in the shared group; Initialize then turns the place into a given
 * day, and Disable empties it for reuse. Switching the toggle repaints the face, and a change to
 * on also raises Selected.
 */
#include "games/sudoku/screens/calendar/calendar_day_item.h"

#include <fmt/format.h>

#include "games/sudoku/screens/parts/pieces.h"
#include "ui/style/style.h"

namespace zen::Sudoku {
namespace {

using style::Dp;
using style::Tone;
using Status = DailyChallengeDayStatus;

}  // namespace

void CalendarDayItem::Build(Node& node) {
  face_ = style::BuildDayFace(
      node, {.discInset = Dp(1), .marks = [this](Node& face) {
               passedGraphicGroup_ =
                   style::Fill(style::Layer(face, "passed", Dp(4)), Tone::Highlight, Box::kPill).GetNode();
               style::Symbol(*passedGraphicGroup_, "star", Tone::OnHighlight, Dp(20));
               inProgressGraphicGroup_ = style::Layer(face, "in progress", Dp(4));
               inProgressBar_ = ProgressRing(*inProgressGraphicGroup_, Tone::Accent, Dp(3));
             }});

  toggle_ = node.Add<style::VantorToggle>();
  toggle_->SetGroup(group_.Get());
  toggle_->onClick.Connect(*this, style::PlayClickSound);
  toggle_->Switched.Connect(*this, [this] { ShowSelection(); });
  toggle_->ValueChanged.Connect(*this, [this](bool on) {
    if (on) OnSelected();
  });
  // Has to wait until both the toggle and the progress ring exist, as it reads the one and paints
  // the other.
  ShowSelection();
}

// Call it before Select, since whoever hears Selected may read Date(). A replay under way counts
// as passed, so that day keeps its star and shows neither number nor ring.
void CalendarDayItem::Initialize(DateTime date, Status status, float progress) {
  const bool passed = status == Status::Passed || status == Status::ReplayInProgress;
  date_ = date;
  GetNode().SetName(fmt::format("day/{}", date.Day()));
  face_.number->SetText(passed ? "" : std::to_string(date.Day()));
  toggle_->SetInteractable(status != Status::Locked);
  Enable();
  face_.Dim(status == Status::Locked);
  face_.today->SetActive(date == DateTime::Today());
  passedGraphicGroup_->SetActive(passed);
  inProgressGraphicGroup_->SetActive(status == Status::InProgress);
  inProgressBar_->SetProgress(progress);
}

void CalendarDayItem::Disable() {
  GetNode().SetName("no day");
  toggle_->SetInteractable(false);
  face_.face->SetActive(false);
}

void CalendarDayItem::ShowSelection() {
  const bool on = toggle_->IsOn();
  face_.ShowChosen(on);
  for (Ring* ring : inProgressGraphicGroup_->GetAllInChildren<Ring>(Search::All)) {
    style::Paint(*ring, on ? Tone::OnAccent : Tone::Accent);
  }
}

}  // namespace zen::Sudoku
