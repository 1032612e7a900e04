#include "games/sudoku/screens/calendar/calendar_day_item.h"

#include <fmt/format.h>

#include "engine/canvas/fitters.h"
#include "engine/canvas/layers.h"
#include "games/sudoku/screens/parts/pieces.h"
#include "ui/style/style.h"

namespace zen::Sudoku {
namespace {

using style::Dp;
using style::Tone;
using Status = DailyChallengeDayStatus;

Node& Layer(Node& parent, std::string name, float inset) {
  Node& layer = parent.AddChild(std::move(name));
  layer.Stretch(Insets::All(inset));
  return layer;
}

}  // namespace

void CalendarDayItem::Build(Node& node) {
  Node& face = node.AddChild("face");
  face.Add<AspectFitter>();
  face.Add<FadeGroup>();
  graphicGroup_ = face;

  today_ = style::Fill(Layer(face, "today", Dp(1)), Tone::SoftAccent, Box::kPill).GetNode();
  selection_ = style::Fill(Layer(face, "selection", Dp(1)), Tone::Accent, Box::kPill).GetNode();
  passedGraphicGroup_ = style::Fill(Layer(face, "passed", Dp(4)), Tone::Highlight, Box::kPill).GetNode();
  style::Symbol(*passedGraphicGroup_, "star", Tone::OnHighlight, Dp(20));
  inProgressGraphicGroup_ = Layer(face, "in progress", Dp(4));
  inProgressBar_ = ProgressRing(*inProgressGraphicGroup_, Tone::Accent, Dp(3));
  dayText_ = style::Text(face, "", style::Type::Counter);

  toggle_ = node.Add<style::VantorToggle>();
  toggle_->SetGroup(group_.Get());
  toggle_->onClick.Connect(*this, style::PlayClickSound);
  toggle_->Switched.Connect(*this, [this] { ShowSelection(); });
  toggle_->ValueChanged.Connect(*this, [this](bool on) {
    if (on) OnSelected();
  });
  ShowSelection();
}

void CalendarDayItem::Initialize(DateTime date, Status status, float progress) {
  const bool passed = status == Status::Passed || status == Status::ReplayInProgress;
  date_ = date;
  GetNode().SetName(fmt::format("day/{}", date.Day()));
  dayText_->SetText(passed ? "" : std::to_string(date.Day()));
  toggle_->SetInteractable(status != Status::Locked);
  Enable();
  graphicGroup_->Require<FadeGroup>().SetAlpha(status == Status::Locked ? 0.35f : 1);
  today_->SetActive(date == DateTime::Today());
  passedGraphicGroup_->SetActive(passed);
  inProgressGraphicGroup_->SetActive(status == Status::InProgress);
  inProgressBar_->SetProgress(progress);
}

void CalendarDayItem::Disable() {
  GetNode().SetName("no day");
  toggle_->SetInteractable(false);
  graphicGroup_->SetActive(false);
}

void CalendarDayItem::ShowSelection() {
  const bool on = toggle_->IsOn();
  selection_->SetActive(on);
  style::Paint(*dayText_, on ? Tone::OnAccent : Tone::Ink);
  for (Ring* ring : inProgressGraphicGroup_->GetAllInChildren<Ring>(Search::All)) {
    style::Paint(*ring, on ? Tone::OnAccent : Tone::Accent);
  }
}

}  // namespace zen::Sudoku
