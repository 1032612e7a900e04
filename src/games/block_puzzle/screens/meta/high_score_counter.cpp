/*
 * Builds a drum as tall as five rows, of which the node's own height shows one, and slides it to
 * the wanted period. The setters use the drum and labels that Build stores, so they must come
 * after it.
 */
#include "games/block_puzzle/screens/meta/high_score_counter.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/animation/tween.h"
#include "engine/canvas/layers.h"
#include "ui/style/style.h"

namespace zen::BlockPuzzle {

void HighScoreCounter::Build(Node& node) {
  node.Add<Mask>();
  Node& drum = node.AddChild("drum");
  drum.SetAnchors({0, 1.0f - kPeriods}, {1, 1}).SetSizeOffset({0, 0});
  drum_ = drum;
  for (int period = 0; period < kPeriods; ++period) {
    Node& row = drum.AddChild(fmt::format("period/{}", period));
    // Row 0 is the topmost: for period 2, top is 0.6 and the row spans 0.4 to 0.6 of the drum's
    // height.
    const float top = 1 - static_cast<float>(period) / kPeriods;
    row.SetAnchors({0, top - 1.0f / kPeriods}, {1, top});
    Label& label = style::Text(row, "0000", style::Type::Title, style::Tone::Accent);
    label.GetNode().Stretch();
    labels_[period] = label;
  }
}

void HighScoreCounter::SetCurrentScore(Score period) {
  if (period == currentScore_) return;
  const int from = static_cast<int>(currentScore_), to = static_cast<int>(period);
  // A roll still under way would pull against the new one.
  Tween::KillAll(*drum_);
  // The drum's top moves up one row's height for each period on.
  const float rowHeight = GetNode().Height();
  // From Today to ThisMonth the drum climbs two heights, in 0.5 seconds at the default speed.
  Tween::Move(*drum_, {0, rowHeight * static_cast<float>(to)}, spinSpeed_ * std::abs(to - from)).Ease(ease_);
  currentScore_ = period;
}

void HighScoreCounter::SetScoreValue(Score period, int value) {
  labels_[static_cast<std::size_t>(period)]->SetText(fmt::format("{:04}", value));
}

}  // namespace zen::BlockPuzzle
