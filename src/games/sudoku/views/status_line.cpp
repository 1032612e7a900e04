/*
 * Builds a row of three text readings and a pause button, and fills the readings from the session
 * it is given. The labels start empty, so a new line needs all three update methods before it
 * reads in full. A default-constructed StatusLine has no labels, so it must be replaced by a built
 * one before any update.
 */
#include "games/sudoku/views/status_line.h"

#include "games/sudoku/services/localization.h"
#include "games/sudoku/widgets/legacy_control_animation.h"
#include "ui/style/style.h"

namespace zen::Sudoku {
namespace {

using style::Dp;

Label& Reading(Node& row, std::string name) {
  auto& label = style::Text(row, "", style::Type::Counter);
  label.SetFontSize(Dp(14));
  label.GetNode().SetName(std::move(name));
  return label;
}

std::string ModeText(const GameSession& session) {
  // AsDaily gives null for an ordinary game, which then shows its difficulty instead of a date.
  const auto* daily = session.AsDaily();
  return daily ? Localization::GetDateText(daily->DailyChallengeDay(),
                                           Localization::Format::DailyChallengesDisplayDateFormat)
               : Localization::GetDifficultyText(session.Difficulty());
}

}  // namespace

StatusLine::StatusLine(Node& row, style::Action pause) {
  // Equal flexible gaps on both sides of the mistakes spread the three readings over the width the
  // pause button leaves.
  const auto stretch = [&row] { style::Sized(row.AddChild("gap"), {.width = style::kSmallGap, .flexibleWidth = 1}); };
  modeLabel_ = Reading(row, "mode");
  stretch();
  mistakesLabel_ = Reading(row, "mistakes");
  stretch();
  timeLabel_ = Reading(row, "time");

  Node& button = row.AddChild("pause");
  button.SetSize(Vec2{style::kTouchSize});
  Node& disc = button.AddChild("disc");
  // The visible disc is 9 dp smaller on each side than the square that carries the button.
  disc.Stretch(Insets::All(Dp(9)));
  style::Raise(disc, style::Tone::Card, Box::kPill);
  style::Symbol(disc, "pause", style::Tone::Ink, Dp(18));
  button.Add<style::VantorButton>(style::PlayClickSound).Clicked.Connect(button, std::move(pause));
  button.Add<LegacyButtonAnimation>();
}

void StatusLine::UpdateUI(const GameSession& session, const GameSettings& settings) const {
  // Only visibility depends on the mode; the text is set even while the label is hidden.
  mistakesLabel_->GetNode().SetActive(session.MistakeLimitMode());
  mistakesLabel_->SetText(Localization::Mask::MistakeLimitModeMaskKey(session.Mistakes(), session.MaxMistakesLimit()));
  timeLabel_->GetNode().SetActive(settings.TimerEnabled());
}

void StatusLine::UpdateTimeUI(const GameSession& session) const {
  timeLabel_->SetText(Localization::GetTimeText(session.GameTime()));
}

void StatusLine::UpdateModeUI(const GameSession& session) const { modeLabel_->SetText(ModeText(session)); }

}  // namespace zen::Sudoku
