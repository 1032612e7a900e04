/*
 * Draws the month's win count as a bar with a gem at each target and animates the wins that were
 * not shown before. Refresh sets the view up on first use, puts the bar at the last shown count
 * and, if asked, passes on to Animate. Animate compares that count with the month's record, stores
 * the new one and lets CountUp move the bar through SetUpSliderValue. The stored month id ties the
 * count to its month, so a new month begins from zero.
 */
#include "games/block_puzzle/screens/daily/daily_progress_view.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/animation/tween.h"
#include "engine/core/rounding.h"
#include "engine/core/waits.h"
#include "games/block_puzzle/meta/daily_challenge_manager.h"
#include "games/block_puzzle/screens/daily/gems.h"
#include "ui/style/style.h"

namespace zen::BlockPuzzle {
namespace {

using style::Dp;
using style::Tone;
using style::Type;

// The count takes this long however many wins it covers.
constexpr Seconds kCountTime = 0.5s;

}  // namespace

void DailyProgressView::Build(Node& node) {
  Node& column = style::Column(node, {.spacing = Dp(4)});
  column.Stretch();
  Node& head = style::Row(column);
  style::Left(style::Text(style::Widen(head.AddChild("caption")), style::Term("Daily/MonthProgress"), Type::Strong));
  currentGems_ = style::Text(head, "0", Type::Counter, Tone::Accent);
  currentGems_->GetNode().SetName("collected");
  currentLabel_ = &style::Text(head, style::Term("Daily/Wins"), Type::Caption, Tone::SoftInk).GetNode();

  Node& bar = style::Sized(column.AddChild("bar"), {.height = Dp(40)});
  // The track leaves room at its ends for half a socket.
  Node& room = bar.AddChild("room");
  room.Stretch(Insets::Sides(Dp(20), 0));
  Node& track = room.AddChild("track");
  track.SetAnchors({0, 0.5f}, {1, 0.5f}).SetSizeOffset({0, Dp(8)});
  style::Fill(track, Tone::Inset, Box::kPill);
  Node& fill = track.AddChild("fill");
  // The fill has no width of its own: SetUpSliderValue moves its right anchor, so the bar scales
  // with the track.
  fill.SetAnchors({0, 0}, {0, 1}).SetSizeOffset({0, 0});
  style::Fill(fill, Tone::Accent, Box::kPill);
  fill_ = fill;

  Node& texts = style::Sized(column.AddChild("targets"), {.height = Dp(16)});
  Node& textRoom = texts.AddChild("room");
  // The same side insets as the room of the bar, so that each number stands under its socket.
  textRoom.Stretch(Insets::Sides(Dp(20), 0));
  for (int index = 0; index < kTargets; ++index) {
    const float at = kGemsRanges[index].maxRange;
    Node& holder = room.AddChild(fmt::format("target/{}", index));
    holder.SetAnchors({at, 0.5f}, {at, 0.5f}).SetSize({Dp(36), Dp(36)});
    style::Raise(holder, Tone::Card, Box::kPill);
    gemsTargetHolders_[index] = holder;
    Label& text = style::Text(textRoom, "", Type::Caption, Tone::SoftInk);
    text.GetNode().SetAnchors({at, 0}, {at, 1}).SetSizeOffset({Dp(36), 0});
    gemsTargetTexts_[index] = text;
  }
}

// Meaningful only after Setup, as targets_ holds zeros until then.
float DailyProgressView::LastTarget() const { return static_cast<float>(targets_.back()); }

// Runs once, from the first Refresh; a second run would add another set of gems to the sockets.
void DailyProgressView::Setup() {
  inited_ = true;
  currentLabel_->SetActive(false);
  lastStatus_.emplace(Status{}, "month_progress_view");
  const DateTime today = DateTime::Today();
  model_ = KerrowaDailyChallengeManager::GetMonthProgressByDate(today);
  targets_ = KerrowaDailyChallengeManager::MonthGemsTargets();
  for (int index = 0; index < kTargets; ++index) {
    gemsTargetTexts_[index]->SetText(std::to_string(targets_[index]));
    Node& place = gemsTargetHolders_[index]->AddChild("gem");
    place.Stretch(Insets::All(Dp(4)));
    // The gem is coloured by the UTC month, while the progress above is that of the local date.
    gems_[index] = CreateGemTemplate(DateTime::UtcNow(), index, place);
  }
}

void DailyProgressView::Refresh(bool animate) {
  if (!inited_) Setup();
  const Status& status = lastStatus_->Value();
  // A count left from another month must not be compared with this one. With 20 stored for the old
  // month and 3 wins in the new, the bar starts at 0 and counts to 3.
  if (status.MonthId != model_->ID()) lastStatus_->SetValue({.Collected = 0, .MonthId = model_->ID()});
  SetUpSliderValue(static_cast<float>(lastStatus_->Value().Collected), LastTarget());
  if (animate) Animate(0);
}

// Refresh must have run before, because it creates model_ and lastStatus_. A month without a
// record counts as 0 wins.
bool DailyProgressView::Animate(float delay) {
  auto month = model_->GetDataValue();
  const int collected = month ? month->GetCollected() : 0;
  const int last = lastStatus_->Value().Collected;
  if (collected == last) {
    SetUpSliderValue(static_cast<float>(collected), LastTarget());
    return false;
  }
  // Compares the gems that the old count was worth with those of the record, so wins that reach no
  // new target move the bar but award nothing.
  const bool newGem = month && MonthChallengeProgress::CalculateGems(last) < month->Gems;
  hasNewGem_ = newGem;
  CountUp(delay, last, collected);
  // Stored without waiting for CountUp to finish, so the same wins are not animated again by a
  // later refresh.
  lastStatus_->SetValue({.Collected = collected, .MonthId = model_->ID()});
  return newGem;
}

Task<> DailyProgressView::CountUp(float delay, int from, int to) {
  co_await Delay(Seconds(delay));
  const Seconds start = Slot<Clock>().GameTime();
  for (float t = 0; t < 1;) {
    // Capped at 1, so the last step lands exactly on the final count even after a long frame. From
    // 2 to 6, an eighth of a second gives t = 0.25 and shows 3.
    t = std::min(1.0f, static_cast<float>((Slot<Clock>().GameTime() - start) / kCountTime));
    // The counts come from stored records, and may lie as far apart as an int allows.
    SetUpSliderValue(std::lerp(static_cast<float>(from), static_cast<float>(to), t), LastTarget());
    if (t < 1) co_await NextFrame();
  }
}

void DailyProgressView::SetUpSliderValue(float value, float max) {
  const auto month = model_->GetDataValue();
  for (int index = 0; index < kTargets; ++index) {
    const bool reached = value >= static_cast<float>(targets_[index]);
    if (gems_[index]) {
      gems_[index]->GetNode().SetActive(reached);
      // Only the highest gem of the record is awarded, even when several targets are passed in one
      // count. The flag is cleared first, so the following frames do not start the award again.
      if (reached && hasNewGem_ && month && month->Gems == index + 1) {
        hasNewGem_ = false;
        gems_[index]->Award();
      }
    }
  }
  // The caption appears once the first target is reached and goes when the last one is.
  currentLabel_->SetActive(value >= static_cast<float>(targets_.front()) && value < max);
  const float slider = MonthSliderValue(value, targets_, kGemsRanges, kProgressRanges, max);
  fill_->SetAnchors({0, 0}, {slider, 1});
  currentGems_->SetText(std::to_string(TruncateToInt(value)));
}

}  // namespace zen::BlockPuzzle
