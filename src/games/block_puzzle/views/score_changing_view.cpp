/*
 * Shows a small score card that pops in, stays a moment, fades out and then destroys its own node.
 * Show runs that whole life in order: it fills the labels, opens, waits, disposes and waits once
 * more. The labels come from Build, and Setup passes over those that are not set, so one card
 * shows either a combo or a streak beside its points.
 */
#include "games/block_puzzle/views/score_changing_view.h"

#include "engine/canvas/layers.h"
#include "engine/core/waits.h"
#include "engine/scene/node.h"
#include "ui/style/arrangement.h"
#include "ui/style/cards.h"
#include "ui/style/metrics.h"
#include "ui/style/text.h"

namespace zen::BlockPuzzle {
namespace {

using style::Dp;

constexpr Seconds kOpenTime = 180ms, kCloseTime = 220ms;

}  // namespace

void ScoreChangingView::Build(Node& root) {
  Node& column = style::Column(root, {.spacing = Dp(2), .padding = Insets::Sides(Dp(12), Dp(8))});
  column.Pin(Anchor::kCenter, {Dp(136), Dp(80)});
  style::Raise(column, style::Tone::Card, Dp(18));
  text_ = style::Text(column, "", style::Type::Title, style::Tone::Accent);
  Node& badgeRow = style::Row(column, {.justify = Justify::Center});
  Label& badge = style::Badge(badgeRow, "");
  (kind_ == Kind::Combo ? xComboText_ : xStreakText_) = badge;
  // The card starts small and transparent, the state from which Open grows and fades it in.
  root.SetScale(0.6f);
  root.Add<FadeGroup>(0);
}

void ScoreChangingView::Setup(const GameLogic::ScoreChanging& score) {
  if (text_) text_->SetText("+" + std::to_string(score.PointsSummary()));
  // The stored count runs one behind the shown one: Combos of 1 reads "Combo 2X".
  if (xComboText_) xComboText_->SetText("Combo " + std::to_string(score.Combos + 1) + "X");
  if (xStreakText_) xStreakText_->SetText("Streak " + std::to_string(score.Streak + 1) + "X");
}

Task<> ScoreChangingView::Show(GameLogic::ScoreChanging score, std::optional<Seconds> time) {
  Setup(score);
  Open();
  co_await Delay(time.value_or(DefaultShowingTime));
  Dispose();
  // The node must outlive the 220 ms closing tweens, which still work on it.
  co_await Delay(TIME_TO_HIDE);
  GetNode().Destroy();
}

void ScoreChangingView::Open() {
  Tween::Fade(GetNode(), 1, kOpenTime);
  Tween::Scale(GetNode(), 1, kOpenTime).Ease(Ease::OutBack);
  Tween::Shift(GetNode(), {0, Dp(14)}, kOpenTime + kCloseTime).Ease(Ease::OutQuad);
}

void ScoreChangingView::Dispose() {
  if (isFinished_) return;
  isFinished_ = true;
  Tween::Fade(GetNode(), 0, kCloseTime);
  Tween::Shift(GetNode(), {0, Dp(40)}, kCloseTime).Ease(Ease::InQuad);
}

}  // namespace zen::BlockPuzzle
