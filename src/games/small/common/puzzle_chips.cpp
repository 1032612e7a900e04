/*
 * Creates three chips once and afterwards only replaces their text, so an update adds no nodes.
 */
#include "games/small/common/puzzle_chips.h"

#include <string>
#include <utility>

#include "games/small/common/extensions.h"
#include "ui/style/cards.h"

namespace zen::Small {
namespace {

// Every digit gets this width, so the clock does not jitter as it counts. It has to change
// together with the font size below.
constexpr float kClockDigitWidth = 42.5f;
// The size at which the clock's digits are as wide as that.
constexpr float kChipFontSize = style::Dp(22);

Label& PuzzleChip(Node& chips, std::string name, const style::Words& caption) {
  auto& figure = style::ScoreChip(chips, std::move(name), caption);
  figure.SetFontSize(kChipFontSize);
  return figure;
}

}  // namespace

PuzzleChips::PuzzleChips(Node& chips)
    : moves_(PuzzleChip(chips, "moves", "MOVES")),
      time_(PuzzleChip(chips, "time", "TIME")),
      best_(PuzzleChip(chips, "best", "BEST")) {
  Show(0, 0);
  ShowBest(0);
}

void PuzzleChips::Show(int moves, float time) const {
  moves_->SetText(std::to_string(moves));
  time_->SetText(Extensions::ToTimeStringMonospaced(time, kClockDigitWidth));
}

// 0 stands for no record yet and shows as a dash.
void PuzzleChips::ShowBest(int moves) const { best_->SetText(moves > 0 ? std::to_string(moves) : "–"); }

}  // namespace zen::Small
